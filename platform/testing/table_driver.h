#pragma once

#include <QString>
#include <vector>

#include "platform/itemviews/index_path.h"

namespace ui {
class CollectionView;
class TableView;
} // namespace ui

namespace ui::testing {

// Scrolls the row into view and clicks it like a user (near the row's left edge, where only the
// cell itself lies). False when the table has no such row.
bool tapRow(TableView *table, const IndexPath &indexPath);

// Presses the row (where tapRow clicks), holds for `seconds` of nominal (time-scaled) time and
// releases it. False when the table has no such row.
bool longPressRow(TableView *table, const IndexPath &indexPath, double seconds);

// The text-label texts of every row, section by section.
std::vector<QString> rowTexts(TableView *table);

// Scrolls the item into view and clicks its centre like a user. False when there is no such item.
bool tapItem(CollectionView *collection, int item, int section = 0);

} // namespace ui::testing
