/*
 * Looks up a vehicle record and ties the vehicle to an account or unties it. Binding builds on the
 * lookup: it asks for the record under the authority of the typed plate, compares the answer with
 * the held user, and writes only when both checks pass. Each refusal and each service failure ends
 * as a result code of 0.
 */
#include "service/vehicle_info_api.h"

#include "service/base_soap_header.h"
#include "service/record_api_support.h"
#include "service/settings.h"
#include "service/user_info.h"
#include "service/utf8_text.h"

namespace {

const char *const kNoRecordText = "查询不到该号牌信息!";
const char *const kOwnerMismatchText = "不能添加，该机动车所有人身份证号与你的注册身份证号不同！";
const char *const kEngineMismatchText = "不能添加，该机动车发动机号与输入的发动机号不同！";

// Length of the engine-number tail the user types.
constexpr std::size_t kEngineTailLength = 6;

} // namespace

std::string lastSixChars(const std::string &text)
{
    // An eight-byte "A1234567" gives "234567"; the size test comes first because the unsigned
    // subtraction would wrap for a shorter text.
    return text.size() <= kEngineTailLength ? text : text.substr(text.size() - kEngineTailLength);
}

VehicleInfo_API::VehicleInfo_API() = default;

VehicleInfoParser VehicleInfo_API::queryVehicle(
    const std::string &hpzl, const std::string &hphm, const std::string &fzjg)
{
    BaseSoapHeader header;
    header.setFzjg(fzjg.c_str());
    // Attached before the request goes out, so that this call carries the asked authority.
    attachHeader(header);
    const std::string reply = queryData(service::kSystemCategory, Settings::current().interfaceSerial(), "V010",
        service::requestDocument({{"HPHM", hphm}, {"HPZL", hpzl}}));
    VehicleInfoParser parser;
    // A refused answer is not parsed: the caller sees the failure as an empty vc_vehicle, as
    // bindVehicle does.
    if (checkResult(reply) == 1)
        parser.parse(reply);
    return parser;
}

int VehicleInfo_API::bindVehicle(const std::string &hpzl, const std::string &hphm, const std::string &fdjhTail)
{
    // Plates are typed without the province character; their first character names the authority.
    const std::string authority = Settings::current().provincePlateChar() + service::utf8Prefix(hphm, 1);
    const VehicleInfoParser parser = queryVehicle(hpzl, hphm, authority);
    if (parser.vc_vehicle.empty())
        return service::refuse(*this, kNoRecordText);
    // A reference into parser's list, valid because the list was just found not empty and parser
    // lives to the end of the method.
    const VehicleInfoNode &record = parser.vc_vehicle.front();
    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    // Empty values on either side prove no ownership.
    if (record.SFZMHM.empty() || record.SFZMHM != user.SFZMHM)
        return service::refuse(*this, kOwnerMismatchText);
    // An engine number shorter than a tail matches nothing, so neither does an empty tail.
    if (record.FDJH.size() < kEngineTailLength || lastSixChars(record.FDJH) != fdjhTail)
        return service::refuse(*this, kEngineMismatchText);

    // Plate type and number are taken from the service's record, not from the typed arguments;
    // only the header authority still comes from the typed plate.
    const std::string doc = service::requestDocument(
        {{"YHDH", user.YHDH}, {"YHLX", user.YHLX}, {"JDCXH", record.XH}, {"HPZL", record.HPZL}, {"HPHM", record.HPHM},
            {"JDCSYR", record.SYR}, {"SJHM", record.SJHM}, {"FZJG", record.FZJG}, {"BZ", ""}});
    return checkResult(send(3, "RES_T031", doc, authority));
}

int VehicleInfo_API::unbindVehicle(const std::string &yhdh, const std::string &sxh, const std::string &fzjg)
{
    BaseSoapHeader header;
    header.setFzjg(fzjg.c_str());
    header.setLoginUser(yhdh.c_str());
    attachHeader(header);
    const std::string reply = writeDataRes(service::kSystemCategory, Settings::current().interfaceSerial(), "RES_T032",
        service::requestDocument({{"SXH", sxh}, {"YHDH", yhdh}}));
    return checkResult(reply);
}
