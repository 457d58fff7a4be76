#pragma once
// The pick dialog: a modal list of texts with a title and a cancel button.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/itemviews/index_path.h"
#include "platform/overlays/table_alert.h"

namespace ui {
class TableView;
}

// Told of the row chosen in a pick dialog of the delegate form.
class SelectDialogControllerDelegate
{
public:
    virtual ~SelectDialogControllerDelegate() = default;
    // `tableView` is the dialog's table (its tag tells several dialogs of one screen apart).
    virtual void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) = 0;
};

// Make one with std::make_shared, then show() it. One row per text of the list; the cancel
// button "取消" closes it and calls nothing; a chosen row closes it and then tells the delegate
// (or calls the choice callback).
class SelectDialogController : public ui::TableAlert
{
public:
    using SelectEvent = std::function<void(const ui::IndexPath &)>;

    // The delegate form; the delegate is held strongly (may be null).
    SelectDialogController(
        const QString &title, const QStringList &listData, std::shared_ptr<SelectDialogControllerDelegate> delegate);
    // The callback form: a choice calls `selectEvent` with the chosen row's index path.
    SelectDialogController(const QString &title, const QStringList &listData, SelectEvent selectEvent);

    // The texts shown, one row each.
    const QStringList &items() const { return _aryItems; }

private:
    SelectDialogController(const QString &title, const QStringList &listData);
    static ui::TableViewCell *cellForRow(ui::TableAlert &alert, const ui::IndexPath &indexPath);

    QStringList _aryItems;
    std::shared_ptr<SelectDialogControllerDelegate> _alert_delegate;
};
