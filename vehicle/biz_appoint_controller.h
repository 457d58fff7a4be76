#pragma once
// The booking of an appointment at a service hall for one vehicle bound to the account.

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

#include "app/kit/action_guard.h"
#include "licence/api/drv_lic_bldd_parser.h"
#include "licence/api/drv_lic_yycc_parser.h"
#include "platform/itemviews/table_view_controller.h"
#include "service/vehicle_info_node.h"

namespace ui {
class Button;
class GestureRecognizer;
class TableViewCell;
} // namespace ui

// A static table: the place cell, the time-slot cell and the submit control. A tap on a cell
// queries the places of the vehicle's issuing authority (or the time slots of the picked place)
// and offers them in a pick dialog; submitting books the picked slot for the vehicle's owner.
// Every action has its own API object; a repeat of an action while its call runs is ignored.
// Picking another place keeps the slot picked before.
class BizAppointController : public ui::TableViewController
{
public:
    BizAppointController();

    // A new booking screen of "Storyboard2" ("sbid_ywyy_viewController"), or null when the scene
    // is missing.
    static std::shared_ptr<BizAppointController> create();

    // Loads the view, keeps a copy of the vehicle's full record and titles the screen "车辆业务预约";
    // called before the screen is pushed.
    void loadInfoWithVehicle(VehicleInfoNode record);

    // Gives the two cells their tap recognisers.
    void viewDidLoad() override;

    // The place cell's tap: queries the places and offers them; a failed query shows its error.
    void select_bldd_press(ui::GestureRecognizer *recognizer);
    // The slot cell's tap: without a picked place shows "请选择业务办理地点"; otherwise queries the
    // place's time slots and offers every one of them.
    void select_yycc_press(ui::GestureRecognizer *recognizer);
    // The pick dialogs, titled "": one three-line row per place, one row per slot (full ones
    // too). A pick sets the picked record and the cell's text to the row's text.
    void show_select_bldd(DrvLic_BLDDParser parser);
    void show_select_yycc(DrvLic_YYCCParser parser);
    // Without a place or a slot shows "请完整填写预约信息!"; otherwise books: "提交成功" on success,
    // the error as a brief notice on a failure; the screen stays either way.
    void submitAction(ui::Button *sender);

    const VehicleInfoNode &vehicleInfo() const { return _cur_vehicleInfo; }
    const std::string &businessLine() const { return _lx; }
    const DrvLic_BLDDNode &selectedPlace() const { return _sel_bldd; }
    const DrvLic_YYCCNode &selectedSlot() const { return _sel_yycc; }

    // Outlets filled by the scene.
    ui::TableViewCell *select_bldd_Cell = nullptr;
    ui::TableViewCell *select_yycc_Cell = nullptr;

private:
    std::shared_ptr<BizAppointController> self();
    // Shows the pick dialog, titled "", of `rows`; a chosen row r calls `picked` with the screen
    // and r while the screen lives.
    void showPickDialog(const QStringList &rows, std::function<void(BizAppointController &, int)> picked);

    VehicleInfoNode _cur_vehicleInfo;
    std::string _lx;
    DrvLic_BLDDNode _sel_bldd;
    DrvLic_YYCCNode _sel_yycc;
    ActionGuard m_placeGuard;
    ActionGuard m_slotGuard;
    ActionGuard m_submitGuard;
};
