#pragma once

#include <string>
#include <vector>

#include "service/query_info.h"
#include "violation/api/traffic_info_node.h"

// Reads the news of one city ("T084") into vc_info under the list rule; jsonRoot keeps the inner
// document of an accepted answer.
class TrafficInfoParser : public QueryInfo
{
public:
    TrafficInfoParser();
    ~TrafficInfoParser() override;
    TrafficInfoParser(const TrafficInfoParser &) = default;
    TrafficInfoParser &operator=(const TrafficInfoParser &) = default;

    // True when at least one news item was read: records 0 .. total-1 are appended, a row missing
    // from "rows" giving an item of empty texts. A refusal, a total below 1 or a malformed answer
    // gives false and leaves vc_info unchanged.
    bool parse(const std::string &reply) override;

    std::vector<TrafficInfoNode> vc_info;
};
