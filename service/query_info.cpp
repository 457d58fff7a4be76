/*
 * Carries the steps shared by the response parsers: the envelope is read first, its code, message
 * and total are recorded, and the inner document is moved out only after the rows were read from
 * it.
 */
#include "service/query_info.h"

#include <utility>

QueryInfo::QueryInfo() : jsonRoot(), total(0) { }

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

bool QueryInfo::readEnvelope(
    const std::string &reply, service::jsonread::Reply &out, service::jsonread::ReadInner inner)
{
    const bool ok = service::jsonread::readReply(reply, out, inner);
    // Stored before ok is tested, so a refused reply still leaves its code for isSuccess.
    if (out.hasCode)
        code = out.code;
    if (!ok)
        return false;
    // The rows are read from out.inner or out.plain, never from the message text.
    messageString = std::move(out.message);
    total = out.total;
    return true;
}

void QueryInfo::keepInner(service::jsonread::Reply &r, bool keepRoot)
{
    if (keepRoot)
        jsonRoot = std::move(r.inner);
}
