/*
 * Supplies the vehicle-owner side of the contact change: the record to show and the service call
 * that submits the new details. loadInfo stores the record and triggers viewDidLoad, while
 * changeCall packs a submission into a function that the base class can run later.
 */
#include "vehicle/veh_lic_change_info_controller.h"

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "service/code_table_db.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/api/veh_biz_api.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

VehLicChangeInfoController::VehLicChangeInfoController() = default;

std::shared_ptr<VehLicChangeInfoController> VehLicChangeInfoController::create()
{
    return std::dynamic_pointer_cast<VehLicChangeInfoController>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(vehicle::scenes::kVehChangeInfo));
}

void VehLicChangeInfoController::loadInfo(const VehicleInfoNode &node)
{
    loadView();
    setTitle(QStringLiteral("车主联系方式变更"));
    // The record has to be in place before loadViewIfNeeded, because viewDidLoad displays it; set
    // afterwards, the screen would have shown an empty record.
    _vehInfo = node;
    loadViewIfNeeded();
}

void VehLicChangeInfoController::viewDidLoad()
{
    ContactChangeController::viewDidLoad();
    updateDisplay();
}

std::function<ContactChangeController::Outcome()> VehLicChangeInfoController::changeCall(const ContactChange &change)
{
    // The division code, user and record are read here and captured by value, so the returned
    // function touches neither the screen nor the shared instances when it runs.
    const std::string division = CodeTableDB::instance()->districtCode(change.city, change.town);
    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    const VehicleInfoNode record = _vehInfo;
    auto api = std::make_shared<VehBizAPI>();
    return [api, user, record, division, change] {
        api->changeOwnerContact(user, record, change.address, division, change.postcode, change.typedMobile,
            change.email, change.telephone, change.mobile);
        return Outcome {api->_success, api->error};
    };
}
