/*
 * Lets the user pick one of the account's vehicles and prove knowledge of its record before a
 * business step goes on. The caller creates the screen, then passes a title and a follow-up action
 * through loadWithTitle. A pick from the dialog sets the selected vehicle; the next-step button
 * checks the input, reads the full record on a worker and returns to the main thread. There the
 * engine-number tail and the identity number are compared with the record, and only a match on
 * both hands it to the follow-up action.
 */
#include "vehicle/select_vehicle_info_controller.h"

#include <QColor>
#include <QStringList>

#include "app/kit/select_dialog_controller.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "platform/views/tap_gesture_recognizer.h"
#include "service/net_sys_user_veh.h"
#include "service/vehicle_info_api.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

namespace {

constexpr int kEngineTailLength = 6;

// Display text for the dialog rows and the chosen cell. The query uses the plate number as stored,
// without this leading character.
QString plateText(const CL_Info &vehicle)
{
    return QStringLiteral("岵") + ui::text::fromUtf8(vehicle.HPHM);
}

} // namespace

SelectVehicleInfoController::SelectVehicleInfoController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

std::shared_ptr<SelectVehicleInfoController> SelectVehicleInfoController::create()
{
    return std::dynamic_pointer_cast<SelectVehicleInfoController>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(vehicle::scenes::kSelectVehicle));
}

// Loads the view before setting the title. The action may be empty, in which case a passed check
// has no further effect.
void SelectVehicleInfoController::loadWithTitle(const QString &title, NextAction nextAction)
{
    loadViewIfNeeded();
    setTitle(title);
    _nextAction = std::move(nextAction);
}

void SelectVehicleInfoController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    if (FDJHM)
        FDJHM->setDelegate(this);
    if (SFZMHM)
        SFZMHM->setDelegate(this);
    // Read once, when the view loads. The dialog's rows and the lookup of the picked row both use
    // this list, so their indexes agree.
    _vc_cl_info = NetSysUserVeh::instance()->vehicles();
    if (selectVehicle) {
        std::weak_ptr<SelectVehicleInfoController> weak
            = std::static_pointer_cast<SelectVehicleInfoController>(shared_from_this());
        // Captures the screen weakly: the recogniser belongs to the screen's own cell, and a
        // strong capture would let the screen keep itself alive.
        selectVehicle->addGestureRecognizer(new ui::TapGestureRecognizer([weak](ui::GestureRecognizer *recognizer) {
            if (auto self = weak.lock())
                self->selectVehiclePress(recognizer);
        }));
    }
}

void SelectVehicleInfoController::selectVehiclePress(ui::GestureRecognizer *)
{
    QStringList rows;
    for (const CL_Info &vehicle : _vc_cl_info)
        rows << plateText(vehicle);
    std::weak_ptr<SelectVehicleInfoController> weak
        = std::static_pointer_cast<SelectVehicleInfoController>(shared_from_this());
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("请选择车辆"), rows, [weak](const ui::IndexPath &picked) {
            auto self = weak.lock();
            // The screen may be gone by the time a row is picked, and an index outside the list is
            // dropped, which leaves the earlier choice in place.
            if (!self || picked.row < 0 || picked.row >= static_cast<int>(self->_vc_cl_info.size()))
                return;
            self->_sel_cl_info = self->_vc_cl_info[static_cast<std::size_t>(picked.row)];
            if (self->selectVehicle && self->selectVehicle->textLabel()) {
                self->selectVehicle->textLabel()->setText(plateText(self->_sel_cl_info));
                self->selectVehicle->textLabel()->setTextColor(Qt::black);
            }
        });
    dialog->show();
}

// Checks the input in order and reports only the first problem: no vehicle, a short engine tail,
// then an empty identity number. Nothing is compared with the record until finishCheck.
void SelectVehicleInfoController::nextStepAction(ui::Button *)
{
    if (m_checkGuard.running())
        return;
    const auto refuse = [this](const char *text) { ui::Notice::showMessage(view(), QString::fromUtf8(text)); };
    if (_sel_cl_info.HPHM.empty())
        return refuse("请选择一个车辆");
    if (!FDJHM || ui::text::length(FDJHM->text()) < kEngineTailLength)
        return refuse("发动机号码不足6位");
    if (!SFZMHM || SFZMHM->text().isEmpty())
        return refuse("请输入身份证明号码");

    ui::Notice::showActivity(view());
    // The worker gets a copy because the user can pick another vehicle while the query runs. The
    // strong self below keeps the screen alive until the result is handled.
    const CL_Info vehicle = _sel_cl_info;
    auto self = std::static_pointer_cast<SelectVehicleInfoController>(shared_from_this());
    auto api = std::make_shared<VehicleInfo_API>();
    auto record = std::make_shared<VehicleInfoNode>();
    runGuardedAsyncThenMain(
        self, &SelectVehicleInfoController::m_checkGuard,
        [api, record, vehicle] {
            const VehicleInfoParser parser = api->queryVehicle(vehicle.HPZL, vehicle.HPHM, vehicle.FZJG);
            // With no vehicle in the answer the record stays default-constructed, and finishCheck
            // judges it like any other.
            if (!parser.vc_vehicle.empty())
                *record = parser.vc_vehicle.front();
        },
        [self, api, record] { self->finishCheck(*api, *record); });
}

// Runs on the main thread after the query, whether it succeeded or not, so the activity display is
// removed before any branch can return.
void SelectVehicleInfoController::finishCheck(const VehicleInfo_API &api, const VehicleInfoNode &record)
{
    ui::Notice::hideActivity(view());
    if (!api._success) {
        ui::Notice::showMessage(view(), ui::text::fromUtf8(api.error));
        return;
    }
    // The fields may have changed while the record was read: a tail edited shorter than six
    // characters or an emptied field never passes, whatever the record holds.
    const QString tail = FDJHM ? FDJHM->text() : QString();
    // The whole field must equal the last six characters: for a record ending in 234567, "234567"
    // matches but "1234567" is refused, although it passed the length check.
    if (ui::text::length(tail) < kEngineTailLength || ui::text::toUtf8(tail) != lastSixChars(record.FDJH)) {
        ui::Notice::showMessage(view(), QStringLiteral("发动机号错误"));
        return;
    }
    const std::string owner = SFZMHM ? ui::text::toUtf8(SFZMHM->text()) : std::string();
    // An exact comparison without trimming. The test for empty keeps a blank field from matching a
    // record that has no identity number.
    if (owner.empty() || owner != record.SFZMHM) {
        ui::Notice::showMessage(view(), QStringLiteral("身份证明号码错误"));
        return;
    }
    if (_nextAction)
        _nextAction(record);
}

bool SelectVehicleInfoController::textFieldShouldReturn(ui::TextField *textField)
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}
