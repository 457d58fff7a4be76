#pragma once
// The payment order: asks the service for the address of the bank's payment page.

#include <string>

#include "service/net_data_recv.h"

// One object per order. Operations are synchronous on the caller's thread and never throw;
// afterwards `_success` and `error` describe the outcome.
class Pay_API : public NetDataRecv
{
public:
    Pay_API();
    Pay_API(const Pay_API &) = delete;
    Pay_API &operator=(const Pay_API &) = delete;

    // Orders the payment of `id` (business type jylx "3" fine, "2" licence fee, "1" vehicle fee,
    // issuing authority fzjg) by method 0 ("U002") or 1 ("U003") and returns the bank page's
    // address. Method 1 for a business fee is refused with "该业务暂时不能使用建行支付" without a
    // call; any other method is refused with "请选择支付方式". A refused or failed call gives ""
    // with the check's error; an accepted answer without a loadable http/https address gives "",
    // _success false and "支付地址获取失败".
    std::string getPayUrl(int method, const std::string &jylx, const std::string &fzjg, const std::string &id);

    // The address an accepted answer names. Method 1: the text of "Message" with every "%"
    // written as "%25". Method 0: from the "TOKEN" of the JSON text of "Message", the address
    // part (12 characters after the end of the first "URL", up to the next "&" or the end) then
    // "?SESSIONID=" then the session (12 characters after the end of the first "SESSIONID", to
    // the end). "" when the answer lacks a part or a part would start past the end.
    static std::string extractPayUrl(const std::string &reply, int method);
};
