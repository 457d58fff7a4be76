/*
 * Generates the news record's field code and delegates reading to the shared list reader, which
 * fills the vector.
 */
#include "violation/api/traffic_info_parser.h"

#include "service/json_read.h"

SERVICE_RECORD_DEFINITIONS(TrafficInfoNode, TRAFFIC_INFO_FIELDS)

TrafficInfoParser::TrafficInfoParser() = default;
TrafficInfoParser::~TrafficInfoParser() = default;

bool TrafficInfoParser::parse(const std::string &reply)
{
    return parseList(reply, TrafficInfoNode::fields(), vc_info);
}
