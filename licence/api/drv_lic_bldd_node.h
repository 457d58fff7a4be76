#pragma once

#include "service/record_fields.h"

// The 8 fields of a service place, in order. FZJG is the authority the place belongs to (sent
// with the time-slot query); LQDDM its code (sent as YWBLDD); LQDMC, LXDZ and LXDH its name,
// address and telephone (shown). XZQH, YYMS and ZT are carried.
#define DRV_LIC_BLDD_FIELDS(X) X(FZJG) X(LQDDM) X(LQDMC) X(LXDH) X(LXDZ) X(XZQH) X(YYMS) X(ZT)

// One service hall of an issuing authority where appointments are made (an answer row of the
// place query). A default record has every field empty.
struct DrvLic_BLDDNode
{
    DRV_LIC_BLDD_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(DrvLic_BLDDNode)
};
