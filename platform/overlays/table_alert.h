#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/itemviews/index_path.h"

class QPushButton;

namespace ui {

class TableView;
class TableViewCell;
class View;

// A modal dialog over the screen with a title, a one-section table and a cancel button (the base
// of the pick dialogs). Make it with std::make_shared (or a subclass likewise), configure it and
// show it; while shown the layer holds it, so the caller need keep nothing. A tap on a row
// deselects the row, closes the dialog and then calls the selection callback; the cancel button
// closes it and then calls the cancel callback. Once closed, nothing else is called; its table
// and cells stay readable until the dialog is released. Main thread only.
class TableAlert : public std::enable_shared_from_this<TableAlert>
{
public:
    using RowCountCallback = std::function<int(int section)>;
    using CellCallback = std::function<TableViewCell *(TableAlert &alert, const IndexPath &indexPath)>;
    using SelectionCallback = std::function<void(const IndexPath &indexPath)>;
    using CancelCallback = std::function<void()>;

    TableAlert(
        const QString &title, const QString &cancelButtonTitle, RowCountCallback numberOfRows, CellCallback cellForRow);
    virtual ~TableAlert();
    TableAlert(const TableAlert &) = delete;
    TableAlert &operator=(const TableAlert &) = delete;

    // Sets what a choice and a cancel call; either may be empty.
    void configureSelectionBlock(SelectionCallback onSelect, CancelCallback onCancel);

    // The dialog's table; it exists from construction (screens set its tag to tell dialogs apart).
    // Null once the dialog's widgets are gone with the window they were shown over.
    TableView *tableView() const;
    const QString &title() const { return m_title; }
    const QString &cancelButtonTitle() const { return m_cancelTitle; }

    // Shows the dialog over the active window (loading its rows) and returns at once. Ignored
    // when already shown or closed, or when the dialog is not held by a std::shared_ptr.
    void show();
    bool isVisible() const { return m_state == State::Shown; }
    // Closes a shown dialog without calling either callback (a screen or a test tidying up).
    void dismiss();
    bool isClosed() const { return m_state == State::Closed; }

    // The text-label texts of the rows, in order.
    std::vector<QString> rowTexts() const;
    // The cancel button (tests click it like a user); null once the widgets are gone.
    QPushButton *cancelButton() const;

    // The dialogs shown now, oldest first.
    static std::vector<std::shared_ptr<TableAlert>> visibleAlerts();

private:
    class Adapter;
    enum class State
    {
        Created,
        Shown,
        Closed
    };

    void rowTapped(const IndexPath &indexPath);
    void cancelTapped();
    // Closes a shown dialog (the registry lets go of it), then runs `callback`.
    void closeThen(const std::function<void()> &callback);
    // The window it was shown over was destroyed, and the dialog's widgets with it.
    void overlayDestroyed();
    void layoutPanel();

    QString m_title;
    QString m_cancelTitle;
    RowCountCallback m_rows;
    CellCallback m_cell;
    SelectionCallback m_onSelect;
    CancelCallback m_onCancel;
    std::unique_ptr<Adapter> m_adapter;
    QPointer<View> m_overlay;
    QMetaObject::Connection m_overlayWatch;
    View *m_panel = nullptr;
    TableView *m_table = nullptr;
    QPushButton *m_cancel = nullptr;
    State m_state = State::Created;
};

} // namespace ui
