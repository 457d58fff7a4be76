#include "violation/api/illegal_info_parser.h"

#include "service/json_read.h"

SERVICE_RECORD_DEFINITIONS(IllegalInfoNode, ILLEGAL_INFO_FIELDS)

IllegalInfoParser::IllegalInfoParser() = default;
IllegalInfoParser::~IllegalInfoParser() = default;

bool IllegalInfoParser::parse(const std::string &reply)
{
    namespace jr = service::jsonread;
    jr::Reply envelope;
    if (!readEnvelope(reply, envelope, jr::ReadInner::RowsOnly) || total < 1)
        return false;
    // A page carries its own rows; total counts every matching violation.
    return jr::readPresentRows(envelope, IllegalInfoNode::fields(), vc_info);
}
