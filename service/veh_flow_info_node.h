#pragma once

#include "service/record_fields.h"

// clang-format off
// The 46 fields of a vehicle business application, in order. C_ fields carry the display text
// of the code of the same name; C_PAY is the fee amount. JFBJ, SHJG and SLBJ decide whether
// payment is needed; FZJG, ID, C_PAY and C_YWYY go to payment. The others are shown or carried.
#define VEH_FLOW_INFO_FIELDS(X) \
    X(CLLX) X(CLPP1) X(CLSBDH) X(CLXH) X(C_HPZL) X(C_JFBJ) X(C_PAY) X(C_PZSQYY) X(C_SHJG) X(C_SJLY) \
    X(C_SLBJ) X(C_YWLX) X(C_YWYY) X(FZJG) X(GLBM) X(GXSJ) X(HPHM) X(HPZL) X(ID) X(JFBJ) \
    X(KDDH) X(KDGS) X(LQDMC) X(LXDH) X(LXDZ) X(PZLQD) X(PZSQYY) X(QHP) X(RN) X(SFZMHM) \
    X(SHJG) X(SHR) X(SHRQ) X(SJLY) X(SLBJ) X(SMS) X(SQRQ) X(STD) X(SYR) X(XH) \
    X(XZQH) X(YHDH) X(YWLSH) X(YWLX) X(YWYY) X(ZDBH)
// clang-format on

// One vehicle business application and its progress.
struct VehFlowInfoNode
{
    VEH_FLOW_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(VehFlowInfoNode)
};
