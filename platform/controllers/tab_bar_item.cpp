/*
 * Stores what a tab button shows and runs the change handler once the new values are in place;
 * set() notifies once for all three.
 */
#include "platform/controllers/tab_bar_item.h"

namespace ui {

void TabBarItem::setTitle(const QString &title)
{
    m_title = title;
    notify();
}

void TabBarItem::setImageName(const QString &name)
{
    m_imageName = name;
    notify();
}

void TabBarItem::set(const QString &title, const QString &imageName, int tag)
{
    m_title = title;
    m_imageName = imageName;
    m_tag = tag;
    notify();
}

void TabBarItem::notify() const
{
    if (m_changed) {
        m_changed();
    }
}

} // namespace ui
