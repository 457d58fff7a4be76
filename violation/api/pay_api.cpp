/*
 * Turns a payment order into the address of a payment page. Unsupported methods and combinations
 * are refused before anything is sent; otherwise the order goes out, the reply is checked, and the
 * address is extracted and tested before it is returned. The two methods share the request
 * document but differ in message code and in how the address is read from the reply.
 */
#include "violation/api/pay_api.h"

#include <json/value.h>

#include "service/json_read.h"
#include "service/net_sys_user_veh.h"
#include "service/record_api_support.h"
#include "service/user_info.h"
#include "service/web_address.h"

namespace {

const char *const kNoDirectPayText = "该业务暂时不能使用建行支付";
const char *const kNoMethodText = "请选择支付方式";
const char *const kNoAddressText = "支付地址获取失败";

// Where a keyword's value begins: 12 characters after the keyword's end.
const std::size_t kValueOffset = 12;

// Start of the value of the first `keyword` in text, or npos when the keyword is missing or the
// value would begin past the end.
std::size_t valueStart(const std::string &text, const char *keyword)
{
    const std::size_t at = text.find(keyword);
    if (at == std::string::npos)
        return std::string::npos;
    // For "URL" at position 0 the value starts at 0 + 3 + 12 = 15.
    const std::size_t start = at + std::char_traits<char>::length(keyword) + kValueOffset;
    // A start equal to the size passes and yields an empty value; anything larger would make
    // substr throw in extractPayUrl.
    return start > text.size() ? std::string::npos : start;
}

} // namespace

Pay_API::Pay_API() = default;

std::string Pay_API::getPayUrl(int method, const std::string &jylx, const std::string &fzjg, const std::string &id)
{
    if (method != 0 && method != 1) {
        service::refuse(*this, kNoMethodText);
        return "";
    }
    if (method == 1 && (jylx == "1" || jylx == "2")) {
        service::refuse(*this, kNoDirectPayText);
        return "";
    }
    const NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    const std::string doc = service::requestDocument(
        {{"FZJG", fzjg}, {"ID", id}, {"JYLX", jylx}, {"MOBILEID", user.SJHM}, {"ZFZD", "WAP"}});
    const std::string reply = send(2, method == 0 ? "U002" : "U003", doc, fzjg);
    if (checkResult(reply) == 0)
        return "";
    const std::string address = extractPayUrl(reply, method);
    // The address comes from outside: only a well-formed absolute http/https address is opened.
    if (!service::isLoadableWebAddress(address)) {
        // The reply has already passed its check, so the failure has to be recorded here for the
        // caller to see it.
        service::refuse(*this, kNoAddressText);
        return "";
    }
    return address;
}

std::string Pay_API::extractPayUrl(const std::string &reply, int method)
{
    const std::string message = service::replyMessage(reply);
    if (method == 1) {
        std::string escaped;
        escaped.reserve(message.size());
        for (char ch : message) {
            // Escapes that are already present are escaped again: "a%2Fb" becomes "a%252Fb".
            if (ch == '%')
                escaped += "%25";
            else
                escaped += ch;
        }
        return escaped;
    }

    Json::Value inner;
    std::string token;
    if (!service::jsonread::parseJson(message, inner) || !service::jsonread::textOf(inner, "TOKEN", token))
        return "";
    const std::size_t u = valueStart(token, "URL");
    const std::size_t v = valueStart(token, "SESSIONID");
    if (u == std::string::npos || v == std::string::npos)
        return "";
    // The search begins at the address, so an earlier "&" cannot cut it. With u = 15 and "&" at
    // 40, 25 characters are taken.
    const std::size_t end = token.find('&', u);
    const std::string address = token.substr(u, end == std::string::npos ? std::string::npos : end - u);
    return address + "?SESSIONID=" + token.substr(v);
}
