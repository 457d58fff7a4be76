#pragma once

#include <string>
#include <vector>

#include "licence/api/drv_lic_yycc_node.h"
#include "service/query_info.h"

// Reads the time slots of a service place ("T065") into vc_info by the list rule, keeping the inner
// document in jsonRoot.
class DrvLic_YYCCParser : public QueryInfo
{
public:
    DrvLic_YYCCParser();
    ~DrvLic_YYCCParser() override;
    DrvLic_YYCCParser(const DrvLic_YYCCParser &) = default;
    DrvLic_YYCCParser &operator=(const DrvLic_YYCCParser &) = default;

    // True when at least one row was announced and read: records 0 .. total-1 are appended in row
    // order, a row missing from "rows" giving a record of empty fields. A refusal, a total below
    // 1 (code then still "0") or a malformed answer gives false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<DrvLic_YYCCNode> vc_info;
};
