/*
 * Leads the user through a booking: a place, then a time slot of that place, then the submission.
 * Each network step runs in the background under one guard and on one API object, and its outcome
 * is handled on the main thread. Answers land in the parser members, the dialogs show copies of
 * their rows, and a picked row is copied into the selected node that the next step sends. The two
 * text fields double as state, an empty one meaning that nothing is picked. loadInfo has to come
 * before the place query, which needs the licence's authority.
 */
#include "licence/drv_license_biz_appoint_controller2.h"

#include <QStringList>

#include <memory>

#include "app/kit/exapi.h"
#include "app/kit/navigation_steps.h"
#include "licence/api/appointment_texts.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"

namespace {

// The licence business line of the booking and of the time-slot query.
const char *const kLicenceLine = "2";

// Compares the text exactly: "0" is full, while "3" or an empty text is not.
bool isFull(const DrvLic_YYCCNode &slot)
{
    return slot.KYYRS == "0";
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// An unconnected outlet counts as empty, so a step that needs the field stops with its message.
bool isEmpty(const ui::TextField *field)
{
    return field == nullptr || field->text().isEmpty();
}

} // namespace

DrvLicenseBizAppointController2::DrvLicenseBizAppointController2()
    : ui::TableViewController(ui::TableViewStyle::Grouped)
{ }

// The background calls hold this pointer, which keeps the screen and its API object alive until
// they finish. It works only while a shared_ptr owns the screen.
std::shared_ptr<DrvLicenseBizAppointController2> DrvLicenseBizAppointController2::self()
{
    return std::static_pointer_cast<DrvLicenseBizAppointController2>(shared_from_this());
}

void DrvLicenseBizAppointController2::loadInfo(JZ_Info info)
{
    cur_jzxx = std::move(info);
}

// The result and the dialog method are passed as member pointers, so one routine serves both
// queries. The background step writes the parser only to the shared answer; the screen's own
// parser changes on the main thread.
template <class Parser>
void DrvLicenseBizAppointController2::queryThenShow(std::function<Parser(DrvLicBiz_API &)> query,
    Parser DrvLicenseBizAppointController2::*result, void (DrvLicenseBizAppointController2::*show)())
{
    auto screen = self();
    auto answer = std::make_shared<Parser>();
    runGuardedAsyncThenMain(
        screen, &DrvLicenseBizAppointController2::m_callGuard,
        [screen, query, answer] { *answer = query(screen->drv_biz_api); },
        [screen, answer, result, show] {
            (*screen).*result = *answer;
            // The answer is stored before this test, so a failed query also replaces the earlier
            // result, but opens no dialog.
            if (answer->isSuccess())
                ((*screen).*show)();
            else
                EXAPI::MessageBox(text(screen->drv_biz_api.error));
        });
}

void DrvLicenseBizAppointController2::select_BLDD_action(ui::Button *)
{
    // The calls share drv_biz_api, so a second one started now could overwrite the error text
    // before the first has shown it.
    if (m_callGuard.running())
        return;
    const std::string authority = cur_jzxx.FZJG;
    queryThenShow<DrvLic_BLDDParser>([authority](DrvLicBiz_API &api) { return api.queryBizPlaces(authority); },
        &DrvLicenseBizAppointController2::bldd_parser, &DrvLicenseBizAppointController2::show_select_bldd);
}

void DrvLicenseBizAppointController2::select_yyrq_Action(ui::Button *)
{
    if (m_callGuard.running())
        return;
    if (isEmpty(YWBLDD)) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择业务办理地点"));
        return;
    }
    const std::string place = sel_bldd_node.LQDDM;
    // Taken from the picked place, whereas the place query and the booking use the licence's
    // authority.
    const std::string authority = sel_bldd_node.FZJG;
    queryThenShow<DrvLic_YYCCParser>(
        [place, authority](DrvLicBiz_API &api) { return api.queryBizSessions(place, kLicenceLine, authority); },
        &DrvLicenseBizAppointController2::yycc_parser, &DrvLicenseBizAppointController2::show_select_yycc);
}

void DrvLicenseBizAppointController2::submit(ui::Button *)
{
    if (m_callGuard.running())
        return;
    if (isEmpty(YWBLDD) || isEmpty(YYRQ)) {
        ui::Notice::showMessage(view(), QStringLiteral("请完整填写预约信息!"));
        return;
    }
    const std::string mobile = NetSysUserVeh::instance()->userInfo().SJHM;
    // The licence, place and slot are copied on the main thread, so a pick made while the booking
    // runs cannot change what is sent.
    const JZ_Info licence = cur_jzxx;
    const std::string place = sel_bldd_node.LQDDM;
    const DrvLic_YYCCNode slot = sel_yycc_node;
    auto screen = self();
    // Carries the result from the background step to the main-thread step; both lambdas own it.
    auto booked = std::make_shared<bool>(false);
    runGuardedAsyncThenMain(
        screen, &DrvLicenseBizAppointController2::m_callGuard,
        [screen, mobile, licence, place, slot, booked] {
            *booked = screen->drv_biz_api.appointDriverBiz(licence.FZJG, licence.YHDH, "", place, slot.DAY, slot.YYCC,
                kLicenceLine, licence.SFZMHM, licence.XM, mobile);
        },
        [screen, booked] {
            // A refusal leaves both fields and picks in place, so the user can submit again or
            // choose another slot.
            if (!*booked) {
                EXAPI::MessageBox(text(screen->drv_biz_api.error));
                return;
            }
            EXAPI::MessageBox(QStringLiteral("业务预约提交成功"));
            auto navigation = screen->navigationController();
            if (!navigation)
                return;
            // Back past the licence selection to the menu.
            app::popToThirdFromTop(*navigation);
        });
}

void DrvLicenseBizAppointController2::tableViewDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section != 0)
        return;
    // The dialog is the row's whole answer; its highlight goes again.
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Null will do as the sender, because both actions ignore it.
    if (indexPath.row == 0)
        select_BLDD_action(nullptr);
    else if (indexPath.row == 1)
        select_yyrq_Action(nullptr);
}

void DrvLicenseBizAppointController2::show_select_bldd()
{
    m_shownPlaces = bldd_parser.vc_info;
    QStringList rows;
    for (const DrvLic_BLDDNode &place : m_shownPlaces)
        rows << text(placeRowText(place));
    showDialog(QStringLiteral("请选择办理地点"), rows, kPlaceDialogTag);
}

void DrvLicenseBizAppointController2::show_select_yycc()
{
    if (isEmpty(YWBLDD)) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择办理地点"));
        return;
    }
    m_shownSlots.clear();
    QStringList rows;
    for (const DrvLic_YYCCNode &slot : yycc_parser.vc_info) {
        if (isFull(slot))
            continue;
        // The slot and its text are added together, so full slots are left out of both lists
        // alike. If the first of three slots is full, row 0 is the second slot in the dialog and
        // in m_shownSlots.
        m_shownSlots.push_back(slot);
        // The row ends in booked over offered places: 12 taken of 20 reads "12/20".
        rows << text(slot.DAY + " " + slot.C_YYCC + " " + slot.YYYRS + "/" + slot.YYRS);
    }
    showDialog(QStringLiteral("请选择预约场次"), rows, kSlotDialogTag);
}

void DrvLicenseBizAppointController2::showDialog(const QString &title, const QStringList &rows, int tag)
{
    auto dialog = std::make_shared<SelectDialogController>(
        title, rows, std::static_pointer_cast<SelectDialogControllerDelegate>(self()));
    dialog->show();
    // The tag is how the shared selection handler tells the two dialogs apart.
    if (dialog->tableView())
        dialog->tableView()->setTag(tag);
}

void DrvLicenseBizAppointController2::tableAlertDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (tableView == nullptr || indexPath.row < 0)
        return;
    // Negative rows have already returned, so the conversion to an unsigned index keeps the value.
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Each row is checked against the list of its own dialog; another tag or a row past the end
    // changes nothing.
    if (tableView->tag() == kPlaceDialogTag && row < m_shownPlaces.size()) {
        // The old slot stays in sel_yycc_node, but emptying the date field makes submit refuse
        // until a new slot is picked.
        sel_bldd_node = m_shownPlaces[row];
        if (YWBLDD)
            YWBLDD->setText(text(sel_bldd_node.LQDMC));
        // A slot belongs to its place: the new place needs its own.
        if (YYRQ)
            YYRQ->setText(QString());
    } else if (tableView->tag() == kSlotDialogTag && row < m_shownSlots.size()) {
        // The booking sends DAY and YYCC from this node; the field only displays the day and the
        // slot's name.
        sel_yycc_node = m_shownSlots[row];
        if (YYRQ)
            YYRQ->setText(text(sel_yycc_node.DAY + sel_yycc_node.C_YYCC));
    }
}
