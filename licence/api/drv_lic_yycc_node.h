#pragma once

#include "service/record_fields.h"

// The 6 fields of a time slot, in order. C_YYCC is the slot's display name; DAY its date (sent as
// YYRQ); YYCC its code (sent as YYCC); YYRS, YYYRS and KYYRS the places offered, already booked
// and still free, as decimal texts ("0" free means the slot is full).
#define DRV_LIC_YYCC_FIELDS(X) X(C_YYCC) X(DAY) X(KYYRS) X(YYCC) X(YYRS) X(YYYRS)

// One time slot of a day at a service place (an answer row of the time-slot query). A default
// record has every field empty.
struct DrvLic_YYCCNode
{
    DRV_LIC_YYCC_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(DrvLic_YYCCNode)
};
