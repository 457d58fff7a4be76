#pragma once

#include <QString>
#include <functional>

namespace ui {

// What a navigation bar shows for a controller: its title. Owned by its controller.
class NavigationItem
{
public:
    NavigationItem() = default;
    NavigationItem(const NavigationItem &) = delete;
    NavigationItem &operator=(const NavigationItem &) = delete;

    const QString &title() const { return m_title; }
    // Sets the title; a navigation bar showing the item shows the new one at once.
    void setTitle(const QString &title);

    // When true, the bar shows no back button while this item is on top.
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

    // The button on the right of the bar while this item is on top: its title ("" when there is
    // none). A tap on it calls `action`; an empty title takes the button away.
    const QString &rightBarButtonTitle() const { return m_rightTitle; }
    void setRightBarButtonItem(const QString &title, std::function<void()> action);
    // What a tap on the right bar button does; nothing when there is none.
    void tapRightBarButton() const;

    // Called after every change (the navigation controller showing the item listens).
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    void notify() const;

    QString m_title;
    bool m_hidesBackButton = false;
    QString m_rightTitle;
    std::function<void()> m_rightAction;
    std::function<void()> m_changed;
};

} // namespace ui
