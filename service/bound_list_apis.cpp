// The bound-list queries: the licences ("RES_T020") and vehicles ("RES_T030") of an account.
#include "service/base_soap_header.h"
#include "service/clcx_api.h"
#include "service/json_read.h"
#include "service/jzcx_api.h"
#include "service/record_api_support.h"
#include "service/settings.h"
#include "service/user_info.h"

namespace {

// One bound-list query on api: header with the current user's authority and "LoginUser" yhdh,
// document {"YHDH": yhdh}, result check, then the list rule. An accepted answer that does not fit
// the list rule fails the query with an empty error text, as nothing of the service explains it.
template <class Record> std::vector<Record> queryBoundList(BaseSoapActionAPI &api, const char *jkid, const char *yhdh)
{
    const std::string user = yhdh ? yhdh : "";
    BaseSoapHeader header;
    header.setFzjg(NetSysUserVeh::instance()->userInfo().FZJG.c_str());
    header.setLoginUser(user.c_str());
    api.attachHeader(header);
    const std::string reply = api.queryDataRes(service::kSystemCategory, Settings::current().interfaceSerial(), jkid,
        service::requestDocument({{"YHDH", user}}));
    std::vector<Record> list;
    if (api.checkResult(reply) != 1)
        return list;
    service::jsonread::Reply envelope;
    const bool wellFormed = service::jsonread::readReply(reply, envelope, service::jsonread::ReadInner::RowsOnly);
    if (wellFormed && envelope.total < 1)
        return list; // an accepted empty list
    if (!wellFormed || !service::jsonread::readRows(envelope, Record::fields(), list))
        service::refuse(api, "");
    return list;
}

} // namespace

JZCX_API::JZCX_API() = default;

std::vector<JZ_Info> JZCX_API::query(const char *yhdh)
{
    return queryBoundList<JZ_Info>(*this, "RES_T020", yhdh);
}

CLCX_API::CLCX_API() = default;

std::vector<CL_Info> CLCX_API::query(const char *yhdh)
{
    return queryBoundList<CL_Info>(*this, "RES_T030", yhdh);
}
