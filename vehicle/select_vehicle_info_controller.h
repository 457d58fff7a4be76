#pragma once
// The vehicle selection: the user chooses one of the vehicles bound to the account and proves
// ownership by the last six characters of its engine number and the owner's identity document
// number, checked against the full record the service holds ("V010"); the next action the menu
// gave then gets a copy of that record.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"
#include "service/cl_info.h"
#include "service/vehicle_info_node.h"

class VehicleInfo_API;

namespace ui {
class Button;
class GestureRecognizer;
} // namespace ui

// A static table: the selectVehicle cell (a tap opens the pick dialog), the engine-number tail
// FDJHM, the identity document number SFZMHM and the button that goes on. The vehicles offered
// are the holder's list as it was when the screen loaded. The choice and the typed texts stay
// while the screen lives, so coming back from the business screen allows another check.
class SelectVehicleInfoController : public ui::TableViewController, public ui::TextFieldDelegate
{
public:
    // What a passed check runs, with a copy of the vehicle's full record.
    using NextAction = std::function<void(VehicleInfoNode)>;

    SelectVehicleInfoController();

    // A new selection of "Storyboard2" ("sbid_selectVehicle"), or null when the scene is missing.
    static std::shared_ptr<SelectVehicleInfoController> create();

    // The only entry: loads the view, sets the title and keeps the next action. The caller pushes
    // the screen afterwards.
    void loadWithTitle(const QString &title, NextAction nextAction);

    // Makes the screen the delegate of both text fields, copies the holder's vehicles and lets a
    // tap on the selectVehicle cell open the pick dialog.
    void viewDidLoad() override;

    // Opens the pick dialog "请选择车辆", one row "岵" + HPHM per vehicle. A pick chooses a copy of
    // the vehicle and shows its plate in black on the selectVehicle cell.
    void selectVehiclePress(ui::GestureRecognizer *sender);

    // Refuses, with a brief notice and nothing sent: no vehicle chosen "请选择一个车辆", an engine
    // number of fewer than 6 characters "发动机号码不足6位", no identity number "请输入身份证明号码".
    // Otherwise reads the chosen vehicle's full record in the background ("V010", activity notice
    // meanwhile) and, reading both fields again, refuses a failed call with its error text, an
    // engine number that is not exactly the last six characters of the record's FDJH with
    // "发动机号错误" and an identity number that is not exactly the record's SFZMHM with
    // "身份证明号码错误"; an empty field never passes. A passed check runs the next action with a
    // copy of the record. A tap while a check runs is ignored.
    void nextStepAction(ui::Button *sender);

    // Hides the keyboard of either field.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    const std::vector<CL_Info> &vehicles() const { return _vc_cl_info; }
    const CL_Info &selectedVehicle() const { return _sel_cl_info; }

    // Outlets filled by the scene.
    ui::TableViewCell *selectVehicle = nullptr;
    ui::TextField *FDJHM = nullptr;
    ui::TextField *SFZMHM = nullptr;

private:
    // The answer of one check, on the main thread.
    void finishCheck(const VehicleInfo_API &api, const VehicleInfoNode &record);

    NextAction _nextAction;
    std::vector<CL_Info> _vc_cl_info;
    CL_Info _sel_cl_info;
    ActionGuard m_checkGuard;
};
