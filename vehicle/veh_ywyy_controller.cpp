/*
 * Shows the appointments of one chosen vehicle and cancels one of them after a long press. A pick
 * in the vehicle dialog stores the vehicle and starts the query, whose answer replaces the list; a
 * long press remembers the section and a copy of the appointment, which the menu action compares
 * with the list before cancelling. Query and cancellation share m_callGuard, so they do not
 * overlap, and their results are applied to the list in the closing step of each call.
 */
#include "vehicle/veh_ywyy_controller.h"

#include <QStringList>

#include <vector>

#include "app/kit/exapi.h"
#include "app/kit/row_menu.h"
#include "app/kit/select_dialog_controller.h"
#include "app/kit/storyboard_ids.h"
#include "licence/api/appointment_texts.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "service/settings.h"
#include "vehicle/api/veh_biz_api.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/ywyy_info_cell.h"

namespace {

const double kVehicleRowHeight = 40.0;
const double kAppointmentRowHeight = 130.0;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A plate number as shown: the province character, then the number.
QString plateText(const std::string &hphm)
{
    return text(Settings::current().provincePlateChar() + hphm);
}

} // namespace

Veh_YWYY_Controller::Veh_YWYY_Controller() : ui::TableViewController(ui::TableViewStyle::Grouped)
{
    // The name must match the one longPress gives to showRowMenu, since that string is what links
    // the menu item to this handler.
    registerAction("item_DeleteAction:", [this](ui::Responder *sender) { item_DeleteAction(sender); });
}

std::shared_ptr<Veh_YWYY_Controller> Veh_YWYY_Controller::create()
{
    return std::dynamic_pointer_cast<Veh_YWYY_Controller>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(vehicle::scenes::kVehYWYY));
}

std::shared_ptr<Veh_YWYY_Controller> Veh_YWYY_Controller::self()
{
    // shared_from_this needs a shared_ptr that already owns the object, so this cannot be used in
    // the constructor; the long press is therefore set up in viewDidLoad.
    return std::static_pointer_cast<Veh_YWYY_Controller>(shared_from_this());
}

void Veh_YWYY_Controller::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    _sel_cl_cell_title = QStringLiteral("请选择车辆");
    // The handler is attached to the screen's own table, where a strong pointer would keep the
    // screen alive through itself.
    std::weak_ptr<Veh_YWYY_Controller> weak = self();
    addRowLongPress(tableView(), kMinimumPressDuration, this, [weak](ui::GestureRecognizer *recognizer) {
        if (auto screen = weak.lock())
            screen->longPress(recognizer);
    });
}

const Veh_YWYY_InfoNode *Veh_YWYY_Controller::appointmentInSection(int section) const
{
    return entryInSection(_veh_ywyy_parser.vc_info, section);
}

int Veh_YWYY_Controller::numberOfSectionsInTableView(ui::TableView *)
{
    // Three appointments give four sections: 0 for the vehicle row and 1 to 3 for the
    // appointments.
    return 1 + static_cast<int>(_veh_ywyy_parser.vc_info.size());
}

int Veh_YWYY_Controller::tableViewNumberOfRowsInSection(ui::TableView *, int)
{
    return 1;
}

ui::TableViewCell *Veh_YWYY_Controller::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        ui::TableViewCell *cell
            = tableView->dequeueReusableCellWithIdentifier(vehicle::scenes::kYWYYSelectVehicleCell, indexPath);
        cell->textLabel()->setText(_sel_cl_cell_title);
        return cell;
    }
    ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(YWYY_Info_Cell::kReuseIdentifier, indexPath);
    const Veh_YWYY_InfoNode *appointment = appointmentInSection(indexPath.section);
    if (auto *info = dynamic_cast<YWYY_Info_Cell *>(cell); info && appointment)
        bindInfoWithCell(info, *appointment);
    // longPress gets the section back from this tag. It is set each time the cell is handed out,
    // because a reused cell may still carry the section it had before.
    cell->setTag(indexPath.section);
    return cell;
}

double Veh_YWYY_Controller::tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    return indexPath.section == 0 ? kVehicleRowHeight : kAppointmentRowHeight;
}

QString Veh_YWYY_Controller::tableViewTitleForFooterInSection(ui::TableView *, int section)
{
    return section == 0 ? QString() : QString::fromUtf8(kAppointmentFooter);
}

void Veh_YWYY_Controller::tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section != 0)
        return;
    // The dialog is the row's whole answer; its highlight goes again.
    tableView->deselectRowAtIndexPath(indexPath, true);
    showSelectVehicleDialog();
}

void Veh_YWYY_Controller::showSelectVehicleDialog()
{
    const std::vector<CL_Info> vehicles = NetSysUserVeh::instance()->vehicles();
    QStringList rows;
    for (const CL_Info &vehicle : vehicles)
        rows << plateText(vehicle.HPHM);
    // An open dialog does not keep the screen alive. It does keep its own vehicles and rows, so
    // the picked row refers to the list as it was shown, even if the account's vehicles change
    // meanwhile.
    std::weak_ptr<Veh_YWYY_Controller> weak = self();
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("选择车辆"), rows, [weak, vehicles, rows](const ui::IndexPath &indexPath) {
            auto screen = weak.lock();
            // A pick during a running call must change nothing: row 0 would name one vehicle above
            // the appointments of another, and a later cancellation would take its FZJG from the
            // wrong one. The row check protects the index into vehicles.
            if (!screen || screen->m_callGuard.running() || indexPath.row < 0
                || indexPath.row >= static_cast<int>(vehicles.size()))
                return;
            screen->_sel_cl_info = vehicles[static_cast<std::size_t>(indexPath.row)];
            screen->_sel_cl_cell_title = rows.at(indexPath.row);
            screen->querAndLoad_YWYY();
            // Row 0 shows the new vehicle while the list is still that of the last query.
            screen->tableView()->reloadData();
        });
    dialog->show();
}

void Veh_YWYY_Controller::querAndLoad_YWYY()
{
    const CL_Info vehicle = _sel_cl_info;
    // This strong pointer is captured by the closing step, so the screen exists until the answer
    // has been applied. The parser is shared by both steps: the first fills it, the second copies
    // it into the screen.
    auto screen = self();
    auto api = std::make_shared<VehBizAPI>();
    auto parser = std::make_shared<Veh_YWYY_InfoParser>();
    runGuardedAsyncThenMain(
        screen, &Veh_YWYY_Controller::m_callGuard,
        [api, parser, vehicle] { *parser = api->queryVehAppointments(vehicle); },
        [screen, api, parser] {
            // Replaced after a failure too, so that the previous vehicle's appointments do not
            // stay under the new vehicle's plate.
            screen->_veh_ywyy_parser = *parser;
            screen->tableView()->reloadData();
            // The failure is tested first, because a failed query also leaves the list empty and
            // would otherwise be reported as having no appointments.
            if (!api->_success)
                ui::Notice::showMessage(screen->view(), text(api->error));
            else if (screen->_veh_ywyy_parser.vc_info.empty())
                ui::Notice::showMessage(screen->view(), QStringLiteral("暂时没有预约信息"));
        });
}

void Veh_YWYY_Controller::bindInfoWithCell(YWYY_Info_Cell *cell, const Veh_YWYY_InfoNode &info)
{
    if (cell == nullptr)
        return;
    if (cell->HPZL)
        cell->HPZL->setText(text(info.C_HPZL));
    if (cell->HPHM)
        cell->HPHM->setText(plateText(info.HPHM));
    if (cell->BLDD)
        cell->BLDD->setText(text(info.C_YWBLDD));
    if (cell->YYCC)
        cell->YYCC->setText(text(info.C_YYCC));
}

void Veh_YWYY_Controller::longPress(ui::GestureRecognizer *recognizer)
{
    const std::optional<RowPress> press = beganRowPress(tableView(), recognizer);
    if (!press)
        return;
    _sel_section = press->tag;
    const Veh_YWYY_InfoNode *appointment = appointmentInSection(_sel_section);
    if (appointment == nullptr) {
        // The vehicle row, no row, or a row of a list that is no longer shown.
        _sel_section = 0;
        return;
    }
    // A copy, not the pointer: a query that finishes while the menu is open replaces the list the
    // pointer leads into.
    m_pressedAppointment = *appointment;
    showRowMenu(
        tableView(), press->cell, press->point, QString::fromUtf8(kCancelAppointmentItem), "item_DeleteAction:");
}

void Veh_YWYY_Controller::item_DeleteAction(ui::Responder *)
{
    const int section = _sel_section;
    // Only the appointment pressed, while the list still shows it where it was pressed.
    const Veh_YWYY_InfoNode *shown = appointmentInSection(section);
    // A section number alone is not enough. If section 2 was pressed and the list has since been
    // replaced, section 2 may hold another appointment, and the comparison keeps that one from
    // being cancelled.
    if (m_callGuard.running() || shown == nullptr || *shown != m_pressedAppointment)
        return;
    // Copied because the call outlasts this method, while shown points into a list that can
    // change.
    const Veh_YWYY_InfoNode appointment = *shown;
    // The authority comes from the chosen vehicle, not from the appointment, so it relies on the
    // list belonging to that vehicle.
    const std::string authority = _sel_cl_info.FZJG;
    auto screen = self();
    auto api = std::make_shared<VehBizAPI>();
    runGuardedAsyncThenMain(
        screen, &Veh_YWYY_Controller::m_callGuard,
        [api, appointment, authority] { api->cancelAppointment(appointment, authority); },
        [screen, api, section, appointment] {
            if (!api->_success) {
                EXAPI::MessageBox(text(api->error));
                // The list stays as it is, so the appointment can be pressed again.
                return;
            }
            // The entry goes before the reload, so that the table counts its sections from the
            // shortened list.
            removeEntryInSection(screen->_veh_ywyy_parser.vc_info, section, appointment);
            ui::Notice::showMessage(screen->view(), QStringLiteral("解除预约成功"));
            screen->tableView()->reloadData();
        });
}
