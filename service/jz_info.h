#pragma once

#include "service/record_fields.h"

// clang-format off
// The 14 fields of a bound licence, in order. Used: YHDH and SXH identify the binding when
// unbinding; C_SFZMHM and XM make the pick-list text; SFZMHM is the licence number of the licence
// queries; DABH is compared with a typed archive number; FZJG is the header authority of the
// licence's business calls. The others are carried.
#define JZ_INFO_FIELDS(X) \
    X(YHDH) X(C_SFZMHM) X(YHLX) X(SXH) X(SFZMMC) X(SFZMHM) X(DABH) \
    X(XH) X(XM) X(GXSJ) X(BZ) X(JLZT) X(FZJG) X(CCBDSJ)
// clang-format on

// One driving licence bound to the account (an answer row of the bound-licence list).
struct JZ_Info
{
    JZ_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(JZ_Info)
};
