#pragma once
// My vehicles: the vehicles bound to the account, the way to each one's record and to binding a
// further one, and unbinding by a long press.

#include <vector>

#include "platform/itemviews/table_view_controller.h"
#include "platform/views/gesture_recognizer.h"
#include "service/cl_info.h"
#include "service/vehicle_info_api.h"

// One row per vehicle of the current-user holder's list, which the screen shows in place and
// reloads (synchronously, on the main thread) each time it comes on screen and after an
// unbinding; before the first appearance the table has no rows. A failed reload leaves the
// holder's list as it was. A tap opens the vehicle's record; a press of 1.0 second on a row offers
// "删除", which unbinds that vehicle.
class WDCL_Controller : public ui::TableViewController, public ui::GestureRecognizerDelegate
{
public:
    WDCL_Controller();

    // Attaches the long press.
    void viewDidLoad() override;
    // Reloads the vehicles and the table.
    void viewWillAppear(bool animated) override;
    // The record screen gets the tapped vehicle's plate, plate type and authority.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // Keeps the tapped row and opens the vehicle's record.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // The long press: once it has begun on a row of a vehicle still in the list, keeps the row,
    // makes it first responder and shows the menu "删除". Elsewhere nothing.
    void longPress(ui::GestureRecognizer *recognizer);
    // The menu item: unbinds the vehicle of the kept row, as long as the row still holds the
    // vehicle pressed; "解除绑定成功" and the list reloaded, or "解除绑定失败" and the list as it was.
    void item_DeleteAction(ui::Responder *sender);
    bool canBecomeFirstResponder() const override { return true; }

    // The row tapped or long-pressed last.
    int selectedRow() const { return m_sel_row; }

private:
    void reloadVehicles();
    // The vehicle of the holder's list at `row`, or null outside the list.
    const CL_Info *vehicleAt(int row) const;

    // The holder's list, read in place once the screen has appeared.
    std::vector<CL_Info> *m_cl_infos = nullptr;
    int m_sel_row = 0;
    // The vehicle the last long press was on, so that a menu choice made after the list changed
    // unbinds nothing else.
    CL_Info m_pressed;
    VehicleInfo_API m_api;
};
