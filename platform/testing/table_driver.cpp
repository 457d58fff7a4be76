/*
 * Drives table and collection views by clicking where a row or item lies, after scrolling it into
 * view. A tap checks that there is a cell at the path, takes its rectangle in content coordinates,
 * scrolls if needed and subtracts the offset to get the point. The click is sent to the scrolling
 * view, not to the cell. Reading texts goes through the cells and calls no scrolling.
 */
#include "platform/testing/table_driver.h"

#include <algorithm>

#include "platform/itemviews/collection_view.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/testing/drivers.h"
#include "platform/views/label.h"

namespace ui::testing {
namespace {

// Scrolls so that `rect` (content coordinates) is inside the visible area; returns the point of
// the rect's left middle (8 points in), or its centre, in the scroll view's own coordinates.
QPointF revealAndPoint(ScrollView *scroll, const QRectF &rect, bool centre)
{
    const double visibleHeight = scroll->height();
    QPointF offset = scroll->contentOffset();
    if (rect.top() < offset.y() || rect.bottom() > offset.y() + visibleHeight) {
        // Centres the rect vertically. In a view 400 high at offset 0, a row from 600 to 644 gives
        // 600 - (400 - 44) / 2 = 422, and the click lands at y = 200. The outer max stops rows
        // near the top from giving a negative offset; the inner one aligns a rect taller than the
        // view to its top edge.
        offset.setY(std::max(0.0, rect.top() - std::max(0.0, (visibleHeight - rect.height()) / 2)));
        scroll->setContentOffset(offset);
    }
    const QPointF inContent = centre ? rect.center() : QPointF(rect.left() + 8, rect.center().y());
    // The offset is read back from the view, so the point fits where the view really stands after
    // the call.
    return inContent - scroll->contentOffset();
}

} // namespace

bool tapRow(TableView *table, const IndexPath &indexPath)
{
    if (table == nullptr || table->cellForRowAtIndexPath(indexPath) == nullptr) {
        return false;
    }
    tapAt(table, revealAndPoint(table, table->rectForRowAtIndexPath(indexPath), false));
    return true;
}

bool longPressRow(TableView *table, const IndexPath &indexPath, double seconds)
{
    if (table == nullptr || table->cellForRowAtIndexPath(indexPath) == nullptr) {
        return false;
    }
    longPress(table, revealAndPoint(table, table->rectForRowAtIndexPath(indexPath), false), seconds);
    return true;
}

std::vector<QString> rowTexts(TableView *table)
{
    std::vector<QString> texts;
    if (table == nullptr) {
        return texts;
    }
    for (int s = 0; s < table->numberOfSections(); ++s) {
        for (int r = 0; r < table->numberOfRowsInSection(s); ++r) {
            TableViewCell *cell = table->cellForRowAtIndexPath({s, r});
            // A row without a cell adds an empty string, which keeps one entry per row. With
            // sections of 2 and 3 rows, row 0 of section 1 is at index 2.
            texts.push_back(cell != nullptr ? cell->textLabel()->text() : QString());
        }
    }
    return texts;
}

bool tapItem(CollectionView *collection, int item, int section)
{
    const IndexPath path = IndexPath::forItem(item, section);
    if (collection == nullptr || collection->cellForItemAtIndexPath(path) == nullptr) {
        return false;
    }
    // Items are hit at their centre, unlike rows, which are hit 8 points from the left edge.
    tapAt(collection, revealAndPoint(collection, collection->rectForItemAtIndexPath(path), true));
    return true;
}

} // namespace ui::testing
