#pragma once

#include <string>

// One vehicle plate type of the code tables.
struct HPZL_Node
{
    std::string hpzl_value; // plate-type code, sent to the service as HPZL
    std::string hpzl_name;  // plate-type name, shown in pick lists

    bool operator==(const HPZL_Node &other) const
    {
        return hpzl_value == other.hpzl_value && hpzl_name == other.hpzl_name;
    }
    bool operator!=(const HPZL_Node &other) const { return !(*this == other); }
};
