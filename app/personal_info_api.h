#pragma once
// The service side of the account screens: the whole user record, the password and the
// real-name verification.

#include <string>

#include "service/net_data_recv.h"
#include "service/user_info.h"

// Each action makes its own object and drops it afterwards. Every operation makes one call
// (WriteData_Res) with the record's FZJG as the header's "Fzjg" and answers the result check of
// the reply, so _success and error tell the outcome.
class PersonalInfo_API : public NetDataRecv
{
public:
    PersonalInfo_API() = default;

    // Sends the whole record ("RES_T012"), written by UserInfo::toJson.
    bool updateUserInfo(const NetSysUserVeh::UserInfo &user);

    // Changes the account's password ("RES_T014"): {"MM": new, "YHDH": the record's YHDH,
    // "YMM": old}.
    bool changePassword(
        const NetSysUserVeh::UserInfo &user, const std::string &oldPassword, const std::string &newPassword);

    // Submits the real-name verification ("RES_T041") with the two photos as Base64 texts: the
    // first as "ZP1BASE64", the second as "ZP2BASE64".
    bool verifyRealName(const NetSysUserVeh::UserInfo &user, const std::string &name, const std::string &identityNumber,
        const std::string &firstPhoto, const std::string &secondPhoto);

private:
    bool write(const char *interfaceId, const std::string &doc, const NetSysUserVeh::UserInfo &user);
};
