/*
 * Fills a user record from a service reply and writes it back as JSON. Both directions walk the
 * same reduced field table, so the keys DWDD and GXSJDRV are neither read nor written.
 */
#include "service/user_info.h"

#include <json/value.h>

#include <cstring>

#include "service/json_read.h"
#include "service/record_api_support.h"

SERVICE_RECORD_FIELDS_DEFINITION(NetSysUserVeh::UserInfo, USER_INFO_FIELDS)

const RecordFieldTable<NetSysUserVeh::UserInfo> &NetSysUserVeh::UserInfo::exchangedFields()
{
    // Built on the first call and never freed, so the returned reference stays valid until the
    // process ends.
    static const RecordFieldTable<UserInfo> *const table = [] {
        auto *exchanged = new RecordFieldTable<UserInfo>;
        for (const auto &field : fields())
            if (std::strcmp(field.key, "DWDD") != 0 && std::strcmp(field.key, "GXSJDRV") != 0)
                exchanged->push_back(field);
        return exchanged;
    }();
    return *table;
}

NetSysUserVeh::UserInfo::UserInfo() = default;
NetSysUserVeh::UserInfo::~UserInfo() = default;

bool NetSysUserVeh::UserInfo::parse(const std::string &reply)
{
    service::jsonread::Reply envelope;
    const bool wellFormed = service::jsonread::readReply(reply, envelope, service::jsonread::ReadInner::RowsOnly);
    if (!service::replyCodeRead(envelope))
        return false;
    // Stored before the row is read, so the caller has the reply's code even when a malformed
    // reply or an unreadable row makes this return false.
    code = envelope.code;
    return wellFormed && service::jsonread::readSingleRow(envelope, exchangedFields(), *this);
}

std::string NetSysUserVeh::UserInfo::toJson() const
{
    Json::Value doc(Json::objectValue);
    for (const auto &field : exchangedFields())
        doc[field.key] = this->*(field.member);
    return service::jsonread::writeCompact(doc);
}
