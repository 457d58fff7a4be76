/*
 * Turns a tap on a menu item into a screen pushed onto the navigation stack. The tap passes an
 * index check and the real-name gate, and then nextActionOf decides the path. An item with a next
 * action opens the vehicle selection, which receives that action to run with the vehicle's record;
 * an item without one gets its screen from directScreenOf at once. The menu is held weakly all the
 * way, so an action that runs after the menu has gone pushes nothing.
 */
#include "vehicle/clyw_controller.h"

#include <array>
#include <memory>

#include "platform/controllers/navigation_controller.h"
#include "platform/overlays/notice.h"
#include "service/net_data_recv.h"
#include "vehicle/biz_appoint_controller.h"
#include "vehicle/reissue_number_plate_controller.h"
#include "vehicle/select_vehicle_info_controller.h"
#include "vehicle/veh_flow_query.h"
#include "vehicle/veh_lic_change_info_controller.h"
#include "vehicle/veh_ywyy_controller.h"

namespace {

// What an item opens. kItems stores the value with each item, so the order here is free.
enum class Business
{
    ReissuePlates,
    Booking,
    ReissueLicence,
    ContactChange,
    ReissueMark,
    FlowQuery,
    AppointmentList
};

struct Item
{
    const char *picture;
    const char *label;
    // Opens only when the user's real name had been verified.
    bool realNameGate;
    Business business;
};

// The position is the index a tap is resolved to: index 3 is "联系方式变更", gated and leading to
// ContactChange. A new item needs its entry here and a branch in nextActionOf or directScreenOf.
const std::array<Item, 7> kItems = {{
    {"veh_blhp.png", "补领号牌", true, Business::ReissuePlates},
    {"veh_ywyy.png", "业务预约", false, Business::Booking},
    {"veh_blxsz.png", "补领行驶证", true, Business::ReissueLicence},
    {"veh_lxfsbg.png", "联系方式变更", true, Business::ContactChange},
    {"veh_bljyhgbz.png", "补领检验合格标志", true, Business::ReissueMark},
    {"veh_ywblcx.png", "业务办理查询", true, Business::FlowQuery},
    {"veh_ywyycx.png", "业务预约查询", false, Business::AppointmentList},
}};

// Does nothing when the menu is gone, has no navigation controller, or the screen is null. Callers
// can therefore hand over the result of create() without testing it.
void pushOnto(const std::weak_ptr<CLYW_Controller> &menu, const std::shared_ptr<ui::ViewController> &screen)
{
    auto owner = menu.lock();
    auto navigation = owner ? owner->navigationController() : nullptr;
    if (screen && navigation)
        navigation->pushViewController(screen, true);
}

// A next action that makes a new Screen, hands it its own copy of the record through `load` and
// pushes it onto the menu's stack.
template <class Screen, class Load>
SelectVehicleInfoController::NextAction pushNew(std::weak_ptr<CLYW_Controller> menu, Load load)
{
    // The record arrives by value and is moved into the screen. Loading comes before the push, so
    // the screen has its data when it appears.
    return [menu, load](VehicleInfoNode record) {
        auto screen = Screen::create();
        if (screen)
            load(*screen, std::move(record));
        pushOnto(menu, screen);
    };
}

// The screens the menu opens: the only calls into them. The next action of an item that leads
// through the vehicle selection (none for the others) makes a new business screen at each run.
SelectVehicleInfoController::NextAction nextActionOf(Business business, std::weak_ptr<CLYW_Controller> menu)
{
    // Capturing menu by reference works because this helper is called only inside the function;
    // pushNew copies the weak pointer into the action that outlives it. The code is a string
    // literal, so keeping just its pointer is enough.
    const auto reissue = [&menu](const char *ywlx) {
        return pushNew<ReissueNumberPlateController>(
            menu, [ywlx](ReissueNumberPlateController &screen, VehicleInfoNode record) {
                screen.loadInfoWithVehicleInfo(std::move(record), ywlx);
            });
    };
    switch (business) {
    case Business::ReissuePlates:
        return reissue("A");
    case Business::ReissueLicence:
        return reissue("B");
    case Business::ReissueMark:
        return reissue("H");
    case Business::Booking:
        return pushNew<BizAppointController>(menu, [](BizAppointController &screen, VehicleInfoNode record) {
            screen.loadInfoWithVehicle(std::move(record));
        });
    case Business::ContactChange:
        return pushNew<VehLicChangeInfoController>(menu,
            [](VehLicChangeInfoController &screen, VehicleInfoNode record) { screen.loadInfo(std::move(record)); });
    case Business::FlowQuery:
    case Business::AppointmentList:
        break;
    }
    // An empty action tests as false in the tap handler, which then turns to directScreenOf.
    return {};
}

// The screens pushed without a vehicle selection.
std::shared_ptr<ui::ViewController> directScreenOf(Business business)
{
    if (business == Business::FlowQuery)
        return VehFlowQuery::create();
    if (business == Business::AppointmentList)
        return Veh_YWYY_Controller::create();
    return nullptr;
}

} // namespace

CLYW_Controller::CLYW_Controller() = default;

void CLYW_Controller::viewDidLoad()
{
    PictureMenuController::viewDidLoad();
    setItems(kItems);
    _usrInfo = NetSysUserVeh::instance()->userInfo();
}

void CLYW_Controller::collectionViewDidSelectItemAtIndexPath(ui::CollectionView *, const ui::IndexPath &indexPath)
{
    const int index = tappedItem(indexPath);
    if (index < 0)
        return;
    const Item &item = kItems[static_cast<std::size_t>(index)];
    const std::string realName = _usrInfo.SMBJ;
    // With an SMBJ of "0", item 0 stops here with the notice, while item 1, which has no gate,
    // goes on.
    if (item.realNameGate && !isFlagOne(realName)) {
        ui::Notice::showMessage(view(), QStringLiteral("该功能需要实名认证"));
        return;
    }
    std::weak_ptr<CLYW_Controller> self = std::static_pointer_cast<CLYW_Controller>(shared_from_this());
    std::shared_ptr<ui::ViewController> screen;
    if (SelectVehicleInfoController::NextAction next = nextActionOf(item.business, self)) {
        auto select = SelectVehicleInfoController::create();
        if (select)
            select->loadWithTitle(QStringLiteral("选择车辆"), std::move(next));
        screen = select;
    } else {
        screen = directScreenOf(item.business);
    }
    pushOnto(self, screen);
}
