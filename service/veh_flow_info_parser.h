#pragma once

#include <string>
#include <vector>

#include "service/query_info.h"
#include "service/veh_flow_info_node.h"

// Reads a vehicle business-progress answer ("V020") into vc_info by the list rule, keeping the
// inner document in jsonRoot.
class VehFlowInfoParser : public QueryInfo
{
public:
    VehFlowInfoParser();
    ~VehFlowInfoParser() override;
    VehFlowInfoParser(const VehFlowInfoParser &) = default;
    VehFlowInfoParser &operator=(const VehFlowInfoParser &) = default;

    // True when rows were read: records 0 .. total-1 are appended in row order (a missing row
    // gives a record of empty fields). A refusal, a total below 1 or a malformed answer gives
    // false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<VehFlowInfoNode> vc_info;
};

// True when the application still needs payment: JFBJ, SHJG and SLBJ are each exactly "0".
bool needsPayment(const VehFlowInfoNode &node);
