#pragma once

#include "service/record_fields.h"

// The 12 fields of a news item, in order. The screens show FBSJ (time of publication) and XXNR
// (the text of the item); the others are carried.
#define TRAFFIC_INFO_FIELDS(X)                                                                                         \
    X(FBBM) X(FBR) X(FBSJ) X(RN) X(SHBJ) X(SHR) X(SHRQ) X(XXBT) X(XXID) X(XXLB) X(XXNR) X(ZDBJ)

// One traffic news item of a city (an answer row of the news query). A default record has every
// field empty.
struct TrafficInfoNode
{
    TRAFFIC_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(TrafficInfoNode)
};
