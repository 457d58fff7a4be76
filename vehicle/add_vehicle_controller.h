#pragma once
// Binding a further vehicle to the account.

#include <QStringList>

#include <vector>

#include "app/kit/select_dialog_controller.h"
#include "platform/controllers/view_controller.h"
#include "platform/views/text_field.h"
#include "service/hpzl_node.h"
#include "service/vehicle_info_api.h"

// The user picks the plate type from the code tables ("请选车辆种类") and types the plate without
// the province character and the last six characters of the engine number; the binding checks
// them against the service's record. The screen makes no checks of its own. The binding is
// synchronous on the main thread: success shows "绑定成功" and goes back, a failure shows the
// binding's error text and keeps the input.
class AddVehicleController : public ui::ViewController,
                             public SelectDialogControllerDelegate,
                             public ui::TextFieldDelegate
{
public:
    AddVehicleController();

    // Outlets, filled by the scene. HPZL_NAME only shows the chosen plate type's name.
    ui::TextField *HPHM = nullptr;
    ui::TextField *FDJH = nullptr;
    ui::TextField *HPZL_NAME = nullptr;

    // Loads the plate types and becomes the delegate of HPHM and FDJH.
    void viewDidLoad() override;

    // The plate-type control: opens the pick dialog of the plate types.
    void SelectHPZL(ui::Responder *sender);
    // Takes the chosen plate type.
    void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // The confirm control: binds the vehicle.
    void Done(ui::Responder *sender);
    // Ends editing of the field.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    const QStringList &plateTypeNames() const { return _nsAry_hpzl; }
    const HPZL_Node &selectedPlateType() const { return _sel_node; }

private:
    VehicleInfo_API _api;
    std::vector<HPZL_Node> _vc_hpzl;
    QStringList _nsAry_hpzl;
    HPZL_Node _sel_node;
};
