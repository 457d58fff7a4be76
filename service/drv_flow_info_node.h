#pragma once

#include "service/record_fields.h"

// clang-format off
// The 38 fields of a licence business application, in order. C_ fields carry the display text
// of the code of the same name; C_PAY is the fee amount. Shown: C_SHJG, C_SLBJ, C_YWLX, JFBJ,
// LXDH, LXDZ, SQRQ, XM; passed to payment: C_PAY, C_YWLX, FZJG, ID. The others are carried.
#define DRV_FLOW_INFO_FIELDS(X) \
    X(C_JFBJ) X(C_PAY) X(C_SHJG) X(C_SJLY) X(C_SLBJ) X(C_YWLX) X(C_YWYY) X(DABH) X(FZJG) X(GLBM) \
    X(GXSJ) X(ID) X(JFBJ) X(KDDH) X(KDGS) X(LQDMC) X(LXDH) X(LXDZ) X(PZLQD) X(PZSQYY) \
    X(RN) X(SFZMHM) X(SHJG) X(SHR) X(SHRQ) X(SJLY) X(SLBJ) X(SMS) X(SQRQ) X(XH) \
    X(XM) X(XZQH) X(YHDH) X(YWLSH) X(YWLX) X(YWYY) X(ZDBH) X(ZJCX)
// clang-format on

// One driving-licence business application and its progress.
struct DrvFlowInfoNode
{
    DRV_FLOW_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    SERVICE_RECORD_DECLARATIONS(DrvFlowInfoNode)
};
