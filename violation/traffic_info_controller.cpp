/*
 * Shows a city row followed by the news of the chosen city. Tapping the city row opens a picker,
 * whose handler stores the name and code and starts a background load; the completion replaces the
 * parsed answer and reloads the table. The table methods work from that stored answer and the
 * chosen name, so a change to either needs a reload to become visible. The load guard is shared by
 * the tap, the pick and the load, which keeps a second load from starting while one runs.
 */
#include "violation/traffic_info_controller.h"

#include <QStringList>

#include <vector>

#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/kit/select_dialog_controller.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/views/label.h"
#include "service/settings.h"
#include "violation/api/traffic_info_api.h"
#include "violation/scenes/violation_scene_ids.h"
#include "violation/traffic_cell.h"

namespace {

const double kCityRowHeight = 40.0;
const double kNewsRowHeight = 120.0;

} // namespace

TrafficInfoController::TrafficInfoController() = default;

// The cast gives null if the storyboard yields no controller or one of another class, so callers
// must check the result.
std::shared_ptr<TrafficInfoController> TrafficInfoController::create()
{
    return std::dynamic_pointer_cast<TrafficInfoController>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(violation::scenes::kTrafficInfo));
}

void TrafficInfoController::showSelectFZJG()
{
    // The handler captures this same list, so a picked row index refers to the entry whose name
    // was shown at that position.
    const std::vector<Settings::CodeName> cities = Settings::current().cityCodeTable();
    QStringList names;
    for (const Settings::CodeName &city : cities)
        names << QString::fromStdString(city.name);
    // A weak pointer keeps the dialog's handler from holding the screen alive; a pick made after
    // the screen is gone does nothing.
    std::weak_ptr<TrafficInfoController> weak = std::static_pointer_cast<TrafficInfoController>(shared_from_this());
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("请选择所在城市"), names, [weak, cities](const ui::IndexPath &indexPath) {
            auto self = weak.lock();
            // Drops the pick before anything is changed, so name and code stay a matching pair.
            // With 5 cities, rows 0 to 4 pass and row 5 is ignored.
            if (!self || self->m_loadGuard.running() || indexPath.row < 0
                || indexPath.row >= static_cast<int>(cities.size()))
                return;
            // Both fields come from the same entry and must be set before QueryInfo, which copies
            // the code at once.
            self->_sel_fzjg_name = cities[static_cast<std::size_t>(indexPath.row)].name;
            self->_sel_fzjg = cities[static_cast<std::size_t>(indexPath.row)].code;
            self->QueryInfo();
            // The city row shows the new city while the news are still those of the last load.
            self->tableView()->reloadData();
        });
    dialog->show();
}

void TrafficInfoController::QueryInfo()
{
    // The worker uses this copy and never reads the member, which belongs to the main thread.
    const std::string fzjg = _sel_fzjg;
    // The completion holds a strong pointer, so the screen lives until the answer has been
    // handled.
    auto self = std::static_pointer_cast<TrafficInfoController>(shared_from_this());
    auto api = std::make_shared<TrafficInfoAPI>();
    // Shared by both steps: the worker writes the answer and the completion reads it afterwards.
    auto result = std::make_shared<TrafficInfoParser>();
    runGuardedAsyncThenMain(
        self, &TrafficInfoController::m_loadGuard, [api, fzjg, result] { *result = api->queryTrafficInfo(fzjg); },
        [self, api, result] {
            // Replaced after a failure too, and reloaded directly after, because the section count
            // comes from this list.
            self->_traffic_info_parser = *result;
            self->tableView()->reloadData();
            // Failure is tested first, so that an empty list after a failed load isn't reported as
            // a city without news.
            if (!api->_success)
                ui::Notice::showMessage(self->view(), failureText(api->error, service::kQueryDataFailure));
            else if (self->_traffic_info_parser.vc_info.empty())
                ui::Notice::showMessage(self->view(), QStringLiteral("暂无该地区交通信息"));
        });
}

// One section for the city row plus one per news item: 3 items give 4 sections, and an empty
// answer leaves just the city row.
int TrafficInfoController::numberOfSectionsInTableView(ui::TableView *)
{
    return 1 + static_cast<int>(_traffic_info_parser.vc_info.size());
}

int TrafficInfoController::tableViewNumberOfRowsInSection(ui::TableView *, int)
{
    return 1;
}

ui::TableViewCell *TrafficInfoController::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(violation::scenes::kCityCell, indexPath);
        // Without a chosen city the prototype's prompt is left in place.
        if (!_sel_fzjg_name.empty())
            cell->textLabel()->setText(QString::fromStdString(_sel_fzjg_name));
        return cell;
    }
    ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(Traffic_Cell::kReuseIdentifier, indexPath);
    // Section 0 is the city row, so section 1 shows item 0 and section 3 shows item 2.
    const auto index = static_cast<std::size_t>(indexPath.section - 1);
    auto *news = dynamic_cast<Traffic_Cell *>(cell);
    // Guards against a cell of another class and a section beyond the current list; the cell is
    // then returned without new text.
    if (news && index < _traffic_info_parser.vc_info.size()) {
        const TrafficInfoNode &item = _traffic_info_parser.vc_info[index];
        if (news->FBSJ)
            news->FBSJ->setText(QString::fromStdString(item.FBSJ));
        if (news->XXNR)
            news->XXNR->setText(QString::fromStdString(item.XXNR));
    }
    return cell;
}

double TrafficInfoController::tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    return indexPath.section == 0 ? kCityRowHeight : kNewsRowHeight;
}

void TrafficInfoController::tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section != 0)
        return;
    // The row's highlight goes again; the picker is the row's whole answer.
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Checked after the deselection, so the highlight also goes when a running load blocks the
    // picker.
    if (m_loadGuard.running())
        return;
    showSelectFZJG();
}
