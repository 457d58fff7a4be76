/*
 * Lists the bound vehicles straight from the holder's vector, so a refresh of that vector and a
 * table reload belong together. Rows are turned into vehicles through one bounds-checked lookup,
 * repeated at every step because the list can change between a tap or press and its result. A tap
 * stores the row and starts the segue, which reads the row back to fill the record screen. A long
 * press stores the row and a copy of the vehicle, and the menu action compares the two before
 * unbinding.
 */
#include "vehicle/wdcl_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "app/kit/row_menu.h"
#include "platform/controllers/segue.h"
#include "platform/itemviews/table_view.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_info_cell.h"
#include "vehicle/vehicle_texts.h"

namespace {

constexpr char kDeleteAction[] = "item_DeleteAction:";
constexpr double kLongPressSeconds = 1.0;

} // namespace

WDCL_Controller::WDCL_Controller() = default;

void WDCL_Controller::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    // The gesture handler holds the controller weakly, so the handler does not keep it alive and
    // does nothing once it is gone.
    std::weak_ptr<WDCL_Controller> weak = std::static_pointer_cast<WDCL_Controller>(shared_from_this());
    addRowLongPress(tableView(), kLongPressSeconds, this, [weak](ui::GestureRecognizer *recognizer) {
        if (auto self = weak.lock())
            self->longPress(recognizer);
    });
    registerAction(kDeleteAction, [this](ui::Responder *sender) { item_DeleteAction(sender); });
}

void WDCL_Controller::viewWillAppear(bool animated)
{
    ui::TableViewController::viewWillAppear(animated);
    reloadVehicles();
}

void WDCL_Controller::reloadVehicles()
{
    // Keeps the address of the holder's vector, not a copy; the row count and the cells read it
    // live, so the table is reloaded right after the refresh.
    m_cl_infos = &NetSysUserVeh::instance()->refreshVehicles();
    tableView()->reloadData();
}

const CL_Info *WDCL_Controller::vehicleAt(int row) const
{
    // The negative test comes before the cast, which would turn -1 into a huge index. With three
    // vehicles, rows 0 to 2 give a pointer and row 3 gives null.
    if (!m_cl_infos || row < 0 || static_cast<std::size_t>(row) >= m_cl_infos->size())
        return nullptr;
    return &(*m_cl_infos)[static_cast<std::size_t>(row)];
}

int WDCL_Controller::numberOfSectionsInTableView(ui::TableView *)
{
    return 1;
}

int WDCL_Controller::tableViewNumberOfRowsInSection(ui::TableView *, int)
{
    return m_cl_infos ? static_cast<int>(m_cl_infos->size()) : 0;
}

ui::TableViewCell *WDCL_Controller::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    ui::TableViewCell *cell
        = tableView->dequeueReusableCellWithIdentifier(VehicleInfo_Cell::kReuseIdentifier, indexPath);
    // Set on reused cells too, and before the early return, since longPress takes a tag as the row
    // index.
    cell->setTag(indexPath.row);
    auto *row = dynamic_cast<VehicleInfo_Cell *>(cell);
    const CL_Info *bound = vehicleAt(indexPath.row);
    if (!row || !bound)
        return cell;
    row->HPHM->setText(vehicle::plateText(bound->HPHM));
    row->FZJG->setText(ui::text::fromUtf8(bound->FZJG));
    row->C_HPZL->setText(ui::text::fromUtf8(bound->C_HPZL));
    row->GXSJ->setText(ui::text::fromUtf8(bound->GXSJ));
    return cell;
}

void WDCL_Controller::tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    if (!vehicleAt(indexPath.row))
        return;
    // Must be stored before the segue starts, because prepareForSegue finds the vehicle through
    // it.
    m_sel_row = indexPath.row;
    performSegueWithIdentifier(vehicle::scenes::kMyVehiclesToRecord, this);
}

void WDCL_Controller::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    if (!ui::text::equalsIgnoringCase(segue.identifier(), std::string(vehicle::scenes::kMyVehiclesToRecord)))
        return;
    const CL_Info *chosen = vehicleAt(m_sel_row);
    auto record = segue.destinationAs<VehicleController>();
    if (chosen && record)
        record->loadVechicleInfoWithHPHM(chosen->HPHM, chosen->HPZL, chosen->FZJG);
}

void WDCL_Controller::longPress(ui::GestureRecognizer *recognizer)
{
    const std::optional<RowPress> pressed = beganRowPress(tableView(), recognizer);
    // A row the holder's list no longer has (it changed under the table) is left alone.
    const CL_Info *bound = pressed && pressed->cell ? vehicleAt(pressed->tag) : nullptr;
    // A vehicle was found only if the press has a value and a cell, so both can be used below
    // without another test.
    if (!bound)
        return;
    m_sel_row = pressed->tag;
    m_pressed = *bound;
    showRowMenu(tableView(), pressed->cell, pressed->point, QStringLiteral("删除"), kDeleteAction);
}

void WDCL_Controller::item_DeleteAction(ui::Responder *)
{
    const CL_Info *current = vehicleAt(m_sel_row);
    if (!current || !(*current == m_pressed))
        return;
    // A copy, because `current` points into the holder's vector, whose elements a refresh may
    // replace.
    const CL_Info chosen = *current;
    if (!m_api.unbindVehicle(chosen.YHDH, chosen.SXH, chosen.FZJG)) {
        EXAPI::MessageBox(QStringLiteral("解除绑定失败"));
        return;
    }
    EXAPI::MessageBox(QStringLiteral("解除绑定成功"));
    reloadVehicles();
}
