/*
 * Puts message boxes over a window without blocking the caller, and reports the button that closes
 * each one. An alert lays itself out whenever its text or buttons change; show() places it in a
 * dimming layer over the host window, unless it already has a parent. A press runs the clicked
 * callbacks and then the common closing path, which hides the alert and updates the layer. Two
 * process-wide registries back this: the living alerts, used to drop dead delegates, and the shown
 * ones in order, which an application-wide event filter consults to keep input inside the alerts.
 */
#include "platform/overlays/alert_view.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <algorithm>

#include "platform/runtime/application.h"
#include "platform/views/font.h"

namespace ui {
namespace {

constexpr double kBoxWidth = 270;
constexpr double kPadding = 16;
constexpr double kButtonHeight = 44;
constexpr double kSpinnerRoom = 70; // room under the title of an alert without buttons
const char *const kLayerName = "alertLayer";

// Holds each alert from constructor to destructor, shown or not, because an alert that was never
// shown, or is waiting for deletion, can still point to a delegate.
QSet<AlertView *> &liveAlerts()
{
    static QSet<AlertView *> alerts;
    return alerts;
}

// Kept in the order of the show() calls, so the last entry is the newest alert. An alert leaves
// when it closes, or in its destructor if it is deleted while shown.
std::vector<AlertView *> &shownAlerts()
{
    static std::vector<AlertView *> alerts;
    return alerts;
}

// The dimmed layer over a window that holds its shown alerts; it hides while it holds none.
class AlertLayer : public QWidget
{
public:
    explicit AlertLayer(QWidget *window) : QWidget(window)
    {
        setObjectName(QLatin1String(kLayerName));
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

    static AlertLayer *of(QWidget *window)
    {
        // One layer serves all alerts of a window. It is found again by its object name among the
        // window's direct children, so no other direct child may carry that name.
        auto *layer = window->findChild<AlertLayer *>(QLatin1String(kLayerName), Qt::FindDirectChildrenOnly);
        return layer != nullptr ? layer : new AlertLayer(window);
    }

    void refresh()
    {
        // Asks each alert whether it is showing instead of counting children: a dismissed alert
        // remains a child until its deferred deletion runs, and must not keep the dimming up.
        bool any = false;
        for (QObject *child : children()) {
            if (auto *alert = dynamic_cast<AlertView *>(child)) {
                any = any || alert->isShowing();
            }
        }
        setVisible(any);
        if (any) {
            setGeometry(parentWidget()->rect());
            // Widgets added to the window since the layer was last shown would otherwise lie above
            // it.
            raise();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        // The filter only observes: the window must still handle its own resize.
        return false;
    }
    void childEvent(QChildEvent *event) override
    {
        QWidget::childEvent(event);
        // Covers an alert that leaves without closing, by being deleted or moved into a screen's
        // view while shown. Without this the empty layer would stay over the window.
        if (event->removed()) {
            refresh();
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 80));
    }
};

// Every object of the application passes the alerts' filter, also those of libraries whose classes
// carry no type information the undefined-behaviour sanitizer can read (Qt Quick's items in the web
// engine's view): whether it is a widget is asked of its meta-object inside Qt, so that no inline
// member of it is called here.
bool inputBlocked(QObject *watched)
{
    QObject *widget = QWidget::staticMetaObject.cast(watched);
    return widget != nullptr && AlertView::blocksInputTo(static_cast<QWidget *>(widget));
}

// While an alert is shown, the rest of its window takes no input: touches and keys meant for
// anything outside the shown alerts of that window are dropped (the alert is modal).
class AlertModality : public QObject
{
public:
    // Installs a single filter however many alerts are shown, and does nothing while there is no
    // application object. The application owns the filter.
    static void ensureInstalled()
    {
        static AlertModality *modality = nullptr;
        if (modality == nullptr && qApp != nullptr) {
            modality = new AlertModality();
            modality->setParent(qApp);
            qApp->installEventFilter(modality);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            break;
        // Painting, timers, layout and other events pass even in a blocked window, so its content
        // keeps updating behind the alert.
        default:
            return false;
        }
        return inputBlocked(watched);
    }
};

// The window alerts go over: the application's window when shown, else the active window, else
// the first visible window. Null when no window is shown.
QWidget *hostWindow()
{
    if (Application::instance() != nullptr) {
        QWidget *window = Application::window();
        if (window != nullptr && window->isVisible()) {
            return window;
        }
    }
    if (QWidget *active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // An alert shown when no host was found is itself a visible top-level widget, so alerts
        // are skipped here, as are menus, which would take the new alert away with them when they
        // close.
        if (widget->isVisible() && widget->isWindow() && widget->objectName() != QLatin1String("editMenu")
            && dynamic_cast<AlertView *>(widget) == nullptr && qobject_cast<QMenu *>(widget) == nullptr) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

AlertViewDelegate::~AlertViewDelegate()
{
    // Clears the pointer in all living alerts, since one delegate may serve several; after this
    // they close without calling it.
    AlertView::forgetDelegate(this);
}
void AlertViewDelegate::alertViewClickedButtonAtIndex(AlertView *, int) { }
void AlertViewDelegate::alertViewWillDismissWithButtonIndex(AlertView *, int) { }
void AlertViewDelegate::alertViewDidDismissWithButtonIndex(AlertView *, int) { }

AlertView::AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
    const QString &cancelButtonTitle, const QStringList &otherButtonTitles)
    : View(nullptr), m_title(title), m_message(message), m_delegate(delegate)
{
    liveAlerts().insert(this);
    setObjectName(QStringLiteral("alertView"));
    if (!cancelButtonTitle.isEmpty()) {
        m_cancelIndex = 0;
        m_buttonTitles.push_back(cancelButtonTitle);
    }
    // Skipped titles leave no gap in the indexes: with a cancel title and the others "A", "" and
    // "B", "A" is button 1 and "B" is button 2.
    for (const QString &other : otherButtonTitles) {
        if (!other.isEmpty()) {
            m_buttonTitles.push_back(other);
        }
    }
    build();
}

AlertView::~AlertView()
{
    liveAlerts().remove(this);
    auto &shown = shownAlerts();
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
}

// Compares addresses only and never calls the delegate, which is already being destroyed at this
// point.
void AlertView::forgetDelegate(const AlertViewDelegate *delegate)
{
    for (AlertView *alert : liveAlerts()) {
        if (alert->m_delegate == delegate) {
            alert->m_delegate = nullptr;
        }
    }
}

void AlertView::setTitle(const QString &title)
{
    m_title = title;
    build();
}

void AlertView::setMessage(const QString &message)
{
    m_message = message;
    build();
}

// Unlike the constructor, this keeps an empty title as a button. Existing indexes do not move, but
// the layout may: going from two buttons to three turns the side-by-side row into a stack.
int AlertView::addButtonWithTitle(const QString &title)
{
    m_buttonTitles.push_back(title);
    build();
    return numberOfButtons() - 1;
}

int AlertView::firstOtherButtonIndex() const
{
    // With only a cancel button, first is 1 and the count is 1, so the answer is -1; with no
    // buttons, 0 is not below 0 and gives -1 too.
    const int first = m_cancelIndex == 0 ? 1 : 0;
    return first < numberOfButtons() ? first : -1;
}

QString AlertView::buttonTitleAtIndex(int index) const
{
    return index >= 0 && index < numberOfButtons() ? m_buttonTitles[static_cast<std::size_t>(index)] : QString();
}

// Brings the child widgets in line with the stored texts and titles. The labels are made once and
// reused; the buttons are made anew each time, so pointers to them do not outlive a change of
// title, message or buttons.
void AlertView::build()
{
    if (m_titleLabel == nullptr) {
        m_titleLabel = new QLabel(this);
        m_titleLabel->setObjectName(QStringLiteral("alertTitle"));
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setWordWrap(true);
        m_titleLabel->setFont(boldSystemFont(17));
        m_messageLabel = new QLabel(this);
        m_messageLabel->setObjectName(QStringLiteral("alertMessage"));
        m_messageLabel->setAlignment(Qt::AlignCenter);
        m_messageLabel->setWordWrap(true);
        m_messageLabel->setFont(systemFont(13));
    }
    m_titleLabel->setText(m_title);
    m_messageLabel->setText(m_message);
    for (QPushButton *button : m_buttons) {
        delete button;
    }
    m_buttons.clear();
    for (int i = 0; i < numberOfButtons(); ++i) {
        auto *button = new QPushButton(buttonTitleAtIndex(i), this);
        button->setObjectName(QStringLiteral("alertButton%1").arg(i));
        button->setFlat(true);
        button->setFont(i == m_cancelIndex ? boldSystemFont(17) : systemFont(17));
        button->setStyleSheet(QStringLiteral(
            "QPushButton { color: #007aff; border: none; border-top: 1px solid #d0d0d4; background: transparent; }"
            "QPushButton:pressed { background: #e4e4e8; }"));
        // Each button captures its own index, which stays right because titles are only ever
        // appended.
        connect(button, &QPushButton::clicked, this, [this, i] { clickButtonAtIndex(i); });
        // A child created after its parent became visible stays hidden until it is shown
        // explicitly, which matters when a button is added to a shown alert.
        button->show();
        m_buttons.push_back(button);
    }
    layoutBox();
}

// Stacks title, message and buttons from the top, with y as the running bottom edge, and takes the
// box height from where y ends. For a title 20 high, no message and two buttons: 20 + 20 + 6 + 16
// + 44 = 106.
void AlertView::layoutBox()
{
    const double inner = kBoxWidth - 2 * kPadding;
    double y = kPadding + 4;
    m_titleLabel->setVisible(!m_title.isEmpty());
    if (!m_title.isEmpty()) {
        const int h = m_titleLabel->heightForWidth(static_cast<int>(inner));
        m_titleLabel->setGeometry(static_cast<int>(kPadding), static_cast<int>(y), static_cast<int>(inner), h);
        y += h + 6;
    }
    m_messageLabel->setVisible(!m_message.isEmpty());
    if (!m_message.isEmpty()) {
        const int h = m_messageLabel->heightForWidth(static_cast<int>(inner));
        m_messageLabel->setGeometry(static_cast<int>(kPadding), static_cast<int>(y), static_cast<int>(inner), h);
        y += h;
    }
    y += kPadding;
    const int count = numberOfButtons();
    if (count == 0) {
        y += kSpinnerRoom;
    } else if (count == 2) {
        // Side by side: the cancel button (index 0 when there is one) on the left.
        for (int i = 0; i < 2; ++i) {
            m_buttons[static_cast<std::size_t>(i)]->setGeometry(static_cast<int>(i * kBoxWidth / 2),
                static_cast<int>(y), static_cast<int>(kBoxWidth / 2), static_cast<int>(kButtonHeight));
        }
        y += kButtonHeight;
    } else {
        // Stacked: the other buttons in order, the cancel button last.
        std::vector<int> order;
        // With a cancel button at 0 and two others, the order from top to bottom is 1, 2, 0. A
        // lone button also comes through here and takes the full width.
        for (int i = 0; i < count; ++i) {
            if (i != m_cancelIndex) {
                order.push_back(i);
            }
        }
        if (m_cancelIndex >= 0) {
            order.push_back(m_cancelIndex);
        }
        for (int i : order) {
            m_buttons[static_cast<std::size_t>(i)]->setGeometry(
                0, static_cast<int>(y), static_cast<int>(kBoxWidth), static_cast<int>(kButtonHeight));
            y += kButtonHeight;
        }
    }
    // Only the size changes; the top left corner stays, so a shown alert whose text changes grows
    // or shrinks downwards and is not centred again.
    QRectF box = frame();
    box.setSize(QSizeF(kBoxWidth, y));
    setFrame(box);
}

void AlertView::show()
{
    // A dismissed alert cannot be shown again; a new one has to be made.
    if (m_showing || m_dismissed) {
        return;
    }
    // Must be set before the layer is refreshed below, because the layer becomes visible only if
    // it finds an alert that says it is showing.
    m_showing = true;
    shownAlerts().push_back(this);
    AlertModality::ensureInstalled();
    // An alert that was already added to a view stays in it. When there is no host window either,
    // the alert is shown as a window of its own.
    if (parentWidget() == nullptr) {
        if (QWidget *window = hostWindow()) {
            AlertLayer *layer = AlertLayer::of(window);
            setParent(layer);
        }
    }
    if (QWidget *parent = parentWidget()) {
        QRectF box = frame();
        // In a parent of 320 by 480, a box of 270 by 150 gets its corner at (25, 165).
        box.moveCenter(QRectF(parent->rect()).center());
        setFrame(box);
        if (auto *layer = dynamic_cast<AlertLayer *>(parent)) {
            layer->refresh();
        }
    }
    // The qualifier is needed: a plain show() would call this function again and return at the
    // first check, leaving the widget hidden.
    QWidget::show();
    raise();
}

bool AlertView::event(QEvent *event)
{
    const bool handled = View::event(event);
    // Moving into the layer is left out because show() does that itself and centres the box
    // afterwards.
    if (event->type() == QEvent::ParentChange && m_showing && parentWidget() != nullptr
        && dynamic_cast<AlertLayer *>(parentWidget()) == nullptr) {
        // Added into a screen's view while shown: it stays shown there, centred.
        QRectF box = frame();
        box.moveCenter(QRectF(parentWidget()->rect()).center());
        setFrame(box);
    }
    return handled;
}

void AlertView::clickButtonAtIndex(int index)
{
    if (!m_showing || index < 0 || index >= numberOfButtons()) {
        return;
    }
    // The callbacks may delete this alert, so members are touched again only while the guarded
    // pointer is still set.
    QPointer<AlertView> alive(this);
    if (m_delegate != nullptr) {
        m_delegate->alertViewClickedButtonAtIndex(this, index);
    }
    if (alive && m_clickHandler) {
        // A copy is called, so the function object survives if the handler replaces itself or
        // deletes the alert.
        const auto handler = m_clickHandler;
        handler(this, index);
    }
    if (alive) {
        // If a callback has already dismissed the alert, close() finds it no longer showing and
        // returns, so the dismissal is not reported twice.
        close(index);
    }
}

void AlertView::dismissWithClickedButtonIndex(int index, bool)
{
    if (!m_showing) {
        return;
    }
    // The index is passed on without a range check, so the delegate receives exactly the caller's
    // number, even one that matches no button.
    close(index);
}

void AlertView::close(int index)
{
    if (!m_showing) {
        return;
    }
    QPointer<AlertView> alive(this);
    if (m_delegate != nullptr) {
        m_delegate->alertViewWillDismissWithButtonIndex(this, index);
    }
    if (!alive) {
        return;
    }
    // The state changes between the two delegate calls: during will-dismiss the alert still counts
    // as shown, and by did-dismiss it is hidden and gone from the registry, so topAlert() already
    // answers with the next one.
    m_showing = false;
    m_dismissed = true;
    auto &shown = shownAlerts();
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
    hide();
    auto *layer = dynamic_cast<AlertLayer *>(parentWidget());
    if (layer != nullptr) {
        layer->refresh();
    }
    if (m_delegate != nullptr) {
        m_delegate->alertViewDidDismissWithButtonIndex(this, index);
    }
    if (!alive) {
        return;
    }
    // An alert the layer shows is the layer's to delete; one added into a screen's view stays
    // there (hidden) until the screen removes it from its superview.
    if (layer != nullptr || parentWidget() == nullptr) {
        // Deletion is deferred because a button of this alert may still be in the middle of its
        // clicked signal further up the call stack.
        deleteLater();
    }
}

bool AlertView::blocksInputTo(const QWidget *widget)
{
    if (widget == nullptr || shownAlerts().empty()) {
        return false;
    }
    // The loop cannot stop at the first blocking alert: with two alerts in one window, a widget
    // inside the second is blocked by the first until the second is reached and lets it through.
    bool blocked = false;
    for (AlertView *alert : shownAlerts()) {
        if (alert == widget || alert->isAncestorOf(widget)) {
            return false;
        }
        // An alert that is its own window covers no other widgets, so it blocks nothing.
        blocked = blocked || (alert->window() != alert && alert->window() == widget->window());
    }
    return blocked;
}

std::vector<AlertView *> AlertView::visibleAlerts()
{
    return shownAlerts();
}

AlertView *AlertView::topAlert()
{
    return shownAlerts().empty() ? nullptr : shownAlerts().back();
}

void AlertView::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel outline, which is drawn centred on the path, inside
    // the widget: at a width of 270 the path runs from 0.5 to 269.5.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(path, QColor(248, 248, 248));
    painter.setPen(QColor(200, 200, 204));
    painter.drawPath(path);
}

} // namespace ui
