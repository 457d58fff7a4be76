#include "service/query_info.h"

QueryInfo::QueryInfo() : jsonRoot(), total(0) {}

QueryInfo::~QueryInfo() = default;

bool QueryInfo::isSuccess() const
{
    return code == "0";
}

std::string QueryInfo::getError() const
{
    return error;
}

int QueryInfo::getTotal() const
{
    return total;
}

bool QueryInfo::readEnvelope(const std::string &reply, service::jsonread::Reply &out, bool keepRoot)
{
    const bool ok = service::jsonread::readReply(reply, out, keepRoot);
    if (out.hasCode)
        code = out.code;
    if (!ok)
        return false;
    messageString = out.message;
    total = out.total;
    if (keepRoot)
        jsonRoot = out.inner;
    return true;
}
