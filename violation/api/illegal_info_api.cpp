#include "violation/api/illegal_info_api.h"

#include "service/driver_license_api.h"
#include "service/jz_info.h"
#include "service/jzxx_info.h"
#include "service/net_sys_user_veh.h"
#include "service/record_api_support.h"
#include "service/user_info.h"

namespace {

const char *const kUnreadableText = "JSON解析失败";
const char *const kArchiveMismatchText = "输入的档案编号与数据库中的不一致";

// Violations come ten to a page.
const char *const kPageSize = "10";

// Sends one page query and reads its answer: the parser stays empty when the check fails, and an
// accepted answer that cannot be read marks the API object failed.
IllegalInfoParser queryPage(IllegalInfo_API &api, const char *jkid, const std::string &doc, const std::string &fzjg)
{
    IllegalInfoParser parser;
    const std::string reply = api.send(0, jkid, doc, fzjg);
    if (api.checkResult(reply) == 0)
        return parser;
    if (!parser.parse(reply))
        service::refuse(api, kUnreadableText);
    return parser;
}

} // namespace

IllegalInfo_API::IllegalInfo_API() = default;

IllegalInfoParser IllegalInfo_API::queryByLicence(int page, const std::string &fzjg, const std::string &jszh)
{
    return queryPage(*this, "X011",
        service::requestDocument({{"pagenum", std::to_string(page)}, {"pagesize", kPageSize}, {"v_clbj", ""},
            {"v_jkbj", ""}, {"v_jszh", jszh}}),
        fzjg);
}

IllegalInfoParser IllegalInfo_API::queryByPlate(
    int page, const std::string &fzjg, const std::string &hphm, const std::string &hpzl)
{
    return queryPage(*this, "X020",
        service::requestDocument({{"pagenum", std::to_string(page)}, {"pagesize", kPageSize}, {"v_clbj", ""},
            {"v_hphm", hphm}, {"v_hpzl", hpzl}, {"v_jkbj", "0"}}),
        fzjg);
}

std::string IllegalInfo_API::processViolation(
    const JZ_Info &licence, const std::string &dabh, const std::string &xh, const std::string &fzjg)
{
    // The licence query's own outcome stays on its object: a record that was not read has no
    // archive number and fails the comparison below.
    DriverLicense_API licenceApi;
    const JZXX_Info record = licenceApi.queryLicense(licence.SFZMHM, licence.FZJG);
    // An empty archive number, typed or in a record that was not read, proves nothing.
    if (dabh.empty() || record.Code != "0" || record.DABH.empty() || dabh != record.DABH) {
        service::refuse(*this, kArchiveMismatchText);
        return "";
    }

    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    const std::string doc = service::requestDocument({{"CZIP", localIpAddress()}, {"DABH", record.DABH},
        {"DH", record.SJHM}, {"DSR", record.XM}, {"FZJG", record.FZJG}, {"JSZH", record.SFZMHM},
        {"LXFS", record.LXZSXXDZ}, {"SJLY", service::kDataSource}, {"XH", xh}, {"YHDH", user.YHDH},
        {"ZJCX", record.ZJCX}, {"ZSXXDZ", record.LXZSXXDZ}, {"ZSXZQH", record.LXZSXZQH}});
    const std::string reply = send(2, "X021", doc, fzjg);
    if (checkResult(reply) == 0)
        return "";
    // The accepted answer's message is the decision number as plain text.
    return service::replyMessage(reply);
}
