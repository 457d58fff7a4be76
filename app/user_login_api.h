#pragma once
// The service side of start-up and login: the newest client version and the two logins.

#include <memory>
#include <string>

#include "service/base_soap_action_api.h"
#include "service/user_info.h"

class NSUserInfo;

// Login API object. One object serves one call at a time on one thread; the login screen keeps
// one for its whole life, the start screen makes one per version check.
class UserLoginAPI : public BaseSoapActionAPI
{
public:
    // Proxy on `endpoint`; connect and accept time-outs of its context set to the login
    // time-outs of the settings (60000 by default, which the runtime reads as seconds); xtlb "04",
    // jkxlh the settings' interface serial number, jkid "RES_L000", error "no error".
    explicit UserLoginAPI(const std::string &endpoint);

    // The newest client version the service reports ("RES_C001"), or "" when the call or its
    // check fails (then _success is false and the base's error tells why) or when the answer
    // holds no text "VERSIONID" in its first row. Leaves m_userInfo and error unchanged.
    std::string getVersion();

    // Login by user name ("RES_L000"). True when the service answered with exactly one user
    // record, which is then in m_userInfo. Otherwise error becomes "网络错误" (the call did not
    // reach the service) or "用户名或密码错误" (anything else) and m_userInfo is unchanged.
    bool loginByName(const std::string &userName, const std::string &password);
    // Login by phone number ("RES_L001"); a refusal gives "手机号或密码错误".
    bool loginByPhone(const std::string &phoneNumber, const std::string &password);

    // A new screens' copy of m_userInfo.
    std::shared_ptr<NSUserInfo> makeNSUserInfo() const;
    // A copy of m_userInfo.
    NetSysUserVeh::UserInfo copyUserInfo() const;

    // The record read by the last successful login; all fields empty before.
    NetSysUserVeh::UserInfo m_userInfo;
    // The failure text of the last failed login. It hides the base's error on purpose: the login
    // screen shows this text, the start screen reads the base's.
    std::string error;
    std::string xtlb;
    std::string jkxlh;
    std::string jkid;

private:
    bool login(
        const std::string &user, const std::string &doc, const std::string &interfaceId, const char *refusedText);
};
