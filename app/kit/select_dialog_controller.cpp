/*
 * Shows texts as the rows of a modal table and reports the chosen row to a delegate or a callback.
 * Both public constructors first run the private one, which supplies the title, row count, cells
 * and row height, and then install their own selection block. The texts are copied at construction
 * and never change afterwards, so the count and the height measured then stay right.
 */
#include "app/kit/select_dialog_controller.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/font.h"
#include "platform/views/label.h"

namespace {
const char *const kCellIdentifier = "SelectDialogCell";
// The rows' text: the labels' font, on the width a row of the 280-point dialog leaves it.
constexpr double kTextSize = 17;
constexpr double kTextWidth = 250;
constexpr double kRowHeight = 44;
constexpr double kRowPadding = 12;

// Rows tall enough for the longest text wrapped on the row's width, so that a text of several
// lines (a place with its address and telephone) or a long one shows whole.
double rowHeightFor(const QStringList &texts)
{
    const QFontMetricsF metrics(ui::systemFont(kTextSize));
    double height = kRowHeight;
    // The 1e6 height leaves only the width to limit the text. The tallest text decides the height
    // of all rows: one measured at 40.6 gives 52.6, rounded up to 53, while one of 20 gives 32 and
    // stays at the minimum of 44.
    for (const QString &text : texts)
        height = std::max(
            height, metrics.boundingRect(QRectF(0, 0, kTextWidth, 1e6), Qt::TextWordWrap, text).height() + kRowPadding);
    return std::ceil(height);
}
} // namespace

// The base class is built before _aryItems, so the count is captured from the argument and not
// read from the member.
SelectDialogController::SelectDialogController(const QString &title, const QStringList &listData)
    : ui::TableAlert(
        title, QStringLiteral("取消"), [count = static_cast<int>(listData.size())](int) { return count; },
        &SelectDialogController::cellForRow),
      _aryItems(listData)
{
    if (ui::TableView *table = tableView())
        table->setRowHeight(rowHeightFor(listData));
}

SelectDialogController::SelectDialogController(
    const QString &title, const QStringList &listData, std::shared_ptr<SelectDialogControllerDelegate> delegate)
    : SelectDialogController(title, listData)
{
    _alert_delegate = std::move(delegate);
    // The block captures the bare this because shared_from_this cannot be used while the object is
    // still being constructed.
    configureSelectionBlock(
        [this](const ui::IndexPath &indexPath) {
            if (_alert_delegate)
                _alert_delegate->tableAlertDidSelectRowAtIndexPath(tableView(), indexPath);
        },
        [] {});
}

SelectDialogController::SelectDialogController(
    const QString &title, const QStringList &listData, SelectEvent selectEvent)
    : SelectDialogController(title, listData)
{
    configureSelectionBlock(std::move(selectEvent), [] {});
}

ui::TableViewCell *SelectDialogController::cellForRow(ui::TableAlert &alert, const ui::IndexPath &indexPath)
{
    // The cast holds because only this class's private constructor passes this function on, so the
    // alert is a SelectDialogController.
    auto &dialog = static_cast<SelectDialogController &>(alert);
    ui::TableView *table = dialog.tableView();
    ui::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (cell == nullptr) {
        cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, kCellIdentifier);
        // Without a line limit the label can wrap as rowHeightFor measured it. A reused cell
        // already has this setting.
        cell->textLabel()->setNumberOfLines(0);
    }
    if (indexPath.row >= 0 && indexPath.row < dialog._aryItems.size())
        cell->textLabel()->setText(dialog._aryItems.at(indexPath.row));
    return cell;
}
