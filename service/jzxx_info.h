#pragma once

#include <string>

#include "service/record_fields.h"

// clang-format off
// The 59 row fields of a full licence record, in order. Read by the system: DABH, SFZMHM, ZJCX,
// QFRQ, YXQZ, ZT, FZJG, BZ, XH, SFZMMC, XM, DJZSXXDZ, LXZSXZQH, LXZSXXDZ, LXDH, SJHM, SYYXQZ;
// the others are kept and read by nothing.
#define JZXX_INFO_FIELDS(X) \
    X(C_ZT) X(C_SFZMMC) X(C_FZJG) X(DABH) X(SFZMHM) X(ZJCX) X(YZJCX) X(QFRQ) X(SYRQ) X(CCLZRQ) \
    X(CCFZJG) X(JZQX) X(YXQS) X(YXQZ) X(LJJF) X(CFRQ) X(XXTZRQ) X(BZCS) X(ZT) X(LY) \
    X(JXMC) X(JLY) X(XZQH) X(XZQJ) X(FZRQ) X(JBR) X(GLBM) X(FZJG) X(GXSJ) X(LSH) \
    X(XGZL) X(BZ) X(JYW) X(YDABH) X(SQDM) X(ZXBH) X(XH) X(SFZMMC) X(HMCD) X(XM) \
    X(XB) X(CSRQ) X(GJ) X(DJZSXZQH) X(DJZSXXDZ) X(LXZSXZQH) X(LXZSXXDZ) X(LXZSYZBM) X(LXDH) X(SJHM) \
    X(DZYX) X(ZZZM) X(ZZFZJG) X(ZZFZRQ) X(SFBD) X(DWBH) X(SYYXQZ) X(XCZG) X(XCZJCX)
// clang-format on

// The full record the service holds for a driving licence ("D010"): 59 fields from the answer's
// row, then the answer's result code.
struct JZXX_Info
{
    JZXX_INFO_FIELDS(SERVICE_RECORD_MEMBER)
    std::string Code; // "Code" of the answer ("0" when the service answered with success)

    // The 59 row fields (Code is not among them).
    static const RecordFieldTable<JZXX_Info> &fields();
    bool operator==(const JZXX_Info &other) const;
    bool operator!=(const JZXX_Info &other) const { return !(*this == other); }
};

// Reads a "D010" answer into `record` by the single-record rule: without a "Code" the record is
// unchanged; otherwise Code is stored, and only a "Code" of "0" with exactly one row fills the
// other fields. True when a record was read; a malformed answer gives false.
bool parseJZXXInfo(JZXX_Info &record, const std::string &reply);
