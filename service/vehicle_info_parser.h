#pragma once

#include <string>
#include <vector>

#include "service/query_info.h"
#include "service/vehicle_info_node.h"

// Reads a full vehicle record answer ("V010") by the single-record rule. jsonRoot stays null.
class VehicleInfoParser : public QueryInfo
{
public:
    VehicleInfoParser();
    ~VehicleInfoParser() override;
    VehicleInfoParser(const VehicleInfoParser &) = default;
    VehicleInfoParser &operator=(const VehicleInfoParser &) = default;

    // True when "Code" is "0" and "total" is exactly 1: the record of row 0 is appended to
    // vc_vehicle (a missing row gives a record of empty fields). Otherwise false, list unchanged.
    bool parse(const std::string &reply) override;

    std::vector<VehicleInfoNode> vc_vehicle;
};
