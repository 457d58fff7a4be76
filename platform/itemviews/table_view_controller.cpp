/*
 * Creates a table as the controller's view, makes itself the table's data source, delegate and
 * scroll delegate, and answers the table's questions from the static sections that the table
 * itself holds. The first appearance calls reloadData, which leads back into the count, title,
 * height and cell methods here. A table without static sections gets a section count of zero, so a
 * screen with dynamic rows overrides these methods.
 */
#include "platform/itemviews/table_view_controller.h"

#include "platform/itemviews/table_view_cell.h"
#include "platform/views/layout_metrics.h"

namespace ui {

TableViewController::TableViewController(TableViewStyle style) : m_style(style) { }

TableViewController::~TableViewController() = default;

View *TableViewController::createView()
{
    auto *table = new TableView(m_style);
    table->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight - metrics::kNavigationBarHeight));
    // The table stores plain pointers to this controller, so it must not query them once the
    // controller is gone.
    table->setDataSource(this);
    table->setDelegate(this);
    table->setScrollDelegate(this);
    return table;
}

TableView *TableViewController::tableView()
{
    // The cast is unchecked: an override of createView must still return a TableView.
    return static_cast<TableView *>(view());
}

void TableViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Later appearances do not reload, so the selection and the cells survive; a screen whose data
    // changed meanwhile has to call reloadData itself.
    if (!m_appeared) {
        m_appeared = true;
        tableView()->reloadData();
    }
}

int TableViewController::numberOfSectionsInTableView(TableView *table)
{
    return static_cast<int>(table->staticSections().size());
}

int TableViewController::tableViewNumberOfRowsInSection(TableView *table, int section)
{
    const auto &sections = table->staticSections();
    return section >= 0 && section < static_cast<int>(sections.size())
        ? static_cast<int>(sections[section].cells.size())
        : 0;
}

namespace {

// Shared by the cell and height methods, so both apply the same bounds; an index outside the
// sections or rows gives null.
TableViewCell *staticCell(TableView *table, const IndexPath &indexPath)
{
    const auto &sections = table->staticSections();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections.size())) {
        return nullptr;
    }
    const auto &cells = sections[indexPath.section].cells;
    return indexPath.row >= 0 && indexPath.row < static_cast<int>(cells.size()) ? cells[indexPath.row] : nullptr;
}

} // namespace

TableViewCell *TableViewController::tableViewCellForRowAtIndexPath(TableView *table, const IndexPath &indexPath)
{
    return staticCell(table, indexPath);
}

QString TableViewController::tableViewTitleForHeaderInSection(TableView *table, int section)
{
    const auto &sections = table->staticSections();
    return section >= 0 && section < static_cast<int>(sections.size()) ? sections[section].headerTitle : QString();
}

QString TableViewController::tableViewTitleForFooterInSection(TableView *table, int section)
{
    const auto &sections = table->staticSections();
    return section >= 0 && section < static_cast<int>(sections.size()) ? sections[section].footerTitle : QString();
}

double TableViewController::tableViewHeightForRowAtIndexPath(TableView *table, const IndexPath &indexPath)
{
    if (const TableViewCell *cell = staticCell(table, indexPath)) {
        // Zero means the cell has no height of its own: a preferred height of 60 gives 60, while 0
        // falls through to rowHeight(), 44 by default.
        if (cell->preferredHeight() > 0) {
            return cell->preferredHeight();
        }
    }
    return table->rowHeight();
}

} // namespace ui
