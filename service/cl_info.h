#pragma once

#include "service/record_fields.h"

// clang-format off
// The 14 fields of a bound vehicle, in order. Used: YHDH and SXH identify the binding when
// unbinding; HPHM (without the province character), HPZL, C_HPZL and GXSJ are shown and sent;
// FZJG is the header authority of the vehicle's business calls. The others are carried.
#define CL_INFO_FIELDS(X) \
    X(YHDH) X(YHLX) X(SXH) X(JDCXH) X(HPHM) X(JDCSYR) X(SJHM) \
    X(CCBDSJ) X(GXSJ) X(BZ) X(JLZT) X(FZJG) X(C_HPZL) X(HPZL)
// clang-format on

// One vehicle bound to the account (an answer row of the bound-vehicle list).
struct CL_Info
{
    CL_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(CL_Info)
};
