/*
 * Pops up a QMenu beside a rectangle of a view, filled with those stored items whose action finds
 * a target from the current first responder. Callers set the items and the target before showing.
 * Showing keeps a snapshot in m_offered, and trigger() indexes that snapshot rather than the full
 * list. m_menu records the open menu, and hiding the menu clears both.
 */
#include "platform/overlays/menu_controller.h"

#include <QAction>
#include <QMenu>

#include "platform/views/responder.h"
#include "platform/views/view.h"

namespace ui {

namespace {

// Sends the item's action from the first responder up the chain; false when none performs it.
bool sendFromFirstResponder(const MenuItem &item)
{
    Responder *first = Responder::firstResponder();
    return first != nullptr && first->sendAction(item.action, nullptr);
}

} // namespace

MenuController &MenuController::shared()
{
    // Allocated on first use and never deleted, so its destructor does not run during static
    // destruction at exit.
    static MenuController *menu = new MenuController();
    return *menu;
}

MenuController::MenuController() = default;

MenuController::~MenuController() = default;

void MenuController::setMenuItems(const std::vector<MenuItem> &items)
{
    m_items = items;
}

void MenuController::setTargetRect(const QRectF &rect, View *view)
{
    m_target = rect;
    m_view = view;
}

View *MenuController::targetView() const
{
    return m_view.data();
}

std::vector<MenuItem> MenuController::visibleItems() const
{
    std::vector<MenuItem> offered;
    Responder *first = Responder::firstResponder();
    if (first == nullptr) {
        return offered;
    }
    for (const MenuItem &item : m_items) {
        if (first->targetForAction(item.action, nullptr) != nullptr) {
            offered.push_back(item);
        }
    }
    return offered;
}

void MenuController::setMenuVisible(bool visible, bool)
{
    if (!visible) {
        if (m_menu) {
            QMenu *menu = m_menu.data();
            // Cleared before hide(), because hide() emits aboutToHide and the handler connected
            // below then finds no match and leaves the cleanup to this branch.
            m_menu.clear();
            menu->hide();
            menu->deleteLater();
        }
        m_offered.clear();
        return;
    }
    if (m_view.isNull()) {
        return;
    }
    std::vector<MenuItem> offered = visibleItems();
    if (offered.empty()) {
        return;
    }
    // The new items are gathered in a local first, since closing an earlier menu here empties
    // m_offered.
    setMenuVisible(false, false);
    m_offered = std::move(offered);
    auto *menu = new QMenu(m_view->window());
    menu->setObjectName(QStringLiteral("editMenu"));
    // A click on an item hides the menu (which forgets what it offered) before the item's action
    // is triggered, so each action carries its item.
    for (const MenuItem &item : m_offered) {
        QAction *action = menu->addAction(item.title);
        QObject::connect(action, &QAction::triggered, menu, [item] { sendFromFirstResponder(item); });
    }
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this, menu] {
        if (m_menu.data() == menu) {
            m_menu.clear();
            m_offered.clear();
            menu->deleteLater();
        }
    });
    m_menu = menu;
    // The menu sits above the target rectangle, centred on it (below it when there is no room).
    const QPointF topCentre(m_target.center().x(), m_target.top());
    // For example, with bounds starting at (0, 100), a top centre of (50, 130) becomes the widget
    // position (50, 30).
    const QPointF local = topCentre - m_view->bounds().topLeft();
    QPoint global = m_view->mapToGlobal(local.toPoint());
    const QSize size = menu->sizeHint();
    // A 120 by 40 menu for the global point (200, 300) gets its top left corner at (140, 260).
    global -= QPoint(size.width() / 2, size.height());
    if (global.y() < m_view->window()->mapToGlobal(QPoint(0, 0)).y()) {
        global.setY(m_view
                        ->mapToGlobal(
                            (QPointF(m_target.center().x(), m_target.bottom()) - m_view->bounds().topLeft()).toPoint())
                        .y());
    }
    menu->popup(global);
}

bool MenuController::isMenuVisible() const
{
    return !m_menu.isNull();
}

bool MenuController::trigger(int index)
{
    if (m_menu.isNull() || index < 0 || index >= static_cast<int>(m_offered.size())) {
        return false;
    }
    // A copy, because closing the menu on the next line destroys the elements of m_offered.
    const MenuItem item = m_offered[static_cast<std::size_t>(index)];
    setMenuVisible(false, false);
    return sendFromFirstResponder(item);
}

QMenu *MenuController::menuWidget() const
{
    return m_menu.data();
}

} // namespace ui
