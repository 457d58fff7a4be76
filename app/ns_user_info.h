#pragma once
// The screens' copy of the logged-in user's account record, as platform strings.

#include <QString>

#include <memory>
#include <mutex>

#include "service/user_info.h"

// The same 26 texts as the service's user record (USER_INFO_FIELDS), each property named like
// its field. Each property is read and written under the object's own lock, so a copy may
// be handed from a background thread to the main thread and read there. A new
// object has no value (a null string) in every property.
class NSUserInfo
{
public:
    NSUserInfo() = default;
    NSUserInfo(const NSUserInfo &) = delete;
    NSUserInfo &operator=(const NSUserInfo &) = delete;

    // A new object whose every property is the same-named field of the record,
    // converted from UTF-8; empty fields give empty (not null) strings.
    static std::shared_ptr<NSUserInfo> userWithUserInfo(NetSysUserVeh::UserInfo info);

#define NS_USER_INFO_ACCESSORS(name)                                                                                   \
    QString name() const                                                                                               \
    {                                                                                                                  \
        std::lock_guard<std::mutex> lock(m_mutex);                                                                     \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void set##name(const QString &value)                                                                               \
    {                                                                                                                  \
        std::lock_guard<std::mutex> lock(m_mutex);                                                                     \
        m_##name = value;                                                                                              \
    }
    USER_INFO_FIELDS(NS_USER_INFO_ACCESSORS)
#undef NS_USER_INFO_ACCESSORS

private:
    mutable std::mutex m_mutex;
#define NS_USER_INFO_MEMBER(name) QString m_##name;
    USER_INFO_FIELDS(NS_USER_INFO_MEMBER)
#undef NS_USER_INFO_MEMBER
};
