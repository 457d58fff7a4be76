#pragma once

#include <string>

#include "service/net_data_recv.h"
#include "violation/api/illegal_info_parser.h"

struct JZ_Info;

// The violation queries and online processing. Operations are synchronous on the caller's
// thread and never throw; afterwards `_success` and `error` describe the outcome.
class IllegalInfo_API : public NetDataRecv
{
public:
    IllegalInfo_API();
    IllegalInfo_API(const IllegalInfo_API &) = delete;
    IllegalInfo_API &operator=(const IllegalInfo_API &) = delete;

    // Page `page` (1 for the first, 10 a page) of the violations of licence number jszh in every
    // payment and processing state ("X011", header authority fzjg). A refused or failed call gives
    // an empty parser with the check's error; an accepted answer that cannot be read (no
    // violation, or malformed) gives the parser as read, _success false and "JSON解析失败".
    IllegalInfoParser queryByLicence(int page, const std::string &fzjg, const std::string &jszh);

    // The same for the unpaid violations of the vehicle with plate hphm (without the province
    // character) and plate type hpzl ("X020").
    IllegalInfoParser queryByPlate(int page, const std::string &fzjg, const std::string &hphm, const std::string &hpzl);

    // Processes the violation xh online for the chosen bound licence ("X021", header authority
    // fzjg), once the typed archive number dabh equals the one in the licence's full record
    // (read first with a separate call object). Returns the penalty decision number the service
    // answers, or "" on failure. An empty dabh, a record that was not read or a different number
    // is refused with "输入的档案编号与数据库中的不一致" and nothing is sent.
    std::string processViolation(
        const JZ_Info &licence, const std::string &dabh, const std::string &xh, const std::string &fzjg);
};
