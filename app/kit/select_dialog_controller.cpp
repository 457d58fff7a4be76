#include "app/kit/select_dialog_controller.h"

#include "platform/views/label.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"

namespace {
const char* const kCellIdentifier = "SelectDialogCell";
}  // namespace

SelectDialogController::SelectDialogController(const QString& title, const QStringList& listData)
    : ui::TableAlert(
          title, QStringLiteral("取消"), [count = static_cast<int>(listData.size())](int) { return count; },
          &SelectDialogController::cellForRow),
      _aryItems(listData) {}

SelectDialogController::SelectDialogController(const QString& title, const QStringList& listData,
                                               std::shared_ptr<SelectDialogControllerDelegate> delegate)
    : SelectDialogController(title, listData) {
    _alert_delegate = std::move(delegate);
    configureSelectionBlock(
        [this](const ui::IndexPath& indexPath) {
            if (_alert_delegate) _alert_delegate->tableAlertDidSelectRowAtIndexPath(tableView(), indexPath);
        },
        [] {});
}

SelectDialogController::SelectDialogController(const QString& title, const QStringList& listData,
                                               SelectEvent selectEvent)
    : SelectDialogController(title, listData) {
    configureSelectionBlock(std::move(selectEvent), [] {});
}

ui::TableViewCell* SelectDialogController::cellForRow(ui::TableAlert& alert, const ui::IndexPath& indexPath) {
    auto& dialog = static_cast<SelectDialogController&>(alert);
    ui::TableView* table = dialog.tableView();
    ui::TableViewCell* cell = table->dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (cell == nullptr) cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, kCellIdentifier);
    if (indexPath.row >= 0 && indexPath.row < dialog._aryItems.size())
        cell->textLabel()->setText(dialog._aryItems.at(indexPath.row));
    return cell;
}
