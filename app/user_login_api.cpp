/*
 * Sends the version query and the two logins through the inherited call layer, attaching a fresh
 * header before each call. Both logins build a small JSON document and end in one shared routine,
 * which sorts the reply into transport failure, refusal or user record. A successful login
 * replaces the stored record that later copies are made from, while a failed one changes only the
 * error text.
 */
#include "app/user_login_api.h"

#include <json/value.h>

#include <random>
#include <vector>

#include "app/ns_user_info.h"
#include "service/base_soap_header.h"
#include "service/call_constants.h"
#include "service/json_read.h"
#include "service/record_api_support.h"
#include "service/settings.h"

namespace {

const char *const kVersionInterface = "RES_C001";
const char *const kLoginByNameInterface = "RES_L000";
const char *const kLoginByPhoneInterface = "RES_L001";
const char *const kVersionDocument = "{\"ClientType\":\"1\"}";

// One of the authority codes of the settings (those of the city table), uniformly; the default
// authority when the settings have none. A generator per thread, so concurrent checks never share
// the state of the C library's generator.
std::string pickVersionAuthority()
{
    const Settings &settings = Settings::current();
    const std::vector<std::string> codes = settings.versionAuthorityCodes();
    // With no codes, size() - 1 below would wrap round to a huge upper bound.
    if (codes.empty())
        return settings.defaultAuthority();
    thread_local std::mt19937 engine {std::random_device {}()};
    // Both bounds are inclusive: three codes give an index from 0 to 2.
    std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
    return codes[pick(engine)];
}

// "VERSIONID" of the first row of the inner document of an accepted reply, or "".
std::string versionOf(const std::string &reply)
{
    using namespace service::jsonread;
    // The message of the reply is itself JSON text, so it needs a parse of its own. For example,
    // {"rows":[{"VERSIONID":"1.2"}]} gives "1.2", while a numeric VERSIONID gives "".
    Json::Value inner;
    if (!parseJson(service::replyMessage(reply), inner))
        return "";
    if (!inner.isObject())
        return "";
    // A missing "rows" reads as null, which the array test then turns away.
    const Json::Value &rows = inner["rows"];
    if (!rows.isArray() || rows.empty())
        return "";
    const Json::Value &first = rows[0u];
    if (!first.isObject())
        return "";
    const Json::Value &version = first["VERSIONID"];
    return version.isString() ? version.asString() : "";
}

} // namespace

UserLoginAPI::UserLoginAPI(const std::string &endpoint)
    : BaseSoapActionAPI(endpoint),
      error("no error"),
      xtlb(service::kSystemCategory),
      jkxlh(Settings::current().interfaceSerial()),
      jkid(kLoginByNameInterface)
{
    // Time-outs and serial number are taken when the object is made, so a later change of the
    // settings does not reach it; the authority is read again for each call.
    m_soapProxy.connect_timeout = Settings::current().loginConnectTimeout();
    m_soapProxy.accept_timeout = Settings::current().loginAcceptTimeout();
}

std::string UserLoginAPI::getVersion()
{
    BaseSoapHeader header;
    header.setFzjg(pickVersionAuthority().c_str());
    header.setLoginUser("getVersion");
    attachHeader(header);
    const std::string reply = queryDataRes(service::kSystemCategory, jkxlh, kVersionInterface, kVersionDocument);
    if (!checkResult(reply))
        return "";
    return versionOf(reply);
}

bool UserLoginAPI::loginByName(const std::string &userName, const std::string &password)
{
    Json::Value doc(Json::objectValue);
    doc["MM"] = password;
    doc["YHDH"] = userName;
    // The interface comes from the public member jkid, so changing that member redirects this
    // login; the phone login uses a fixed constant.
    return login(userName, service::jsonread::writeCompact(doc), jkid, "用户名或密码错误");
}

bool UserLoginAPI::loginByPhone(const std::string &phoneNumber, const std::string &password)
{
    Json::Value doc(Json::objectValue);
    doc["MM"] = password;
    doc["SJHM"] = phoneNumber;
    doc["YHLX"] = "1";
    return login(phoneNumber, service::jsonread::writeCompact(doc), kLoginByPhoneInterface, "手机号或密码错误");
}

bool UserLoginAPI::login(
    const std::string &user, const std::string &doc, const std::string &interfaceId, const char *refusedText)
{
    BaseSoapHeader header;
    header.setFzjg(Settings::current().defaultAuthority().c_str());
    header.setLoginUser(user.c_str());
    attachHeader(header);
    const std::string reply = queryDataRes(xtlb, jkxlh, interfaceId, doc);
    // Tested before parsing, or an unreachable service would be reported to the user as a wrong
    // password.
    if (reply == service::kTransportFailure) {
        error = "网络错误";
        return false;
    }
    // Parse into a copy, so a refused answer leaves the last successful record in place.
    NetSysUserVeh::UserInfo read = m_userInfo;
    if (!read.parse(reply)) {
        error = refusedText;
        return false;
    }
    m_userInfo = std::move(read);
    return true;
}

std::shared_ptr<NSUserInfo> UserLoginAPI::makeNSUserInfo() const
{
    return NSUserInfo::userWithUserInfo(m_userInfo);
}

NetSysUserVeh::UserInfo UserLoginAPI::copyUserInfo() const
{
    return m_userInfo;
}
