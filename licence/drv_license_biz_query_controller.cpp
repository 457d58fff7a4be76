/*
 * Shows the appointments of one picked licence as table sections and cancels one of them after a
 * long press. A pick in the dialog starts a background query whose answer replaces biz_parser, and
 * the section count, the cells and the lookups by section all read from there. A long press stores
 * the section together with a copy of its appointment, and the menu action works from that pair.
 * Query and cancel share biz_api and m_callGuard, so neither starts while the other runs; their
 * results are applied to the list in the main-thread callback.
 */
#include "licence/drv_license_biz_query_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "app/kit/row_menu.h"
#include "licence/api/appointment_texts.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"

namespace {

// The licence business line of the query.
const char *const kLicenceLine = "2";
// An appointment's rows: its title, then place, date, slot and status.
const int kAppointmentRows = 5;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// One value for all instances of the screen. 0 stands for none, as section 0 is the licence row
// and both callers here pass appointment sections.
int DrvLicenseBizQueryController::s_selectedSection = 0;

DrvLicenseBizQueryController::DrvLicenseBizQueryController() : ui::TableViewController(ui::TableViewStyle::Grouped)
{
    // longPress hands the menu this same name as a string, so the two spellings must stay
    // identical for the menu item to reach the method.
    registerAction("item_DeleteAction:", [this](ui::Responder *sender) { item_DeleteAction(sender); });
}

std::shared_ptr<DrvLicenseBizQueryController> DrvLicenseBizQueryController::self()
{
    // Works only once a shared_ptr owns the screen, so it can't be used in the constructor.
    return std::static_pointer_cast<DrvLicenseBizQueryController>(shared_from_this());
}

void DrvLicenseBizQueryController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    std::weak_ptr<DrvLicenseBizQueryController> weak = self();
    // The handler holds the screen weakly: a strong pointer kept by a recogniser of the screen's
    // own table would stop the screen from being released.
    addRowLongPress(tableView(), kMinimumPressDuration, this, [weak](ui::GestureRecognizer *recognizer) {
        if (auto screen = weak.lock())
            screen->longPress(recognizer);
    });
    vc_jz_infos = NetSysUserVeh::instance()->driverLicences();
    // The texts are built in the order of vc_jz_infos, because a pick comes back as a row number
    // that indexes that vector: row 1 of the dialog is vc_jz_infos[1].
    ary_C_SFZMHM.clear();
    for (const JZ_Info &licence : vc_jz_infos)
        ary_C_SFZMHM << text(licence.XM + " " + licence.C_SFZMHM);
}

const BizAppointInfoNode *DrvLicenseBizQueryController::appointmentInSection(int section) const
{
    // Appointment sections start at 1, so with three appointments the sections 1 to 3 give an
    // entry. Callers test for null, which also covers the licence row.
    return entryInSection(biz_parser.vc_info, section);
}

int DrvLicenseBizQueryController::numberOfSectionsInTableView(ui::TableView *)
{
    // The licence row's section exists even without a list: no appointments give 1 section, three
    // give 4.
    return 1 + static_cast<int>(biz_parser.vc_info.size());
}

int DrvLicenseBizQueryController::tableViewNumberOfRowsInSection(ui::TableView *, int section)
{
    return section == 0 ? 1 : kAppointmentRows;
}

ui::TableViewCell *DrvLicenseBizQueryController::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    using namespace licence::scenes;
    if (indexPath.section == 0) {
        ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(kSelectDrvLicCell, indexPath);
        if (!sel_jz_info.SFZMHM.empty())
            cell->textLabel()->setText(text(sel_jz_info.XM + sel_jz_info.C_SFZMHM));
        return cell;
    }
    const BizAppointInfoNode *appointment = appointmentInSection(indexPath.section);
    ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(
        indexPath.row == 0 ? kDrvBizInfoTitleCell : kDrvBizInfoRowCell, indexPath);
    // longPress gets this tag back through beganRowPress and uses it as the section, so it is set
    // before the return below, which title rows take too.
    cell->setTag(indexPath.section);
    if (appointment == nullptr || indexPath.row == 0)
        return cell;
    static const char *const captions[] = {"办理地点", "预约日期", "预约场次", "记录状态"};
    // Parallel to captions: row 2 takes index 1 in both arrays, so 预约日期 stands beside YYRQ. The
    // pointers lead into biz_parser and are used only within this call.
    const std::string *values[]
        = {&appointment->C_YWBLDD, &appointment->YYRQ, &appointment->C_YYCC, &appointment->C_JLZT};
    // Row 0 has already returned, so the index runs from 0 to 3. The test keeps it inside the
    // four-element arrays if kAppointmentRows is ever raised alone.
    if (indexPath.row <= 4) {
        cell->textLabel()->setText(QString::fromUtf8(captions[indexPath.row - 1]));
        cell->detailTextLabel()->setText(text(*values[indexPath.row - 1]));
    }
    return cell;
}

QString DrvLicenseBizQueryController::tableViewTitleForFooterInSection(ui::TableView *, int section)
{
    return section == 0 ? QString() : QString::fromUtf8(kAppointmentFooter);
}

void DrvLicenseBizQueryController::tableViewDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    // The tapped row stays selected here, as selectSection extends the selection to the rest of
    // its section.
    if (indexPath.section != 0) {
        selectSection(indexPath.section);
        return;
    }
    // The dialog is the row's whole answer; its highlight goes again.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (ary_C_SFZMHM.isEmpty()) {
        EXAPI::MessageBox(QStringLiteral("没有查到驾驶证"));
        return;
    }
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("请选择驾驶证"), ary_C_SFZMHM, std::static_pointer_cast<SelectDialogControllerDelegate>(self()));
    dialog->show();
}

void DrvLicenseBizQueryController::tableViewDidDeselectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // Losing one row's selection clears the whole section, so a section isn't left half
    // highlighted.
    cancelSelectSection(indexPath.section);
}

void DrvLicenseBizQueryController::tableAlertDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // Tested before sel_jz_info changes: a pick taken during a running call would make row 0 name
    // a licence whose appointments were not asked for.
    if (m_callGuard.running() || indexPath.row < 0 || indexPath.row >= static_cast<int>(vc_jz_infos.size()))
        return;
    sel_jz_info = vc_jz_infos[static_cast<std::size_t>(indexPath.row)];
    // The query gets copies of its own, so the background part doesn't read sel_jz_info, which
    // belongs to the main thread.
    const std::string sfzmhm = sel_jz_info.SFZMHM;
    const std::string authority = sel_jz_info.FZJG;
    auto screen = self();
    // Carries the answer from the background part to the main one. biz_parser itself is replaced
    // only on the main thread, where the table reads it.
    auto result = std::make_shared<BizAppointInfoParser>();
    runGuardedAsyncThenMain(
        screen, &DrvLicenseBizQueryController::m_callGuard,
        [screen, sfzmhm, authority, result] {
            *result = screen->biz_api.queryAppointments(sfzmhm, kLicenceLine, authority);
        },
        [screen, result] {
            // Done before the outcome is looked at, so a failed query doesn't leave the previous
            // licence's appointments under the new one.
            screen->biz_parser = *result;
            // The failure test comes first because a failed query has an empty list as well; the
            // notice about no appointments is then kept for successful queries.
            if (!screen->biz_api._success)
                EXAPI::MessageBox(text(screen->biz_api.error));
            else if (screen->biz_parser.vc_info.empty())
                ui::Notice::showMessage(screen->view(), QStringLiteral("没有查询到业务预约信息"));
            screen->tableView()->reloadData();
        });
    // Row 0 shows the new licence while the list is still that of the last query.
    tableView()->reloadData();
}

void DrvLicenseBizQueryController::longPress(ui::GestureRecognizer *recognizer)
{
    const std::optional<RowPress> press = beganRowPress(tableView(), recognizer);
    if (!press)
        return;
    sel_section = press->tag;
    const BizAppointInfoNode *appointment = appointmentInSection(sel_section);
    if (appointment == nullptr) {
        // The licence row, no row, or a row of a list that is no longer shown.
        sel_section = 0;
        return;
    }
    selectSection(sel_section);
    // A copy, since the pointer leads into vc_info, which a later query may replace while the menu
    // is open.
    sel_biz_info = *appointment;
    showRowMenu(
        tableView(), press->cell, press->point, QString::fromUtf8(kCancelAppointmentItem), "item_DeleteAction:");
}

void DrvLicenseBizQueryController::item_DeleteAction(ui::Responder *)
{
    // These copies keep the action on the pressed appointment, whatever the members hold by the
    // time the answer arrives.
    const int section = sel_section;
    const BizAppointInfoNode appointment = sel_biz_info;
    const std::string authority = sel_jz_info.FZJG;
    // Only the appointment pressed, while the list still shows it where it was pressed.
    const BizAppointInfoNode *shown = appointmentInSection(section);
    // Position and content must both match. If section 2 was pressed and a new query has since put
    // another appointment there, the comparison fails and nothing is sent.
    if (m_callGuard.running() || shown == nullptr || *shown != appointment)
        return;
    auto screen = self();
    auto cancelled = std::make_shared<bool>(false);
    runGuardedAsyncThenMain(
        screen, &DrvLicenseBizQueryController::m_callGuard,
        [screen, appointment, authority, cancelled] {
            // The request carries YWBLDD and YYCC, while the rows display C_YWBLDD and C_YYCC.
            const BizAppointInfoNode &a = appointment;
            *cancelled = screen->biz_api.cancelAppointment(
                a.LX, a.SFZMHM, a.YWBLDD, a.YYRQ, a.YYCC, a.CZIP, a.SJLY, authority);
        },
        [screen, section, appointment, cancelled] {
            // After a refusal the list stays as it is, so the appointment can be pressed again.
            if (!*cancelled) {
                EXAPI::MessageBox(text(screen->biz_api.error));
                return;
            }
            EXAPI::MessageBox(QStringLiteral("已成功解除预约!"));
            // Must come before the reload, which counts the sections from vc_info. Later
            // appointments move up: with section 2 gone, the former section 3 becomes section 2.
            removeEntryInSection(screen->biz_parser.vc_info, section, appointment);
            screen->tableView()->reloadData();
        });
}

void DrvLicenseBizQueryController::selectSection(int section)
{
    ui::TableView *table = tableView();
    // The remembered section may come from an earlier list or another instance with more sections.
    // With 4 remembered and a table of 3 sections, 4 < 3 fails and the stale section is left
    // alone.
    if (s_selectedSection != 0 && s_selectedSection < table->numberOfSections())
        cancelSelectSection(s_selectedSection);
    // The rows are found through the area the section covers, so the method needs no row count of
    // its own.
    for (const ui::IndexPath &indexPath : table->indexPathsForRowsInRect(table->rectForSection(section)))
        table->selectRowAtIndexPath(indexPath, true, ui::TableViewScrollPosition::None);
    s_selectedSection = section;
}

void DrvLicenseBizQueryController::cancelSelectSection(int section)
{
    ui::TableView *table = tableView();
    for (const ui::IndexPath &indexPath : table->indexPathsForRowsInRect(table->rectForSection(section)))
        table->deselectRowAtIndexPath(indexPath, true);
}
