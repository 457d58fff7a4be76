/*
 * Looks up a driving licence and binds it to or unbinds it from an account, one blocking service
 * call at a time. Binding first runs the lookup and sends its write only when the typed archive
 * number equals the one in the fetched record, so the document carries the service's values rather
 * than typed ones. Lookup and unbinding attach their header to this object before calling.
 */
#include "service/driver_license_api.h"

#include "service/base_soap_header.h"
#include "service/code_table_db.h"
#include "service/net_data_recv.h"
#include "service/record_api_support.h"
#include "service/settings.h"
#include "service/user_info.h"

namespace {

const char *const kNoAuthorityText = "未找到档案编号对应的发证机关";
const char *const kArchiveMismatchText = "档案编号输入有误";

} // namespace

DriverLicense_API::DriverLicense_API() = default;

JZXX_Info DriverLicense_API::queryLicense(const std::string &sfzmhm, const std::string &fzjg)
{
    BaseSoapHeader header;
    header.setFzjg(fzjg.c_str());
    attachHeader(header);
    const std::string reply = queryData(service::kSystemCategory, Settings::current().interfaceSerial(), "D010",
        service::requestDocument({{"SFZMHM", sfzmhm}}));
    JZXX_Info record;
    parseJZXXInfo(record, reply);
    return record;
}

bool DriverLicense_API::bindLicense(
    const std::string &sfzmhm, const std::string &dabh, const std::optional<std::string> &fzjg)
{
    // A given but empty fzjg does not fall back to the code table; it is refused below before
    // anything is sent.
    const std::string authority = fzjg ? *fzjg : CodeTableDB::instance()->authorityCode(dabh);
    if (authority.empty())
        return service::refuse(*this, kNoAuthorityText) != 0;

    // This runs on the same object, so it replaces the attached header and the outcome of any
    // earlier call.
    const JZXX_Info record = queryLicense(sfzmhm, authority);
    // An empty archive number, typed or in a record that was not read, proves nothing.
    if (dabh.empty() || record.Code != "0" || record.DABH.empty() || dabh != record.DABH)
        return service::refuse(*this, kArchiveMismatchText) != 0;

    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    const std::string doc = service::requestDocument(
        {{"YHDH", user.YHDH}, {"YHLX", user.YHLX}, {"SFZMMC", record.SFZMMC}, {"SFZMHM", record.SFZMHM},
            {"DABH", record.DABH}, {"XH", record.XH}, {"XM", record.XM}, {"FZJG", record.FZJG}, {"BZ", record.BZ}});
    // The binding travels on its own call object; its header authority is the record's.
    NetDataRecv sender;
    const std::string reply = sender.send(3, "RES_T021", doc, record.FZJG);
    // The check runs on this object, not on sender, so error and _success are set where the caller
    // reads them.
    return checkResult(reply) == 1;
}

bool DriverLicense_API::unbindLicense(const std::string &yhdh, const std::string &sxh, const std::string &fzjg)
{
    BaseSoapHeader header;
    header.setFzjg(fzjg.c_str());
    attachHeader(header);
    const std::string reply = writeDataRes(service::kSystemCategory, Settings::current().interfaceSerial(), "RES_T022",
        service::requestDocument({{"SXH", sxh}, {"YHDH", yhdh}}));
    return checkResult(reply) == 1;
}
