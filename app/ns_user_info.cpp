#include "app/ns_user_info.h"

#include "platform/runtime/text.h"

namespace {
// An empty UTF-8 text becomes an empty string that is not null.
QString platformString(const std::string &utf8)
{
    QString text = ui::text::fromUtf8(utf8);
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}
} // namespace

std::shared_ptr<NSUserInfo> NSUserInfo::userWithUserInfo(NetSysUserVeh::UserInfo info)
{
    auto user = std::make_shared<NSUserInfo>();
#define NS_USER_INFO_COPY(name) user->set##name(platformString(info.name));
    USER_INFO_FIELDS(NS_USER_INFO_COPY)
#undef NS_USER_INFO_COPY
    return user;
}
