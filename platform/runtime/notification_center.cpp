/*
 * Keeps one flat list of observers in the order they were added, each with an owner address, a
 * name and an id. Posting picks the entries by name and removal picks them by owner, so the owner
 * pointer serves only as an identity and is not dereferenced. There is no lock; all calls belong
 * on one thread.
 */
#include "platform/runtime/notification_center.h"

#include <algorithm>

#include "platform/views/responder.h"

namespace ui {

const char *const kKeyboardWillShowNotification = "KeyboardWillShowNotification";
const char *const kKeyboardWillHideNotification = "KeyboardWillHideNotification";

NotificationCenter &NotificationCenter::defaultCenter()
{
    // Never destroyed: responders unregister from their destructors, also during exit.
    static NotificationCenter *center = new NotificationCenter();
    return *center;
}

void NotificationCenter::addObserver(const Responder *owner, const std::string &name, Observer observer)
{
    // The cast settles which address identifies the owner: that of its Responder part, which
    // removeObserver(const Responder *) uses as well.
    addObserver(static_cast<const void *>(owner), name, std::move(observer));
}

void NotificationCenter::addObserver(const void *owner, const std::string &name, Observer observer)
{
    // Calling an empty std::function would throw during a post, so it is not stored.
    if (!observer) {
        return;
    }
    // Ids only count up, so an id noted by a running post cannot come to mean a later entry.
    m_entries.push_back(Entry {owner, name, std::move(observer), m_nextId++});
}

void NotificationCenter::removeObserver(const Responder *owner)
{
    removeObserver(static_cast<const void *>(owner));
}

void NotificationCenter::removeObserver(const void *owner)
{
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [owner](const Entry &e) { return e.owner == owner; }),
        m_entries.end());
}

void NotificationCenter::removeObserver(const void *owner, const std::string &name)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                        [owner, &name](const Entry &e) { return e.owner == owner && e.name == name; }),
        m_entries.end());
}

void NotificationCenter::post(const Notification &notification)
{
    // Observers may add or remove observers (or destroy their owners) while being called: walk a
    // list of ids and look each one up again before calling it.
    std::vector<unsigned long> ids;
    // An observer added during this post is not in the list and first hears the next one. If ids
    // 1, 2 and 3 match and observer 1 removes observer 2, then 3 is called next.
    for (const Entry &entry : m_entries) {
        if (entry.name == notification.name) {
            ids.push_back(entry.id);
        }
    }
    for (unsigned long id : ids) {
        const auto found
            = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry &e) { return e.id == id; });
        if (found == m_entries.end()) {
            continue;
        }
        // A copy, because the observer may change m_entries and so move or destroy the function
        // while it runs.
        const Observer observer = found->observer;
        observer(notification);
    }
}

void NotificationCenter::post(const std::string &name, const QVariantMap &userInfo)
{
    Notification notification;
    notification.name = name;
    notification.userInfo = userInfo;
    post(notification);
}

int NotificationCenter::observerCount(const void *owner) const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [owner](const Entry &e) { return e.owner == owner; }));
}

} // namespace ui
