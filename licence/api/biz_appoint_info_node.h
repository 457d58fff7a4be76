#pragma once

#include "service/record_fields.h"

// clang-format off
// The 25 fields of an appointment, in order; the licence and the vehicle appointment records
// share them. C_ fields carry the display text of the code of the same name. The lists show
// C_YWBLDD, YYRQ, C_YYCC, C_JLZT (licence) and C_HPZL, HPHM (vehicle); a cancellation sends back
// CZIP, LX, SFZMHM, SJLY, YWBLDD, YYCC and YYRQ. The others are carried.
#define APPOINT_INFO_FIELDS(X) \
    X(CZIP) X(CZSJ) X(C_HPZL) X(C_JLZT) X(C_LX) X(C_SJLY) X(C_YWBLDD) X(C_YYCC) X(DXYZM) X(HPHM) \
    X(HPZL) X(JLZT) X(LX) X(QDBJ) X(QDLSH) X(QDSJ) X(SFZMHM) X(SJHM) X(SJLY) X(XM) \
    X(YHDH) X(YWBLDD) X(YWLX) X(YYCC) X(YYRQ)
// clang-format on

// One appointment made for a licence holder (an answer row of the licence appointment list). A
// default record has every field empty.
struct BizAppointInfoNode
{
    APPOINT_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(BizAppointInfoNode)
};
