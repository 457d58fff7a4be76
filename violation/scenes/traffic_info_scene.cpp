// The news screen: the city row, then one card-like row per news item.

#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/navigation_item.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "violation/scenes/violation_scene_builders.h"
#include "violation/scenes/violation_scene_ids.h"
#include "violation/traffic_cell.h"
#include "violation/traffic_info_controller.h"

namespace violation::scenes {

namespace {

// The controller replaces the prompt only once a city name is set, so the text given here stays
// until then.
ui::TableViewCell *makeCityCell()
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, kCityCell);
    // Shown until the first pick.
    cell->textLabel()->setText(QStringLiteral("请选择所在城市"));
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    return cell;
}

// Makes a news row and fills both label outlets, which are null after construction. The labels
// must fit the controller's news row height of 120: the lower one ends at 28 + 86 = 114.
ui::TableViewCell *makeNewsCell()
{
    auto *cell = new Traffic_Cell();
    cell->FBSJ = app::scenes::addLabel(
        cell->contentView(), QRectF(15, 6, 290, 20), QString(), 13, app::scenes::kHintText, Qt::AlignLeft);
    cell->XXNR
        = app::scenes::addLabel(cell->contentView(), QRectF(15, 28, 290, 86), QString(), 15, Qt::black, Qt::AlignLeft);
    // Limits the text to four lines, as the row height is fixed and doesn't grow with the news.
    cell->XXNR->setNumberOfLines(4);
    return cell;
}

void buildTrafficInfo(TrafficInfoController &screen)
{
    screen.navigationItem().setTitle(QStringLiteral("交通路况"));
    ui::TableView *table = screen.tableView();
    // Both identifiers must be the ones the controller dequeues with. The news prototype must also
    // yield a Traffic_Cell, since the controller casts to that class before it fills the labels.
    table->registerPrototype(kCityCell, makeCityCell);
    table->registerPrototype(Traffic_Cell::kReuseIdentifier, makeNewsCell);
}

} // namespace

void registerTrafficInfoScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2)
        .registerScene<TrafficInfoController>(kTrafficInfo, buildTrafficInfo);
}

} // namespace violation::scenes
