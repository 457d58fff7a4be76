#pragma once

#include <string>
#include <vector>

#include "service/drv_flow_info_node.h"
#include "service/query_info.h"

// Reads a licence business-progress answer ("D020") into vc_info by the list rule, keeping the
// inner document in jsonRoot.
class DrvFlowInfoParser : public QueryInfo
{
public:
    DrvFlowInfoParser();
    ~DrvFlowInfoParser() override;
    DrvFlowInfoParser(const DrvFlowInfoParser &) = default;
    DrvFlowInfoParser &operator=(const DrvFlowInfoParser &) = default;

    // True when rows were read: records 0 .. total-1 are appended in row order (a missing row
    // gives a record of empty fields). A refusal, a total below 1 or a malformed answer gives
    // false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<DrvFlowInfoNode> vc_info;
};
