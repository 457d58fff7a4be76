#pragma once

#include <string>
#include <vector>

#include "service/query_info.h"
#include "vehicle/api/veh_ywyy_info_node.h"

// Reads the appointments of a vehicle ("T067") into vc_info by the list rule of the licence
// appointment parsers, keeping the inner document in jsonRoot.
class Veh_YWYY_InfoParser : public QueryInfo
{
public:
    Veh_YWYY_InfoParser();
    ~Veh_YWYY_InfoParser() override;
    Veh_YWYY_InfoParser(const Veh_YWYY_InfoParser &) = default;
    Veh_YWYY_InfoParser &operator=(const Veh_YWYY_InfoParser &) = default;

    // True when at least one row was announced and read: records 0 .. total-1 are appended in row
    // order, a row missing from "rows" giving a record of empty fields. A refusal, a total below
    // 1 (code then still "0") or a malformed answer gives false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<Veh_YWYY_InfoNode> vc_info;
};
