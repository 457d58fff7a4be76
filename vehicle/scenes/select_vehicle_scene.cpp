// The vehicle selection: the chosen vehicle, the engine-number tail and the owner's identity
// number, and the button that runs the check.

#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/select_vehicle_info_controller.h"

namespace vehicle::scenes {

namespace {

void buildSelectVehicle(SelectVehicleInfoController &c)
{
    using app::scenes::action;
    using namespace app::scenes::form;
    // The screen's tap recogniser opens the pick dialog; the cell shows the design text in grey
    // until a vehicle is chosen.
    c.selectVehicle = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    c.selectVehicle->textLabel()->setText(QStringLiteral("请选择车辆"));
    c.selectVehicle->textLabel()->setFont(ui::systemFont(15));
    c.selectVehicle->textLabel()->setTextColor(app::scenes::kHintText);
    c.selectVehicle->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    c.tableView()->setStaticSections({
        {{c.selectVehicle}, QStringLiteral("办理业务的车辆"), QString()},
        {{fieldCell(QStringLiteral("发动机号"), QStringLiteral("发动机号码后6位"), c.FDJHM, &c),
             fieldCell(QStringLiteral("身份证号"), QStringLiteral("车辆所有人身份证明号码"), c.SFZMHM, &c)},
            QStringLiteral("车主身份核对"), QStringLiteral("发动机号码请填写最后6位")},
        {{buttonCell(QStringLiteral("下一步"), true, action(c, &SelectVehicleInfoController::nextStepAction))},
            QString(), QString()},
    });
}

} // namespace

void registerSelectVehicleScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2)
        .registerScene<SelectVehicleInfoController>(kSelectVehicle, buildSelectVehicle);
}

} // namespace vehicle::scenes
