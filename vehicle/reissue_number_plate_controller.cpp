/*
 * Applies for the reissue of plates, licence or inspection mark for one vehicle; the code in _ywlx
 * says which. loadInfoWithVehicleInfo fills the screen from the record, then the user may change
 * the reason, requests an SMS code and submits with the code typed in. The request and the
 * submission share one VehBizAPI, whose _success and error describe its latest call, so they also
 * share one guard. Each result is shown on the main thread by a lambda that keeps the screen alive
 * until then.
 */
#include "vehicle/reissue_number_plate_controller.h"

#include <QPointer>
#include <QStringList>

#include <iterator>

#include "app/kit/exapi.h"
#include "app/kit/select_dialog_controller.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/tap_gesture_recognizer.h"
#include "platform/views/text_view.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

namespace {

// The reasons of a reissue, in the order of the dialog's rows: the name shown and the code sent.
struct Reason
{
    const char *name;
    const char *code;
};
// Name and code of a row belong together: row 1 shows "丢失" and sends "B". These codes are separate
// from the business codes "A", "B" and "H" in _ywlx, although two letters are the same.
const Reason kReasons[] = {{"灭失", "A"}, {"丢失", "B"}, {"损坏", "C"}};

// Does nothing for a cell the scene did not fill in or one without a detail label.
void setDetail(ui::TableViewCell *cell, const QString &text)
{
    if (cell && cell->detailTextLabel())
        cell->detailTextLabel()->setText(text);
}

} // namespace

ReissueNumberPlateController::ReissueNumberPlateController()
    : ui::TableViewController(ui::TableViewStyle::Grouped), api(std::make_shared<VehBizAPI>())
{ }

std::shared_ptr<ReissueNumberPlateController> ReissueNumberPlateController::create()
{
    return std::dynamic_pointer_cast<ReissueNumberPlateController>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(vehicle::scenes::kReissueNumberPlate));
}

void ReissueNumberPlateController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    if (BZYY) {
        // Held weakly because the recogniser hangs on a cell of this same screen and should not
        // keep it alive.
        std::weak_ptr<ReissueNumberPlateController> weak
            = std::static_pointer_cast<ReissueNumberPlateController>(shared_from_this());
        BZYY->addGestureRecognizer(new ui::TapGestureRecognizer([weak](ui::GestureRecognizer *recognizer) {
            if (auto self = weak.lock())
                self->select_BZYY(recognizer);
        }));
    }
    if (YZM)
        YZM->setDelegate(this);
    // Matches the name that loadInfoWithVehicleInfo shows for row 0, so submitting without opening
    // the dialog sends reason "A".
    _pzyy = kReasons[0].code;
}

void ReissueNumberPlateController::loadInfoWithVehicleInfo(const VehicleInfoNode &node, const std::string &ywlx)
{
    // The outlets must exist before they are filled. Without this, the texts set below could find
    // null cells and fields and be lost.
    loadViewIfNeeded();
    _infoNode = node;
    setDetail(BZYY, QString::fromUtf8(kReasons[0].name));
    setDetail(XYBH, QStringLiteral("前牌和后牌"));
    if (LXR)
        LXR->setText(ui::text::fromUtf8(_infoNode.SYR));
    if (LXDH)
        LXDH->setText(ui::text::fromUtf8(_infoNode.SJHM));
    if (YJDZ)
        YJDZ->setText(ui::text::fromUtf8(_infoNode.ZZXXDZ));
    // Decides both the title and the type sent with the code request and the application. A value
    // other than the three below is kept but leaves the title as it was.
    _ywlx = ywlx;
    if (_ywlx == "A")
        setTitle(QStringLiteral("补领号牌"));
    else if (_ywlx == "B")
        setTitle(QStringLiteral("补领行驶证"));
    else if (_ywlx == "H")
        setTitle(QStringLiteral("补领检验合格标志"));
}

void ReissueNumberPlateController::select_BZYY(ui::GestureRecognizer *)
{
    QStringList names;
    for (const Reason &reason : kReasons)
        names << QString::fromUtf8(reason.name);
    std::weak_ptr<ReissueNumberPlateController> weak
        = std::static_pointer_cast<ReissueNumberPlateController>(shared_from_this());
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("选择补证原因"), names, [weak](const ui::IndexPath &picked) {
            auto self = weak.lock();
            // The dialog may outlive the screen, and the row is used as an array index, so both
            // are tested first. With three reasons, rows 0 to 2 pass.
            if (!self || picked.row < 0 || picked.row >= static_cast<int>(std::size(kReasons)))
                return;
            const Reason &reason = kReasons[picked.row];
            setDetail(self->BZYY, QString::fromUtf8(reason.name));
            // Set together with the shown name, so the reason sent stays the one the user sees.
            self->_pzyy = reason.code;
        });
    dialog->show();
}

void ReissueNumberPlateController::getVertifyCode(ui::Button *)
{
    // The guard is shared with submitAction: while a code is being requested, a submission is
    // ignored as well, and the other way round.
    if (m_apiGuard.running())
        return;
    // Mobile and authority come from the user's account, not from the vehicle record. reissuePlate
    // puts the same account's mobile into its SMS header, so code and application refer to one
    // number.
    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    const std::string ywlx = _ywlx;
    auto service = api;
    auto self = std::static_pointer_cast<ReissueNumberPlateController>(shared_from_this());
    ui::Notice::showActivity(view());
    runGuardedAsyncThenMain(
        self, &ReissueNumberPlateController::m_apiGuard,
        [service, ywlx, sjhm = user.SJHM, fzjg = user.FZJG] { service->getSMSCode(sjhm, ywlx, fzjg); },
        [self, service] {
            ui::Notice::hideActivity(self->view());
            ui::Notice::showMessage(self->view(),
                service->_success ? QStringLiteral("获取短信验证码成功，请注意查收")
                                  : ui::text::fromUtf8(service->error));
        });
}

void ReissueNumberPlateController::submitAction(ui::Button *sender)
{
    if (m_apiGuard.running())
        return;
    // A length of five is refused and six or more passes; whether the code is right is left to the
    // service. A missing field counts as an empty one.
    if (!YZM || ui::text::length(YZM->text()) < 6) {
        ui::Notice::showMessage(view(), QStringLiteral("请填写验证码!"));
        return;
    }
    // The contact fields are for information only: the application carries the record's values.
    const char type = _ywlx.empty() ? '\0' : _ywlx.front();
    // The call gets copies of reason, code and record, so changes on the screen while it runs do
    // not reach the application being sent.
    const std::string pzyy = _pzyy;
    const std::string code = ui::text::toUtf8(YZM->text());
    const VehicleInfoNode record = _infoNode;
    // Becomes null if the button is destroyed during the call, which the test before disabling it
    // relies on.
    QPointer<ui::Button> button(sender);
    auto service = api;
    auto self = std::static_pointer_cast<ReissueNumberPlateController>(shared_from_this());
    ui::Notice::showActivity(view());
    runGuardedAsyncThenMain(
        self, &ReissueNumberPlateController::m_apiGuard,
        [service, type, record, pzyy, code] { service->reissuePlate(type, record, pzyy, code); },
        [self, service, button] {
            ui::Notice::hideActivity(self->view());
            if (!service->_success) {
                ui::Notice::showMessage(self->view(), ui::text::fromUtf8(service->error));
                return;
            }
            EXAPI::MessageBox(QStringLiteral("提交成功!"));
            // Disabled only after an accepted application, which keeps a further tap from sending
            // it again. After a failure the button stays as it was, so the user can correct the
            // code and retry.
            if (button)
                button->setEnabled(false);
        });
}

bool ReissueNumberPlateController::textFieldShouldReturn(ui::TextField *textField)
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}
