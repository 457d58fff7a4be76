/*
 * Binds a vehicle from a plate type picked in a dialog and two typed texts. The plate types are
 * read when the view loads, and their names are kept in the same order for the dialog, so a picked
 * row leads back to its node. That node waits in _sel_node until Done sends it with the texts.
 */
#include "vehicle/add_vehicle_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/runtime/text.h"
#include "service/code_table_db.h"

AddVehicleController::AddVehicleController() = default;

void AddVehicleController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    _vc_hpzl = CodeTableDB::instance()->plateTypes();
    _nsAry_hpzl.clear();
    for (const HPZL_Node &type : _vc_hpzl)
        _nsAry_hpzl << ui::text::fromUtf8(type.hpzl_name);
    HPHM->setDelegate(this);
    FDJH->setDelegate(this);
}

void AddVehicleController::SelectHPZL(ui::Responder *)
{
    auto self = std::static_pointer_cast<AddVehicleController>(shared_from_this());
    auto dialog = std::make_shared<SelectDialogController>(QStringLiteral("请选车辆种类"), _nsAry_hpzl, self);
    dialog->show();
}

void AddVehicleController::tableAlertDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // The row indexes the loaded types, so one outside them leaves the earlier choice as it was.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= _vc_hpzl.size())
        return;
    _sel_node = _vc_hpzl[static_cast<std::size_t>(indexPath.row)];
    HPZL_NAME->setText(ui::text::fromUtf8(_sel_node.hpzl_name));
}

void AddVehicleController::Done(ui::Responder *)
{
    // A refusal shows the text in _api.error and keeps the screen open with its input.
    if (!_api.bindVehicle(_sel_node.hpzl_value, ui::text::toUtf8(HPHM->text()), ui::text::toUtf8(FDJH->text()))) {
        EXAPI::MessageBox(ui::text::fromUtf8(_api.error));
        return;
    }
    EXAPI::MessageBox(QStringLiteral("绑定成功"));
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

bool AddVehicleController::textFieldShouldReturn(ui::TextField *textField)
{
    textField->resignFirstResponder();
    return true;
}
