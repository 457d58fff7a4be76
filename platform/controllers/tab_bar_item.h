#pragma once

#include <QString>
#include <functional>

namespace ui {

// A controller's entry in a tab bar: title, tag and picture name (looked up among the
// application's pictures; a missing picture shows none). Owned by its controller.
class TabBarItem
{
public:
    TabBarItem() = default;
    TabBarItem(const TabBarItem &) = delete;
    TabBarItem &operator=(const TabBarItem &) = delete;

    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const QString &imageName() const { return m_imageName; }
    void setImageName(const QString &name);

    // Sets title, picture and tag at once.
    void set(const QString &title, const QString &imageName, int tag);

    // Called after a change of what the tab bar shows (the tab bar listens).
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    void notify() const;

    QString m_title;
    QString m_imageName;
    int m_tag = 0;
    std::function<void()> m_changed;
};

} // namespace ui
