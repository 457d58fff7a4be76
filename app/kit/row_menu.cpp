#include "app/kit/row_menu.h"

#include <QRectF>

#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/menu_controller.h"
#include "platform/views/long_press_gesture_recognizer.h"

namespace app::kit {

ui::LongPressGestureRecognizer *addLongPress(
    ui::TableView *table, double seconds, ui::GestureRecognizerDelegate *delegate, ui::GestureRecognizer::Action action)
{
    auto *press = new ui::LongPressGestureRecognizer(std::move(action));
    press->setMinimumPressDuration(seconds);
    press->setDelegate(delegate);
    table->addGestureRecognizer(press);
    return press;
}

std::optional<PressedRow> pressedRow(ui::GestureRecognizer *recognizer, ui::TableView *table)
{
    if (!recognizer || !table || recognizer->state() != ui::GestureRecognizerState::Began)
        return std::nullopt;
    const QPointF point = recognizer->locationInView(table);
    const std::optional<ui::IndexPath> indexPath = table->indexPathForRowAtPoint(point);
    if (!indexPath)
        return std::nullopt;
    return PressedRow {*indexPath, point};
}

bool showRowMenu(ui::TableView *table, const PressedRow &row, const QString &title, const std::string &action)
{
    ui::TableViewCell *cell = table->cellForRowAtIndexPath(row.indexPath);
    if (!cell)
        return false;
    cell->becomeFirstResponder();
    ui::MenuController &menu = ui::MenuController::shared();
    menu.setMenuItems({ui::MenuItem {title, action}});
    menu.setTargetRect(QRectF(row.point.x(), row.point.y(), 50, 50), table);
    menu.setMenuVisible(true, true);
    return true;
}

} // namespace app::kit
