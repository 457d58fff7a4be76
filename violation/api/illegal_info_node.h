#pragma once

#include "service/record_fields.h"

// clang-format off
// The 85 fields of a violation, in order: ascending byte order of the service's keys, except XH,
// which comes last. Read by the system: CLSJ (processing time, empty while unprocessed), C_WFXW
// (text of the violation), FKJE (fine in yuan), FZJG (issuing authority), HPHM, JSZH, WFDZ,
// WFJFS (points), WFSJ (time), JDSBH (penalty decision number), JKBJ ("0" unpaid, "1" paid),
// JKRQ (payment date) and XH (serial number of the record). The others are carried.
#define ILLEGAL_INFO_FIELDS(X) \
    X(BZ) X(BZZ) X(CCLZRQ) X(CFZL) X(CLDXBJ) X(CLFL) X(CLJG) X(CLJGMC) X(CLSJ) X(C_HPZL) \
    X(C_JKBJ) X(C_WFXW) X(DABH) X(DDJDWZ) X(DDMS) X(DH) X(DKBJ) X(DLLX) X(DSR) X(FKJE) \
    X(FSJG) X(FXJG) X(FXJGMC) X(FZJG) X(GLXZDJ) X(GXSJ) X(HCBJ) X(HPHM) X(HPZL) X(JBR1) \
    X(JBR2) X(JD) X(JDCSYR) X(JDSBH) X(JDSLB) X(JKBJ) X(JKFS) X(JKRQ) X(JLLX) X(JMZNJBJ) \
    X(JSJG) X(JSJQBJ) X(JSZH) X(JTFS) X(LDDM) X(LRR) X(LRSJ) X(LXFS) X(NL) X(PZBH) \
    X(RN) X(RYFL) X(SCZ) X(SGDJ) X(SYXZ) X(WD) X(WFBH) X(WFDD) X(WFDZ) X(WFJFS) \
    X(WFSJ) X(WFXW) X(WSJYW) X(XB) X(XRMS) X(XXLY) X(XZQH) X(YLZZ1) X(YLZZ2) X(YLZZ3) \
    X(YLZZ4) X(YLZZ5) X(YLZZ6) X(YLZZ7) X(YLZZ8) X(YWJYW) X(ZDBJ) X(ZDJLBJ) X(ZJCX) X(ZJMC) \
    X(ZNJ) X(ZQMJ) X(ZSXXDZ) X(ZSXZQH) X(XH)
// clang-format on

// One traffic violation (an answer row of the violation queries). A default record has every
// field empty; records are values and are copied from list to screen.
struct IllegalInfoNode
{
    ILLEGAL_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(IllegalInfoNode)
};
