/*
 * Reads the chosen licence's full record in the background and turns a contact change into a call
 * that the base screen can run. loadInfo has to come first, because viewDidLoad copies the
 * identity number and authority out of the kept licence. The loaded record then serves both the
 * display and the submission, which takes its authority and former mobile number from it.
 */
#include "licence/drv_lic_change_info_controller.h"

#include <memory>

#include "licence/api/drv_lic_biz_api.h"
#include "service/driver_license_api.h"
#include "service/net_data_recv.h"
#include "service/net_sys_user_veh.h"

DrvLicChangeInfoController::DrvLicChangeInfoController() = default;

void DrvLicChangeInfoController::loadInfo(JZ_Info info)
{
    _jzInfo = std::move(info);
}

void DrvLicChangeInfoController::viewDidLoad()
{
    ContactChangeController::viewDidLoad();
    // The record is installed on the main thread, so a submission uses the empty record or the
    // loaded one, never a half-written one.
    auto api = std::make_shared<DriverLicense_API>();
    // Owned by both lambdas: the background one fills it, the main-thread one copies it into the
    // member.
    auto record = std::make_shared<JZXX_Info>();
    const std::string sfzmhm = _jzInfo.SFZMHM;
    const std::string fzjg = _jzInfo.FZJG;
    auto self = std::static_pointer_cast<DrvLicChangeInfoController>(shared_from_this());
    runAsyncThenMain([api, record, sfzmhm, fzjg] { *record = api->queryLicense(sfzmhm, fzjg); },
        [self, api, record] {
            self->_jzxxInfo = *record;
            self->updateDisplay();
        });
}

std::function<ContactChangeController::Outcome()> DrvLicChangeInfoController::changeCall(const ContactChange &change)
{
    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    const std::string fzjg = _jzxxInfo.FZJG;
    const std::string former = _jzxxInfo.SJHM;
    auto api = std::make_shared<DrvLicBiz_API>();
    // Everything is captured by value, so the returned call reads no member of the screen while it
    // runs.
    return [api, change, fzjg, former, yhdh = user.YHDH, sfzmhm = user.SFZMHM] {
        api->changeContactInfo(fzjg, localIpAddress(), yhdh, sfzmhm, change.address, change.postcode, change.mobile,
            former, change.telephone, change.email);
        return Outcome {api->_success, api->error};
    };
}
