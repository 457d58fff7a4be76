#pragma once

#include <QRectF>
#include <QVariantMap>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Responder;

// The platform's keyboard notifications.
extern const char *const kKeyboardWillShowNotification;
extern const char *const kKeyboardWillHideNotification;

// What a notification carries. The keyboard notifications fill frameEnd with the keyboard's end
// frame in window coordinates (only its height matters to screens); others may use userInfo.
struct Notification
{
    std::string name;
    QRectF frameEnd;
    QVariantMap userInfo;
};
// The keyboard notifications' payload, under the name screens use for it.
using KeyboardInfo = Notification;

// Delivers named notifications to observers, synchronously on the posting (main) thread, in the
// order the observers were added. An observer belongs to an owner: removeObserver(owner) drops
// all of the owner's observers, and an owner that is a responder (a screen, a view) loses them
// by itself when it is destroyed. Main thread only.
class NotificationCenter
{
public:
    using Observer = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();
    NotificationCenter(const NotificationCenter &) = delete;
    NotificationCenter &operator=(const NotificationCenter &) = delete;

    // Adds an observer of `name` for `owner`.
    void addObserver(const Responder *owner, const std::string &name, Observer observer);
    void addObserver(const void *owner, const std::string &name, Observer observer);
    // Drops every observer of `owner` (also one added in the middle of a post: it gets nothing more).
    void removeObserver(const Responder *owner);
    void removeObserver(const void *owner);
    // Drops the owner's observers of one name.
    void removeObserver(const void *owner, const std::string &name);

    // Calls every observer of the notification's name.
    void post(const Notification &notification);
    void post(const std::string &name, const QVariantMap &userInfo = {});

    // How many observers `owner` has (for tests of lifetimes).
    int observerCount(const void *owner) const;

private:
    NotificationCenter() = default;
    struct Entry
    {
        const void *owner;
        std::string name;
        Observer observer;
        unsigned long id;
    };
    std::vector<Entry> m_entries;
    unsigned long m_nextId = 1;
};

} // namespace ui
