#include "violation/illegal_info_parser.h"

#include "service/json_read.h"

SERVICE_RECORD_DEFINITIONS(IllegalInfoNode, ILLEGAL_INFO_FIELDS)

IllegalInfoParser::IllegalInfoParser() = default;
IllegalInfoParser::~IllegalInfoParser() = default;

bool IllegalInfoParser::parse(const std::string &reply)
{
    namespace jr = service::jsonread;
    jr::Reply envelope;
    if (!readEnvelope(reply, envelope) || total < 1)
        return false;
    // A page carries its own rows; total counts every matching violation, so it only has to say
    // that there is at least one. The rows must still be an array (or missing).
    const Json::Value *rows = jr::detail::usableRows(envelope, 1);
    if (!rows)
        return false;
    const std::vector<jr::detail::SortedKey> keys = jr::detail::sortedKeysOf(IllegalInfoNode::fields());
    std::vector<IllegalInfoNode> page;
    page.reserve(rows->size());
    for (const Json::Value &row : *rows)
    {
        if (!jr::detail::fillRecord(row, keys, IllegalInfoNode::fields(), page.emplace_back()))
            return false;
    }
    vc_info.insert(vc_info.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    return true;
}
