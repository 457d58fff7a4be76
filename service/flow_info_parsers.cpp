// The business-progress parsers and the full vehicle record parser.
#include "service/drv_flow_info_parser.h"
#include "service/veh_flow_info_parser.h"
#include "service/vehicle_info_parser.h"

DrvFlowInfoParser::DrvFlowInfoParser() = default;
DrvFlowInfoParser::~DrvFlowInfoParser() = default;

bool DrvFlowInfoParser::parse(const std::string &reply)
{
    // Rows are appended, so parsing a second reply with the same object adds to the records of the
    // first.
    return parseList(reply, DrvFlowInfoNode::fields(), vc_info);
}

VehFlowInfoParser::VehFlowInfoParser() = default;
VehFlowInfoParser::~VehFlowInfoParser() = default;

bool VehFlowInfoParser::parse(const std::string &reply)
{
    return parseList(reply, VehFlowInfoNode::fields(), vc_info);
}

bool needsPayment(const VehFlowInfoNode &node)
{
    // The fields are texts, so a record left empty for a missing row holds "" rather than "0" and
    // needs no payment.
    return node.JFBJ == "0" && node.SHJG == "0" && node.SLBJ == "0";
}

VehicleInfoParser::VehicleInfoParser() = default;
VehicleInfoParser::~VehicleInfoParser() = default;

bool VehicleInfoParser::parse(const std::string &reply)
{
    // Fills the one record vc_vehicle instead of growing a list, and asks for the parsed document
    // not to be kept.
    return parseSingle(reply, VehicleInfoNode::fields(), vc_vehicle, /*keepRoot=*/false);
}
