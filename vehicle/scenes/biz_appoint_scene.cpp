// The vehicle appointment booking: the place cell, the time-slot cell and the submit button.

#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "vehicle/biz_appoint_controller.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"

namespace vehicle::scenes {

namespace {

// A tappable row showing the picked value, `lines` lines high in a font of `fontSize`, with its
// design text.
ui::TableViewCell *pickCell(const QString &designText, int lines, double fontSize)
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    cell->textLabel()->setText(designText);
    cell->textLabel()->setFont(ui::systemFont(fontSize));
    cell->textLabel()->setNumberOfLines(lines);
    cell->setPreferredHeight(lines > 1 ? 12.0 + 22.0 * lines : 44.0);
    return cell;
}

void buildBizAppoint(BizAppointController &c)
{
    using app::scenes::action;
    c.select_bldd_Cell = pickCell(QStringLiteral("请选择业务办理地点"), 3, 15);
    // A slot's date, name and counts fit one line in the smaller font (two lines for longer
    // counts), so the counts are not broken apart.
    c.select_yycc_Cell = pickCell(QStringLiteral("请选择预约场次"), 2, 13);
    c.tableView()->setStaticSections({
        {{c.select_bldd_Cell}, QStringLiteral("办理地点"), QString()},
        {{c.select_yycc_Cell}, QStringLiteral("预约场次"), QString()},
        {{app::scenes::form::buttonCell(
             QStringLiteral("提交预约"), true, action(c, &BizAppointController::submitAction))},
            QString(), QString()},
    });
}

} // namespace

void registerBizAppointScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2).registerScene<BizAppointController>(kBizAppoint, buildBizAppoint);
}

} // namespace vehicle::scenes
