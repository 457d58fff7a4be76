// The vehicle appointment list: the vehicle row and the appointment card.

#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/label.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/veh_ywyy_controller.h"
#include "vehicle/ywyy_info_cell.h"

namespace vehicle::scenes {

namespace {

// The cell carries the same identifier under which buildVehYWYY registers this factory. It has no
// text of its own yet, only the arrow that marks it as tappable.
ui::TableViewCell *makeVehicleCell()
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, kYWYYSelectVehicleCell);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    return cell;
}

// One line of the card: its caption, and the value label it returns.
ui::Label *cardLine(ui::TableViewCell *cell, int line, const QString &caption)
{
    const double y = 9 + 28.0 * line;
    app::scenes::addLabel(
        cell->contentView(), QRectF(15, y, 75, 28), caption, 15, app::scenes::kHintText, Qt::AlignLeft);
    return app::scenes::addLabel(cell->contentView(), QRectF(90, y, 215, 28), QString(), 15, Qt::black, Qt::AlignLeft);
}

// Keeps only the value labels; the captions never change. Each line number may be used once,
// otherwise two lines would be drawn over each other.
ui::TableViewCell *makeInfoCell()
{
    auto *cell = new YWYY_Info_Cell();
    cell->HPZL = cardLine(cell, 0, QStringLiteral("号牌种类"));
    cell->HPHM = cardLine(cell, 1, QStringLiteral("号牌号码"));
    cell->BLDD = cardLine(cell, 2, QStringLiteral("办理地点"));
    cell->YYCC = cardLine(cell, 3, QStringLiteral("预约场次"));
    return cell;
}

// Registers row factories instead of static sections, so the screen decides how many rows it
// shows.
void buildVehYWYY(Veh_YWYY_Controller &screen)
{
    screen.setTitle(QStringLiteral("业务预约查询"));
    ui::TableView *table = screen.tableView();
    table->registerPrototype(kYWYYSelectVehicleCell, makeVehicleCell);
    table->registerPrototype(YWYY_Info_Cell::kReuseIdentifier, makeInfoCell);
}

} // namespace

void registerVehYWYYScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2).registerScene<Veh_YWYY_Controller>(kVehYWYY, buildVehYWYY);
}

} // namespace vehicle::scenes
