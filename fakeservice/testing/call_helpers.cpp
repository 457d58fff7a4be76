/*
 * Fills the current-user holder straight from the fake's users table, and picks members,
 * identifiers and calls out of the recorded log. The log readers work on copies of records passed
 * in, so they need no running service.
 */
#include "fakeservice/testing/call_helpers.h"

#include "fakeservice/world.h"
#include "service/json_read.h"
#include "service/net_sys_user_veh.h"

namespace fake::testing {

bool logInFromWorld(World &world, const std::string &account)
{
    const std::vector<Row> rows = world.query("SELECT * FROM users WHERE YHDH = ?1", {account});
    if (rows.size() != 1)
        return false;
    NetSysUserVeh::UserInfo user;
    // The field table drives the copy, so each of its keys must also be a column of users.
    for (const auto &field : NetSysUserVeh::UserInfo::exchangedFields())
        user.*(field.member) = rows.front().at(field.key);
    // Set after the loop, so that the copy cannot overwrite it.
    user.code = "0";
    NetSysUserVeh::instance()->setUserInfo(user);
    return true;
}

namespace {

std::string memberOf(const std::string &document, const char *key)
{
    Json::Value object;
    // The result is not checked here: text that yields no object gives "<absent>" below, just as a
    // missing member does.
    service::jsonread::parseJson(document, object);
    if (!object.isObject() || !object.isMember(key))
        return "<absent>";
    // Starts empty, so a member that is present but "" stays distinct from "<absent>".
    std::string value;
    service::jsonread::textOf(object, key, value);
    return value;
}

} // namespace

std::string headerMember(const CallRecord &call, const char *key)
{
    return memberOf(call.header, key);
}

std::string documentMember(const CallRecord &call, const char *key)
{
    return memberOf(call.document, key);
}

std::vector<std::string> interfacesOf(const std::vector<CallRecord> &calls)
{
    std::vector<std::string> ids;
    ids.reserve(calls.size());
    for (const CallRecord &call : calls)
        ids.push_back(call.jkid);
    return ids;
}

std::vector<CallRecord> callsOf(const std::vector<CallRecord> &calls, const std::string &jkid)
{
    std::vector<CallRecord> found;
    for (const CallRecord &call : calls) {
        if (call.jkid == jkid)
            found.push_back(call);
    }
    return found;
}

} // namespace fake::testing
