// The licence appointment list: the licence row and the three row prototypes of an appointment.

#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "licence/drv_license_biz_query_controller.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/font.h"
#include "platform/views/label.h"

namespace licence::scenes {

namespace {

// Built under the same identifier it is registered with in buildBizQuery; the two must stay equal
// for the cell to be reused.
ui::TableViewCell *makeLicenceCell()
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, kSelectDrvLicCell);
    // Shown until a licence is chosen.
    cell->textLabel()->setText(QStringLiteral("请选择驾驶证"));
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    return cell;
}

// The heading is the same for each appointment, so its text is fixed here together with its style.
ui::TableViewCell *makeTitleCell()
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, kDrvBizInfoTitleCell);
    cell->textLabel()->setText(QStringLiteral("驾驶证业务预约"));
    cell->textLabel()->setFont(ui::boldSystemFont(15));
    cell->textLabel()->setTextColor(app::scenes::kBrandBlue);
    return cell;
}

// Sets fonts only. Caption and value differ from row to row and are left for whoever dequeues the
// cell to fill in.
ui::TableViewCell *makeRowCell()
{
    auto *cell = new RightDetailCell(kDrvBizInfoRowCell);
    cell->textLabel()->setFont(ui::systemFont(15));
    cell->detailTextLabel()->setFont(ui::systemFont(15));
    return cell;
}

// Prepares the table for three kinds of row. The number of rows is not decided here, since
// prototypes, unlike static sections, only say how a cell is made.
void buildBizQuery(DrvLicenseBizQueryController &screen)
{
    screen.setTitle(QStringLiteral("业务预约查询"));
    ui::TableView *table = screen.tableView();
    // A whole appointment is highlighted at once.
    table->setAllowsMultipleSelection(true);
    // The identifiers are the link to the controller: a row asked for under a name not registered
    // here has no prototype to be built from.
    table->registerPrototype(kSelectDrvLicCell, makeLicenceCell);
    table->registerPrototype(kDrvBizInfoTitleCell, makeTitleCell);
    table->registerPrototype(kDrvBizInfoRowCell, makeRowCell);
}

} // namespace

// Registers the scene alone; the segue that leads to it is defined with the licence menu.
void registerBizQueryScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<DrvLicenseBizQueryController>(kBizQuery, buildBizQuery);
}

} // namespace licence::scenes
