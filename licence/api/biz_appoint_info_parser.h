#pragma once

#include <string>
#include <vector>

#include "licence/api/biz_appoint_info_node.h"
#include "service/query_info.h"

// Reads the appointments of a licence holder ("T066") into vc_info by the list rule, keeping the inner
// document in jsonRoot.
class BizAppointInfoParser : public QueryInfo
{
public:
    BizAppointInfoParser();
    ~BizAppointInfoParser() override;
    BizAppointInfoParser(const BizAppointInfoParser &) = default;
    BizAppointInfoParser &operator=(const BizAppointInfoParser &) = default;

    // True when at least one row was announced and read: records 0 .. total-1 are appended in row
    // order, a row missing from "rows" giving a record of empty fields. A refusal, a total below
    // 1 (code then still "0") or a malformed answer gives false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<BizAppointInfoNode> vc_info;
};
