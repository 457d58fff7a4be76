/*
 * Loads the holder's full record, shows three of its values, and sends the SMS code request and
 * the reissue application from it. loadInfoWithSFZMHM must run first: it sets the reason and
 * starts the load that fills dis_jz_info, which both actions read. The load uses a separate API
 * object, while the two actions share drv_lic_biz_api under m_apiGuard.
 */
#include "licence/drv_license_reissue_controller2.h"

#include "app/kit/exapi.h"
#include "app/kit/right_detail_cell.h"
#include "licence/licence_reissue_texts.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/runtime/text.h"
#include "service/driver_license_api.h"

DrvLicenseReissueController2::DrvLicenseReissueController2()
    : ui::TableViewController(ui::TableViewStyle::Grouped), drv_lic_biz_api(std::make_shared<DrvLicBiz_API>())
{ }

void DrvLicenseReissueController2::loadInfoWithSFZMHM(
    const std::string &sfzmhm, const std::string &fzjg, const std::string &ywyy)
{
    // The cells must be connected before the load completes, since refreshDisplay skips a null
    // outlet and the record's values would not appear.
    loadViewIfNeeded();
    YWYY = ywyy;
    const QString title = licence::reissueTitle(YWYY);
    if (!title.isEmpty())
        setTitle(title);

    // The load has an API object of its own, so its message tells its own outcome. The record
    // is installed on the main thread: an action sees the empty record or the loaded one.
    auto api = std::make_shared<DriverLicense_API>();
    // Shared by both callbacks: the background one writes the record and the main-thread one
    // copies it into the screen.
    auto record = std::make_shared<JZXX_Info>();
    auto self = std::static_pointer_cast<DrvLicenseReissueController2>(shared_from_this());
    runAsyncThenMain([api, record, sfzmhm, fzjg] { *record = api->queryLicense(sfzmhm, fzjg); },
        [self, api, record] {
            // Installed whatever the outcome, so after a failed load the actions work with what
            // that call returned, while the cells are not refreshed.
            self->dis_jz_info = *record;
            if (api->_success)
                self->refreshDisplay();
            else
                EXAPI::MessageBox(ui::text::fromUtf8(api->error));
        });
}

void DrvLicenseReissueController2::refreshDisplay()
{
    if (XM)
        XM->bind(ui::text::fromUtf8(dis_jz_info.XM));
    if (LXDH)
        LXDH->bind(ui::text::fromUtf8(dis_jz_info.SJHM));
    if (YJDZ)
        YJDZ->bind(ui::text::fromUtf8(dis_jz_info.DJZSXXDZ));
}

void DrvLicenseReissueController2::getSmsCodeAction(ui::Button *)
{
    // Copied on the main thread, because the call runs in the background while dis_jz_info may be
    // replaced by a finishing load.
    const std::string sjhm = dis_jz_info.SJHM;
    const std::string fzjg = dis_jz_info.FZJG;
    const std::string ywyy = YWYY;
    auto api = drv_lic_biz_api;
    auto self = std::static_pointer_cast<DrvLicenseReissueController2>(shared_from_this());
    runGuardedAsyncThenMain(
        self, &DrvLicenseReissueController2::m_apiGuard, [api, sjhm, ywyy, fzjg] { api->getSMSCode(sjhm, ywyy, fzjg); },
        [api] {
            EXAPI::MessageBox(
                api->_success ? QStringLiteral("获取短信验证码成功，请注意查收!") : ui::text::fromUtf8(api->error));
        });
}

void DrvLicenseReissueController2::submitAction(ui::Button *)
{
    // The field is read here, before the background part starts, as views belong to the main
    // thread. A missing field gives an empty code.
    const std::string code = DXYZM ? ui::text::toUtf8(DXYZM->text()) : std::string();
    const JZXX_Info record = dis_jz_info;
    const std::string ywyy = YWYY;
    auto api = drv_lic_biz_api;
    auto self = std::static_pointer_cast<DrvLicenseReissueController2>(shared_from_this());
    // The application goes to the contact address; the cells show the registered residence.
    runGuardedAsyncThenMain(
        self, &DrvLicenseReissueController2::m_apiGuard,
        [api, record, ywyy, code] {
            // The record's SJHM fills two arguments in a row; both the address and the authority
            // come from the same copied record.
            api->applyLicenceReissue(record.SFZMHM, ywyy, record.LXZSXXDZ, record.SJHM, record.SJHM, code, record.FZJG);
        },
        [api] { EXAPI::MessageBox(api->_success ? QStringLiteral("提交成功!") : ui::text::fromUtf8(api->error)); });
}

void DrvLicenseReissueController2::preStepAction(ui::Button *)
{
    // Outside a navigation stack there is nothing to go back to, and the tap has no effect.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

bool DrvLicenseReissueController2::textFieldShouldReturn(ui::TextField *textField)
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}
