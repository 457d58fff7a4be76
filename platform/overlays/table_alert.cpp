/*
 * Builds a backdrop with a panel, title, table and cancel button at construction, and fills the
 * table through an adapter that asks the caller's callbacks. show() enters the alert in a static
 * registry that keeps it alive. Row taps, cancel and dismiss() all end in closeThen(), which
 * closes once and then runs the callback it was given. The child widgets are plain pointers,
 * usable only while m_overlay is not null.
 */
#include "platform/overlays/table_alert.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QtDebug>
#include <algorithm>

#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/modal_host.h"
#include "platform/views/label.h"
#include "platform/views/view.h"

namespace ui {
namespace {

constexpr double kPanelWidth = 280;
constexpr double kTitleHeight = 50;
constexpr double kButtonHeight = 44;
constexpr int kMostRowsShown = 6;

std::vector<std::shared_ptr<TableAlert>> &shownAlerts()
{
    // The vector is never deleted, so alerts still registered at exit are not destroyed during
    // static destruction, when Qt may be gone.
    static auto *alerts = new std::vector<std::shared_ptr<TableAlert>>();
    return *alerts;
}

// The dimmed layer over the window: it takes every press, so nothing below can be touched.
class Backdrop : public View
{
public:
    std::function<void()> onResize;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void resizeEvent(QResizeEvent *event) override
    {
        View::resizeEvent(event);
        if (onResize) {
            onResize();
        }
    }
};

} // namespace

// Serves the dialog's table from the alert's callbacks.
class TableAlert::Adapter : public TableViewDataSource, public TableViewDelegate
{
public:
    explicit Adapter(TableAlert &alert) : m_alert(alert) { }
    int tableViewNumberOfRowsInSection(TableView *, int section) override
    {
        // A missing callback or a negative count gives an empty table.
        return m_alert.m_rows ? std::max(0, m_alert.m_rows(section)) : 0;
    }
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *, const IndexPath &indexPath) override
    {
        return m_alert.m_cell ? m_alert.m_cell(m_alert, indexPath) : nullptr;
    }
    void tableViewDidSelectRowAtIndexPath(TableView *, const IndexPath &indexPath) override
    {
        m_alert.rowTapped(indexPath);
    }

private:
    TableAlert &m_alert;
};

TableAlert::TableAlert(
    const QString &title, const QString &cancelButtonTitle, RowCountCallback numberOfRows, CellCallback cellForRow)
    : m_title(title),
      m_cancelTitle(cancelButtonTitle),
      m_rows(std::move(numberOfRows)),
      m_cell(std::move(cellForRow)),
      m_adapter(std::make_unique<Adapter>(*this))
{
    auto *backdrop = new Backdrop();
    backdrop->setObjectName(QStringLiteral("tableAlert"));
    backdrop->setBackgroundColor(QColor(0, 0, 0, 102));
    backdrop->onResize = [this] { layoutPanel(); };
    m_overlay = backdrop;
    // Connected without a receiver object, so the connection would outlast the alert; the handle
    // is kept for the destructor to cut it.
    m_overlayWatch = QObject::connect(backdrop, &QObject::destroyed, [this] { overlayDestroyed(); });

    m_panel = new View(backdrop);
    m_panel->setObjectName(QStringLiteral("tableAlertPanel"));
    m_panel->setBackgroundColor(QColor(248, 248, 248));

    auto *titleLabel = new Label(m_panel);
    titleLabel->setObjectName(QStringLiteral("tableAlertTitle"));
    titleLabel->setText(title);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFrame(QRectF(10, 0, kPanelWidth - 20, kTitleHeight));

    m_table = new TableView(TableViewStyle::Plain, m_panel);
    m_table->setDataSource(m_adapter.get());
    m_table->setDelegate(m_adapter.get());

    m_cancel = new QPushButton(cancelButtonTitle, m_panel);
    m_cancel->setObjectName(QStringLiteral("tableAlertCancel"));
    m_cancel->setFlat(true);
    m_cancel->setStyleSheet(
        QStringLiteral("QPushButton { color: #007aff; border-top: 1px solid #c8c7cc; font-size: 16px; }"));
    // m_panel is the receiver, which lets the destructor cut this connection by naming it.
    QObject::connect(m_cancel, &QPushButton::clicked, m_panel, [this] { cancelTapped(); });
}

TableAlert::~TableAlert()
{
    // The backdrop is deleted later from the event loop, and its destroyed signal would otherwise
    // call into an alert that no longer exists.
    QObject::disconnect(m_overlayWatch);
    if (!m_overlay) {
        return; // the widgets went with their window
    }
    // The widgets go with the event loop; the callbacks and the adapter go now.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
    QObject::disconnect(m_cancel, nullptr, m_panel, nullptr);
    m_overlay->hide();
    m_overlay->deleteLater();
}

void TableAlert::overlayDestroyed()
{
    m_overlay = nullptr; // it is being destroyed: its widgets must not be touched any more
    dismiss();           // nothing is left to answer
}

void TableAlert::dismiss()
{
    closeThen({});
}

TableView *TableAlert::tableView() const
{
    // m_table is not reset when the widgets go, so m_overlay tells whether it still points to a
    // live table.
    return m_overlay ? m_table : nullptr;
}

QPushButton *TableAlert::cancelButton() const
{
    return m_overlay ? m_cancel : nullptr;
}

void TableAlert::configureSelectionBlock(SelectionCallback onSelect, CancelCallback onCancel)
{
    m_onSelect = std::move(onSelect);
    m_onCancel = std::move(onCancel);
}

void TableAlert::show()
{
    if (m_state != State::Created || !m_overlay) {
        return;
    }
    // Gives null for an alert that no shared_ptr owns, where shared_from_this() would throw.
    auto self = weak_from_this().lock();
    if (!self) {
        qWarning() << "a table alert must be held by a std::shared_ptr to be shown - not shown";
        return;
    }
    m_state = State::Shown;
    shownAlerts().push_back(self);
    m_table->reloadData();
    showOverlay(m_overlay, modalHostFor(nullptr));
    // Called directly, so the panel fits the freshly loaded rows even when the backdrop's size has
    // not changed.
    layoutPanel();
}

void TableAlert::layoutPanel()
{
    if (!m_overlay) {
        return;
    }
    const int rows = std::min(kMostRowsShown, m_table->numberOfRowsInSection(0));
    const double tableHeight = rows * m_table->rowHeight();
    // Without a title the rows start at the panel's top.
    const double titleHeight = m_title.isEmpty() ? 0 : kTitleHeight;
    // When space is short, the table gives way and the title and button keep their heights. With a
    // title and ten rows of 44, six rows count: 50 + 264 + 44 = 358. An overlay 320 high limits
    // that to 280, which leaves 186 for the table.
    const double height = std::min<double>(titleHeight + tableHeight + kButtonHeight, m_overlay->height() - 40);
    const double visibleTable = std::max(0.0, height - titleHeight - kButtonHeight);
    m_panel->setFrame(
        QRectF((m_overlay->width() - kPanelWidth) / 2, (m_overlay->height() - height) / 2, kPanelWidth, height));
    m_table->setFrame(QRectF(0, titleHeight, kPanelWidth, visibleTable));
    m_cancel->setGeometry(0, static_cast<int>(titleHeight + visibleTable), static_cast<int>(kPanelWidth),
        static_cast<int>(kButtonHeight));
}

void TableAlert::closeThen(const std::function<void()> &callback)
{
    if (m_state != State::Shown) {
        return;
    }
    // Held until the callback has returned, even though the registry lets go of it on closing.
    auto self = shared_from_this();
    // Set before the callback runs, so a dismiss() called from inside it returns at the check
    // above.
    m_state = State::Closed;
    hideOverlay(m_overlay);
    auto &alerts = shownAlerts();
    // Removed before the callback runs, so the callback does not find this dialog in
    // visibleAlerts().
    alerts.erase(
        std::remove_if(alerts.begin(), alerts.end(), [this](const auto &alert) { return alert.get() == this; }),
        alerts.end());
    if (callback) {
        callback();
    }
    releaseLater(self);
}

void TableAlert::rowTapped(const IndexPath &indexPath)
{
    if (m_state != State::Shown) {
        return;
    }
    m_table->deselectRowAtIndexPath(indexPath, true);
    // A copy, so the handler may call configureSelectionBlock() without destroying the function
    // that is running.
    const SelectionCallback onSelect = m_onSelect;
    closeThen(
        onSelect ? std::function<void()>([onSelect, indexPath] { onSelect(indexPath); }) : std::function<void()>());
}

void TableAlert::cancelTapped()
{
    // The temporary copy serves the same end as in rowTapped(): m_onCancel may be replaced while
    // it runs.
    closeThen(CancelCallback(m_onCancel));
}

std::vector<QString> TableAlert::rowTexts() const
{
    std::vector<QString> texts;
    if (!m_overlay) {
        return texts;
    }
    const int rows = m_table->numberOfRowsInSection(0);
    for (int r = 0; r < rows; ++r) {
        TableViewCell *cell = m_table->cellForRowAtIndexPath({0, r});
        // A row without a cell still adds an empty text, so positions in the result match row
        // numbers.
        texts.push_back(cell != nullptr ? cell->textLabel()->text() : QString());
    }
    return texts;
}

std::vector<std::shared_ptr<TableAlert>> TableAlert::visibleAlerts()
{
    // Returned by value, so a caller can dismiss dialogs while looping, although each dismissal
    // shrinks the registry.
    return shownAlerts();
}

} // namespace ui
