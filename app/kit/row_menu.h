#pragma once
// The long press on a list's rows that offers an edit menu of one item (the lists of bound
// licences and vehicles offer "删除").

#include <QPointF>
#include <QString>

#include <optional>
#include <string>

#include "platform/itemviews/index_path.h"
#include "platform/views/gesture_recognizer.h"

namespace ui {
class LongPressGestureRecognizer;
class TableView;
} // namespace ui

namespace app::kit {

// Adds to `table` a long-press recogniser of `seconds` whose delegate is `delegate` and whose
// action is `action`; the table owns it.
ui::LongPressGestureRecognizer *addLongPress(ui::TableView *table, double seconds,
    ui::GestureRecognizerDelegate *delegate, ui::GestureRecognizer::Action action);

// The row under a long press that has just begun (its Began state), with the press point in the
// table's content coordinates; none for every other state and for a press beside the rows.
struct PressedRow
{
    ui::IndexPath indexPath;
    QPointF point;
};
std::optional<PressedRow> pressedRow(ui::GestureRecognizer *recognizer, ui::TableView *table);

// Makes the pressed row's cell the first responder and shows the shared edit menu with the one
// item `title`, whose action `action` travels up the responder chain from the cell; the menu
// points at the 50 x 50 points whose corner is the press point. False (and no menu) when the
// table shows no cell there.
bool showRowMenu(ui::TableView *table, const PressedRow &row, const QString &title, const std::string &action);

} // namespace app::kit
