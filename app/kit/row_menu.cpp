/*
 * Supports a long-press menu on table rows: a recognizer is attached to the table, its handler can
 * turn the recognizer into a row and a point, and the menu is shown there in the same table
 * coordinates.
 */
#include "app/kit/row_menu.h"

#include <QRectF>

#include "platform/itemviews/index_path.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/menu_controller.h"
#include "platform/views/long_press_gesture_recognizer.h"

void addRowLongPress(ui::TableView *table, double seconds, ui::GestureRecognizerDelegate *delegate,
    std::function<void(ui::GestureRecognizer *)> handler)
{
    auto *press = new ui::LongPressGestureRecognizer(std::move(handler));
    press->setMinimumPressDuration(seconds);
    press->setDelegate(delegate);
    table->addGestureRecognizer(press);
}

std::optional<RowPress> beganRowPress(ui::TableView *table, ui::GestureRecognizer *recognizer)
{
    // A long press goes through further states while held and on release; accepting only Began
    // gives one result per press.
    if (table == nullptr || recognizer == nullptr || recognizer->state() != ui::GestureRecognizerState::Began)
        return std::nullopt;
    RowPress press;
    press.point = recognizer->locationInView(table);
    const std::optional<ui::IndexPath> indexPath = table->indexPathForRowAtPoint(press.point);
    // A press off the rows still returns a value, with a null cell and tag 0, so callers must test
    // the cell before passing it to showRowMenu, which dereferences it.
    press.cell = indexPath ? table->cellForRowAtIndexPath(*indexPath) : nullptr;
    press.tag = press.cell ? press.cell->tag() : 0;
    return press;
}

void showRowMenu(ui::TableView *table, ui::TableViewCell *cell, const QPointF &point, const QString &title,
    const std::string &action)
{
    cell->becomeFirstResponder();
    ui::MenuController &menu = ui::MenuController::shared();
    menu.setMenuItems({ui::MenuItem {title, action}});
    menu.setTargetRect(QRectF(point.x(), point.y(), 50, 50), table);
    menu.setMenuVisible(true, true);
}
