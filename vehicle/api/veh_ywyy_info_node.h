#pragma once

#include "licence/api/biz_appoint_info_node.h"
#include "service/record_fields.h"

// One vehicle business appointment (an answer row of the vehicle appointment list): the same 25
// fields as the licence appointment record, in the same order (APPOINT_INFO_FIELDS). A default
// record has every field empty.
struct Veh_YWYY_InfoNode
{
    APPOINT_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(Veh_YWYY_InfoNode)
};
