#include "app/user_login_api.h"

#include <json/value.h>

#include <array>
#include <random>

#include "app/ns_user_info.h"
#include "service/base_soap_header.h"
#include "service/json_read.h"
#include "service/settings.h"

namespace {

const char* const kSystemCategory = "04";
const char* const kVersionInterface = "RES_C001";
const char* const kLoginByNameInterface = "RES_L000";
const char* const kLoginByPhoneInterface = "RES_L001";
const char* const kVersionDocument = "{\"ClientType\":\"1\"}";
const char* const kLoginAuthority = "岵A";
const char* const kTransportFailure = "error";

// The issuing authorities the version check picks from.
const std::array<const char*, 16> kVersionAuthorities = {
    "岵A", "岵B", "岵C", "岵D", "岵E", "岵F", "岵G", "岵H",
    "岵J", "岵K", "岵L", "岵M", "岵N", "岵P", "岵R", "岵S"};

// One of the 16 authorities, uniformly. A generator per thread, so concurrent checks never
// share the state of the C library's generator.
const char* pickVersionAuthority() {
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kVersionAuthorities.size() - 1);
    return kVersionAuthorities[pick(engine)];
}

// "VERSIONID" of the first row of the inner document of an accepted reply, or "".
std::string versionOf(const std::string& reply) {
    using namespace service::jsonread;
    Json::Value root;
    std::string message;
    Json::Value inner;
    if (!parseJson(reply, root) || !textOf(root, "Message", message) || !parseJson(message, inner))
        return "";
    if (!inner.isObject()) return "";
    const Json::Value& rows = inner["rows"];
    if (!rows.isArray() || rows.empty()) return "";
    const Json::Value& first = rows[0u];
    if (!first.isObject()) return "";
    const Json::Value& version = first["VERSIONID"];
    return version.isString() ? version.asString() : "";
}

}  // namespace

UserLoginAPI::UserLoginAPI(const std::string& endpoint)
    : BaseSoapActionAPI(endpoint),
      error("no error"),
      xtlb(kSystemCategory),
      jkxlh(Settings::current().interfaceSerial()),
      jkid(kLoginByNameInterface) {
    m_soapProxy.connect_timeout = Settings::current().loginConnectTimeout();
    m_soapProxy.accept_timeout = Settings::current().loginAcceptTimeout();
}

std::string UserLoginAPI::getVersion() {
    BaseSoapHeader header;
    header.setFzjg(pickVersionAuthority());
    header.setLoginUser("getVersion");
    attachHeader(header);
    const std::string reply = queryDataRes(kSystemCategory, jkxlh, kVersionInterface, kVersionDocument);
    if (!checkResult(reply)) return "";
    return versionOf(reply);
}

bool UserLoginAPI::loginByName(const std::string& userName, const std::string& password) {
    Json::Value doc(Json::objectValue);
    doc["MM"] = password;
    doc["YHDH"] = userName;
    return login(userName, service::jsonread::writeCompact(doc), jkid, "用户名或密码错误");
}

bool UserLoginAPI::loginByPhone(const std::string& phoneNumber, const std::string& password) {
    Json::Value doc(Json::objectValue);
    doc["MM"] = password;
    doc["SJHM"] = phoneNumber;
    doc["YHLX"] = "1";
    return login(phoneNumber, service::jsonread::writeCompact(doc), kLoginByPhoneInterface,
                 "手机号或密码错误");
}

bool UserLoginAPI::login(const std::string& user, const std::string& doc, const std::string& interfaceId,
                         const char* refusedText) {
    BaseSoapHeader header;
    header.setFzjg(kLoginAuthority);
    header.setLoginUser(user.c_str());
    attachHeader(header);
    const std::string reply = queryDataRes(xtlb, jkxlh, interfaceId, doc);
    if (reply == kTransportFailure) {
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

std::shared_ptr<NSUserInfo> UserLoginAPI::makeNSUserInfo() const {
    return NSUserInfo::userWithUserInfo(m_userInfo);
}

NetSysUserVeh::UserInfo UserLoginAPI::copyUserInfo() const { return m_userInfo; }
