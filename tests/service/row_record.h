#pragma once
// A small record of two fields for the reading-rule tests.

#include "service/json_read.h"

#include <string>

struct Row
{
    std::string XM;
    std::string HPHM;
    bool operator==(const Row &o) const { return XM == o.XM && HPHM == o.HPHM; }
};

inline const service::jsonread::FieldTable<Row> &rowFields()
{
    static const service::jsonread::FieldTable<Row> t {SERVICE_FIELD(Row, XM), SERVICE_FIELD(Row, HPHM)};
    return t;
}
