/*
 * Books an appointment for one vehicle in three steps: pick a place, pick one of its time slots,
 * submit. Each step makes its service call on a fresh DrvLicBiz_API under its own guard and
 * handles the result on the main thread. The two queries end in a pick dialog whose callback
 * stores the choice in _sel_bldd or _sel_yycc; the slot query reads the stored place, and the
 * submission reads both. loadInfoWithVehicle has to come first, since it supplies the record and
 * the business line.
 */
#include "vehicle/biz_appoint_controller.h"

#include "app/kit/exapi.h"
#include "app/kit/select_dialog_controller.h"
#include "app/kit/storyboard_ids.h"
#include "licence/api/appointment_texts.h"
#include "licence/api/drv_lic_biz_api.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/views/label.h"
#include "platform/views/tap_gesture_recognizer.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

namespace {

// The vehicle business line: "YWLX" of the time-slot query and "LX" of the booking.
const char *const kVehicleLine = "1";

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

BizAppointController::BizAppointController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

std::shared_ptr<BizAppointController> BizAppointController::create()
{
    // The cast gives null both when the scene yields nothing and when it yields a controller of
    // another class.
    return std::dynamic_pointer_cast<BizAppointController>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(vehicle::scenes::kBizAppoint));
}

std::shared_ptr<BizAppointController> BizAppointController::self()
{
    // Needs the screen to be owned by a shared_ptr already, so it cannot be used in the
    // constructor.
    return std::static_pointer_cast<BizAppointController>(shared_from_this());
}

void BizAppointController::loadInfoWithVehicle(VehicleInfoNode record)
{
    // Runs viewDidLoad if it has not run yet. That method does not read the record, so the record
    // may be stored afterwards.
    loadViewIfNeeded();
    _cur_vehicleInfo = std::move(record);
    _lx = kVehicleLine;
    setTitle(QStringLiteral("车辆业务预约"));
}

void BizAppointController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    // The recognisers sit on the screen's own cells. A shared pointer in them could keep the
    // screen alive through itself, so they hold it weakly and do nothing once it is gone.
    std::weak_ptr<BizAppointController> weak = self();
    const auto tapCalls = [weak](void (BizAppointController::*press)(ui::GestureRecognizer *)) {
        return new ui::TapGestureRecognizer([weak, press](ui::GestureRecognizer *recognizer) {
            if (auto screen = weak.lock())
                ((*screen).*press)(recognizer);
        });
    };
    if (select_bldd_Cell)
        select_bldd_Cell->addGestureRecognizer(tapCalls(&BizAppointController::select_bldd_press));
    if (select_yycc_Cell)
        select_yycc_Cell->addGestureRecognizer(tapCalls(&BizAppointController::select_yycc_press));
}

void BizAppointController::select_bldd_press(ui::GestureRecognizer *)
{
    // Tested before the activity indicator is shown, so a repeated tap leaves no second indicator
    // behind.
    if (m_placeGuard.running())
        return;
    ui::Notice::showActivity(view());
    // Copied here so that the work lambda does not touch the screen's members while the main
    // thread may change them.
    const std::string authority = _cur_vehicleInfo.FZJG;
    auto screen = self();
    auto api = std::make_shared<DrvLicBiz_API>();
    // Shared by both lambdas: the work fills the parser, and the main-thread part reads it once
    // the work is done.
    auto parser = std::make_shared<DrvLic_BLDDParser>();
    runGuardedAsyncThenMain(
        screen, &BizAppointController::m_placeGuard,
        [api, parser, authority] { *parser = api->queryBizPlaces(authority); },
        [screen, api, parser] {
            ui::Notice::hideActivity(screen->view());
            if (parser->isSuccess())
                screen->show_select_bldd(*parser);
            else
                EXAPI::MessageBox(text(api->error));
        });
}

void BizAppointController::select_yycc_press(ui::GestureRecognizer *)
{
    if (m_slotGuard.running())
        return;
    // A default place record has an empty LQDDM, which marks that nothing has been picked yet.
    if (_sel_bldd.LQDDM.empty()) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择业务办理地点"));
        return;
    }
    ui::Notice::showActivity(view());
    const std::string place = _sel_bldd.LQDDM;
    // The slots are asked for under the place's own FZJG, not the vehicle's.
    const std::string authority = _sel_bldd.FZJG;
    const std::string line = _lx;
    auto screen = self();
    auto api = std::make_shared<DrvLicBiz_API>();
    auto parser = std::make_shared<DrvLic_YYCCParser>();
    runGuardedAsyncThenMain(
        screen, &BizAppointController::m_slotGuard,
        [api, parser, place, line, authority] { *parser = api->queryBizSessions(place, line, authority); },
        [screen, api, parser] {
            ui::Notice::hideActivity(screen->view());
            if (api->_success)
                screen->show_select_yycc(*parser);
            else
                EXAPI::MessageBox(text(api->error));
        });
}

void BizAppointController::showPickDialog(
    const QStringList &rows, std::function<void(BizAppointController &, int)> picked)
{
    std::weak_ptr<BizAppointController> weak = self();
    // Kept for the range check in the callback: with three rows, picks 0 to 2 are passed on and
    // anything else is dropped.
    const int count = static_cast<int>(rows.size());
    auto dialog = std::make_shared<SelectDialogController>(
        QString(), rows, [weak, count, picked](const ui::IndexPath &indexPath) {
            auto screen = weak.lock();
            if (screen && indexPath.row >= 0 && indexPath.row < count)
                picked(*screen, indexPath.row);
        });
    dialog->show();
}

void BizAppointController::show_select_bldd(DrvLic_BLDDParser parser)
{
    QStringList rows;
    for (const DrvLic_BLDDNode &place : parser.vc_info)
        rows << text(placeRowText(place));
    // Places and row texts are built in the same order, so one row number indexes both. The
    // callback owns copies because the parser is gone by the time the user picks.
    showPickDialog(rows, [places = parser.vc_info, rows](BizAppointController &screen, int row) {
        screen._sel_bldd = places[static_cast<std::size_t>(row)];
        if (screen.select_bldd_Cell)
            screen.select_bldd_Cell->textLabel()->setText(rows.at(row));
    });
}

void BizAppointController::show_select_yycc(DrvLic_YYCCParser parser)
{
    QStringList rows;
    // With YYYRS "3" and YYRS "10" the row ends in "3/10 ". The row shows C_YYCC, but the booking
    // later sends the record's YYCC.
    for (const DrvLic_YYCCNode &slot : parser.vc_info)
        rows << text(slot.DAY + "  " + slot.C_YYCC + " " + slot.YYYRS + "/" + slot.YYRS + " ");
    showPickDialog(rows, [offered = parser.vc_info, rows](BizAppointController &screen, int row) {
        screen._sel_yycc = offered[static_cast<std::size_t>(row)];
        if (screen.select_yycc_Cell)
            screen.select_yycc_Cell->textLabel()->setText(rows.at(row));
    });
}

void BizAppointController::submitAction(ui::Button *)
{
    if (m_submitGuard.running())
        return;
    // These three values are what the booking sends of the two picks; if one is empty, no call is
    // made.
    if (_sel_bldd.LQDDM.empty() || _sel_yycc.DAY.empty() || _sel_yycc.YYCC.empty()) {
        ui::Notice::showMessage(view(), QStringLiteral("请完整填写预约信息!"));
        return;
    }
    // The call works on copies, so a pick made while it runs does not alter the booking under way.
    const VehicleInfoNode record = _cur_vehicleInfo;
    const std::string place = _sel_bldd.LQDDM;
    const std::string day = _sel_yycc.DAY;
    const std::string slot = _sel_yycc.YYCC;
    const std::string line = _lx;
    const std::string yhdh = NetSysUserVeh::instance()->userInfo().YHDH;
    auto screen = self();
    auto api = std::make_shared<DrvLicBiz_API>();
    runGuardedAsyncThenMain(
        screen, &BizAppointController::m_submitGuard,
        [api, record, yhdh, place, day, slot, line] {
            api->appointVehicleBiz(record, yhdh, "", place, day, slot, line);
        },
        [screen, api] {
            // No activity indicator was started for the submission, so there is none to hide here.
            if (api->_success)
                EXAPI::MessageBox(QStringLiteral("提交成功"));
            else
                ui::Notice::showMessage(screen->view(), text(api->error));
        });
}
