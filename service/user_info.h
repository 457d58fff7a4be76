#pragma once
// The account record of a user of the service, which is also the parser of the login answer.

#include <string>

#include "service/net_sys_user_veh.h"
#include "service/query_info.h"
#include "service/record_fields.h"

// clang-format off
// The 26 fields of the user record, in order. DWDD and GXSJDRV are neither read from answers nor
// sent; the other 24 are (see exchangedFields).
#define USER_INFO_FIELDS(X) \
    X(YHDH) X(MM) X(SFZMMC) X(YHLX) X(SFZMHM) X(SJHM) X(XM) X(FZJG) X(DZYX) X(LXZSXZQH) \
    X(LXZSXXDZ) X(DWSX) X(DWMC) X(DWDD) X(QYBH) X(ZZJGDM) X(XZQHLB) X(TZFSFW) X(ZT) X(GXSJ) \
    X(JLZT) X(BZ) X(SDRQ) X(GXSJDRV) X(GXSJVEH) X(SMBJ)
// clang-format on

// YHDH is the account's user name; MM its password; FZJG the user's issuing authority (header
// "Fzjg" of the user's own calls); SMBJ the real-name state ("1" confirmed). Of the parser part
// only `code` is used. A plain value: copies copy the parser part and all 26 fields.
class NetSysUserVeh::UserInfo : public QueryInfo
{
public:
    USER_INFO_FIELDS(SERVICE_RECORD_MEMBER)

    UserInfo();
    ~UserInfo() override;
    UserInfo(const UserInfo &) = default;
    UserInfo &operator=(const UserInfo &) = default;

    // Reads a login answer by the single-record rule: true when "Code" is "0" and "total" is
    // exactly 1; then the 24 exchanged fields come from row 0 (a missing key gives "") and DWDD
    // and GXSJDRV keep their values. `code` is set from "Code"; a refused, empty or malformed
    // answer leaves the fields as they were.
    bool parse(const std::string &reply) override;

    // The profile-update document: the 24 exchanged fields as a compact JSON object (keys in
    // byte order, final line feed). It holds the password; it only travels encrypted.
    std::string toJson() const;

    // All 26 fields in order.
    static const RecordFieldTable<UserInfo> &fields();
    // The 24 fields read from login answers and sent back whole.
    static const RecordFieldTable<UserInfo> &exchangedFields();
};
