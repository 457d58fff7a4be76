#pragma once
// The edit menu of a table row held down: the lists that delete or cancel an entry by a long press.

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class GestureRecognizer;
class GestureRecognizerDelegate;
class TableView;
class TableViewCell;
} // namespace ui

// Adds to `table` a long-press recogniser of `seconds` with `delegate`, whose every state change
// calls `handler`.
void addRowLongPress(ui::TableView *table, double seconds, ui::GestureRecognizerDelegate *delegate,
    std::function<void(ui::GestureRecognizer *)> handler);

// A long press on a table that has just begun: the cell of the row under it (null outside the
// rows), that cell's tag (0 without a cell) and the press point in the table's content.
struct RowPress
{
    ui::TableViewCell *cell = nullptr;
    int tag = 0;
    QPointF point;
};
// The press of `recognizer` when its state is Began; nothing for every other state.
std::optional<RowPress> beganRowPress(ui::TableView *table, ui::GestureRecognizer *recognizer);

// Makes `cell` first responder and shows the shared edit menu with one item, `title` sending
// `action` up the responder chain, aimed at a 50 x 50 rectangle at `point` of `table`.
void showRowMenu(ui::TableView *table, ui::TableViewCell *cell, const QPointF &point, const QString &title,
    const std::string &action);

// Lists whose section 0 is a choice row and whose section k + 1 shows entry k (and whose cells
// carry their section as tag). The entry of `section`, or null outside the list.
template <class Entry> const Entry *entryInSection(const std::vector<Entry> &list, int section)
{
    if (section < 1 || section > static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(section - 1)];
}

// Removes the entry of `section` when the list still holds `entry` there (a later load may have
// replaced the list); true when it did.
template <class Entry> bool removeEntryInSection(std::vector<Entry> &list, int section, const Entry &entry)
{
    const Entry *shown = entryInSection(list, section);
    if (shown == nullptr || *shown != entry)
        return false;
    list.erase(list.begin() + (section - 1));
    return true;
}
