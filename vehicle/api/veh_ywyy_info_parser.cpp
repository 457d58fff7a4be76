/*
 * Expands the shared field list into the record's definitions and lets parseList fill vc_info by
 * that same list.
 */
#include "vehicle/api/veh_ywyy_info_parser.h"

#include "service/json_read.h"

SERVICE_RECORD_DEFINITIONS(Veh_YWYY_InfoNode, APPOINT_INFO_FIELDS)

Veh_YWYY_InfoParser::Veh_YWYY_InfoParser() = default;
Veh_YWYY_InfoParser::~Veh_YWYY_InfoParser() = default;

bool Veh_YWYY_InfoParser::parse(const std::string &reply)
{
    return parseList(reply, Veh_YWYY_InfoNode::fields(), vc_info);
}
