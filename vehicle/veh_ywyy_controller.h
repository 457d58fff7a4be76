#pragma once
// The appointments made for one of the user's bound vehicles, with cancelling by a long press.

#include <QString>

#include <memory>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/gesture_recognizer.h"
#include "service/cl_info.h"
#include "vehicle/api/veh_ywyy_info_parser.h"

class YWYY_Info_Cell;

// Section 0 is the row of the chosen vehicle ("请选择车辆" until one is chosen), which opens the
// vehicle dialog; each further section is one appointment of the last query in a YWYY_Info_Cell,
// with the footer "---长按解除预约---". Holding an appointment for a second offers
// "解除该预约信息", which cancels it without asking. Each call has its own API object; a pick or a
// cancel while a call runs is ignored.
class Veh_YWYY_Controller : public ui::TableViewController, public ui::GestureRecognizerDelegate
{
public:
    Veh_YWYY_Controller();

    // A new list of "Storyboard2" ("sbid_veh_YWYY"), or null when the scene is missing.
    static std::shared_ptr<Veh_YWYY_Controller> create();

    // Titles the vehicle row "请选择车辆" and adds the long-press recogniser to the table.
    void viewDidLoad() override;

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // 40 for the vehicle row, 130 for an appointment.
    double tableViewHeightForRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    QString tableViewTitleForFooterInSection(ui::TableView *tableView, int section) override;
    // The vehicle row opens the vehicle dialog; appointments do nothing.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // The dialog "选择车辆" of the bound vehicles as they are now ("岵" and the plate number); a pick
    // makes the vehicle the chosen one, shown at once in row 0, and queries its appointments.
    void showSelectVehicleDialog();
    // Queries the appointments of the chosen vehicle; the answer replaces the list ("暂时没有预约信息"
    // when it is empty, the error and an empty list after a failure).
    void querAndLoad_YWYY();
    // Fills the cell's labels from the appointment.
    void bindInfoWithCell(YWYY_Info_Cell *cell, const Veh_YWYY_InfoNode &info);

    // Once a press on an appointment has lasted a second: makes its cell first responder and shows
    // the menu at the press point. A press elsewhere does nothing.
    void longPress(ui::GestureRecognizer *recognizer);
    // Cancels the appointment pressed last, when the list still shows it where it was pressed;
    // success takes it out of the list and shows "解除预约成功", a failure shows the error.
    void item_DeleteAction(ui::Responder *sender);

    const QString &vehicleRowTitle() const { return _sel_cl_cell_title; }
    const CL_Info &selectedVehicle() const { return _sel_cl_info; }
    const std::vector<Veh_YWYY_InfoNode> &appointments() const { return _veh_ywyy_parser.vc_info; }
    int selectedSection() const { return _sel_section; }

    static constexpr double kMinimumPressDuration = 1.0;

private:
    std::shared_ptr<Veh_YWYY_Controller> self();
    // The appointment shown in section `section`, or null outside the list.
    const Veh_YWYY_InfoNode *appointmentInSection(int section) const;

    QString _sel_cl_cell_title;
    CL_Info _sel_cl_info;
    Veh_YWYY_InfoParser _veh_ywyy_parser;
    int _sel_section = 0;
    // The appointment the last long press was on.
    Veh_YWYY_InfoNode m_pressedAppointment;
    ActionGuard m_callGuard;
};
