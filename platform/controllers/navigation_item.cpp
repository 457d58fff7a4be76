/*
 * Stores what a bar shows for one controller and calls the change handler after each change, so
 * the bar can be refreshed.
 */
#include "platform/controllers/navigation_item.h"

namespace ui {

void NavigationItem::setTitle(const QString &title)
{
    if (title == m_title) {
        return;
    }
    m_title = title;
    notify();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (hides == m_hidesBackButton) {
        return;
    }
    m_hidesBackButton = hides;
    notify();
}

void NavigationItem::setRightBarButtonItem(const QString &title, std::function<void()> action)
{
    m_rightTitle = title;
    // An empty title also discards the action, so a tap does nothing. Functions cannot be
    // compared, so this setter notifies even when nothing differs.
    m_rightAction = title.isEmpty() ? std::function<void()>() : std::move(action);
    notify();
}

void NavigationItem::tapRightBarButton() const
{
    if (m_rightAction) {
        // A copy: the action may replace the item's button.
        const std::function<void()> action = m_rightAction;
        action();
    }
}

void NavigationItem::notify() const
{
    if (m_changed) {
        m_changed();
    }
}

} // namespace ui
