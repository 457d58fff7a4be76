#pragma once

#include <optional>
#include <string>

#include "service/base_soap_action_api.h"
#include "service/jzxx_info.h"

// The full licence record ("D010"), and binding ("RES_T021") and unbinding ("RES_T022") a
// licence to the logged-in account. Operations are synchronous on the caller's thread; `error`
// and `_success` describe the last one.
class DriverLicense_API : public BaseSoapActionAPI
{
public:
    DriverLicense_API();

    // The full record of the licence of identity document number sfzmhm, asked with header
    // authority fzjg. The answer is not result-checked: after a transport failure the record is
    // empty (_success false, error "网络异常错误"); after a refusal or an answer without exactly
    // one row only Code is filled; the flag is then true and error "".
    JZXX_Info queryLicense(const std::string &sfzmhm, const std::string &fzjg);

    // Binds the licence of the typed identity number sfzmhm to the current user, once the typed
    // archive number dabh equals the service's record. The authority is fzjg when given, else
    // the code-table authority of dabh's first four characters. Returns true when the service
    // bound it. Refusals, each with _success false:
    //  - no authority (none found, or an empty one given): "未找到档案编号对应的发证机关", nothing
    //    sent;
    //  - dabh empty, the record not read, or dabh not equal to its archive number (bytes):
    //    "档案编号输入有误", "RES_T021" not sent;
    //  - "RES_T021" refused or failed: the result check's text.
    // The binding document carries the record's values and the current user's YHDH and YHLX; its
    // header authority is the record's FZJG.
    bool bindLicense(
        const std::string &sfzmhm, const std::string &dabh, const std::optional<std::string> &fzjg = std::nullopt);

    // Removes the binding sxh of account yhdh (both from the chosen bound licence), with header
    // authority fzjg. True when the service removed it; otherwise error is the check's text.
    bool unbindLicense(const std::string &yhdh, const std::string &sxh, const std::string &fzjg);
};
