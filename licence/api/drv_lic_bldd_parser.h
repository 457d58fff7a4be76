#pragma once

#include <string>
#include <vector>

#include "licence/api/drv_lic_bldd_node.h"
#include "service/query_info.h"

// Reads the service places of an issuing authority ("T070") into vc_info by the list rule, keeping the inner
// document in jsonRoot.
class DrvLic_BLDDParser : public QueryInfo
{
public:
    DrvLic_BLDDParser();
    ~DrvLic_BLDDParser() override;
    DrvLic_BLDDParser(const DrvLic_BLDDParser &) = default;
    DrvLic_BLDDParser &operator=(const DrvLic_BLDDParser &) = default;

    // True when at least one row was announced and read: records 0 .. total-1 are appended in row
    // order, a row missing from "rows" giving a record of empty fields. A refusal, a total below
    // 1 (code then still "0") or a malformed answer gives false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<DrvLic_BLDDNode> vc_info;
};
