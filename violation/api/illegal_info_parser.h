#pragma once

#include <string>
#include <vector>

#include "service/query_info.h"
#include "violation/api/illegal_info_node.h"

// Reads one page of violations ("X011", "X020") into vc_info. total is the number of all
// violations matching the query, not the number of rows on the page; jsonRoot stays null.
class IllegalInfoParser : public QueryInfo
{
public:
    IllegalInfoParser();
    ~IllegalInfoParser() override;
    IllegalInfoParser(const IllegalInfoParser &) = default;
    IllegalInfoParser &operator=(const IllegalInfoParser &) = default;

    // True when the page was read: code, messageString and total are stored as read, and one
    // record per element of "rows" present (however many total claims) is appended in row order.
    // A refusal, a total below 1 or a malformed answer gives false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<IllegalInfoNode> vc_info;
};
