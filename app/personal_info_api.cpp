/*
 * Turns each account change into one write call. The public methods choose an interface id and a
 * JSON text, and write sends them and reduces the checked reply to a bool.
 */
#include "app/personal_info_api.h"

#include <json/value.h>

#include "service/json_read.h"

namespace {

const int kWriteDataRes = 3;

} // namespace

bool PersonalInfo_API::write(const char *interfaceId, const std::string &doc, const NetSysUserVeh::UserInfo &user)
{
    // Only a check result of exactly 1 counts as accepted; any other value is reported as false.
    return checkResult(send(kWriteDataRes, interfaceId, doc, user.FZJG)) == 1;
}

bool PersonalInfo_API::updateUserInfo(const NetSysUserVeh::UserInfo &user)
{
    return write("RES_T012", user.toJson(), user);
}

bool PersonalInfo_API::changePassword(
    const NetSysUserVeh::UserInfo &user, const std::string &oldPassword, const std::string &newPassword)
{
    // Json::Value keeps its members sorted by key, so the order of these assignments does not
    // matter.
    Json::Value doc(Json::objectValue);
    doc["MM"] = newPassword;
    doc["YHDH"] = user.YHDH;
    doc["YMM"] = oldPassword;
    return write("RES_T014", service::jsonread::writeCompact(doc), user);
}

bool PersonalInfo_API::verifyRealName(const NetSysUserVeh::UserInfo &user, const std::string &name,
    const std::string &identityNumber, const std::string &firstPhoto, const std::string &secondPhoto)
{
    Json::Value doc(Json::objectValue);
    doc["FZJG"] = user.FZJG;
    doc["SFZMHM"] = identityNumber;
    doc["XM"] = name;
    doc["YHDH"] = user.YHDH;
    doc["ZP1BASE64"] = firstPhoto;
    doc["ZP2BASE64"] = secondPhoto;
    return write("RES_T041", service::jsonread::writeCompact(doc), user);
}
