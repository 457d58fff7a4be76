#pragma once

#include <string>

#include "service/net_data_recv.h"
#include "service/vehicle_info_parser.h"

// The full vehicle record ("V010"), and binding ("RES_T031") and unbinding ("RES_T032") a
// vehicle to the logged-in account. Operations are synchronous on the caller's thread; `error`
// and `_success` describe the last one.
class VehicleInfo_API : public NetDataRecv
{
public:
    VehicleInfo_API();

    // The full record of the plate hphm (without the province character) of plate type hpzl,
    // asked with header authority fzjg. The answer passes the result check first (which sets
    // _success and error); vc_vehicle holds one record only after an accepted answer with
    // exactly one row.
    VehicleInfoParser queryVehicle(const std::string &hpzl, const std::string &hphm, const std::string &fzjg);

    // Binds the vehicle to the current user after checking the service's record against the
    // account and the typed engine-number tail. The header authority is the province character
    // followed by the first character of the typed plate. Returns 1 when bound, else 0 with
    // _success false and error:
    //  - no record: "查询不到该号牌信息!";
    //  - the record's owner identity number empty or not the account's:
    //    "不能添加，该机动车所有人身份证号与你的注册身份证号不同！";
    //  - the record's engine number shorter than six, the tail empty, or the last six characters
    //    not equal to the tail: "不能添加，该机动车发动机号与输入的发动机号不同！";
    //  - "RES_T031" refused or failed: the result check's text.
    int bindVehicle(const std::string &hpzl, const std::string &hphm, const std::string &fdjhTail);

    // Removes the binding sxh of account yhdh, with header authority fzjg and "LoginUser" yhdh.
    // 1 when the service removed it, else 0 with the check's text.
    int unbindVehicle(const std::string &yhdh, const std::string &sxh, const std::string &fzjg);
};

// The last six bytes of text, or all of it when it is shorter.
std::string lastSixChars(const std::string &text);
