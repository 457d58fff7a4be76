#pragma once
// Base of every API class: one SOAP context with its proxy, a cipher, and the outcome of the last
// operation or result check.

#include "service/aes.h"

#include "soapBasicHttpBinding_USCOREIqvrOutServiceProxy.h"

#include <string>

class BaseSoapHeader;

// An API object serves one call at a time on one thread. It cannot be copied (its context owns
// sockets and buffers); work and completion share one through std::shared_ptr. The destructor is
// not virtual: API objects are always destroyed as their own class.
class BaseSoapActionAPI
{
public:
    // Proxy on the given endpoint (the text is copied), error "", _success true; the settings'
    // namespace table, UTF-8 texts and call limits (time-outs, the call's deadline, the largest
    // reply) installed in the context.
    explicit BaseSoapActionAPI(const std::string &endpoint);
    // The same on the service endpoint of the process-wide settings.
    BaseSoapActionAPI();
    ~BaseSoapActionAPI();
    BaseSoapActionAPI(const BaseSoapActionAPI &) = delete;
    BaseSoapActionAPI &operator=(const BaseSoapActionAPI &) = delete;

    // The four operations. Each encrypts doc, sends xtlb, jkxlh, jkid and the encrypted document
    // with the header attached before (if any), and returns the result text. On success _success
    // is true and error "". On any failure (transport, HTTP, SOAP fault, a call past its deadline
    // or over the reply limit, no result element or an empty one) _success is false, error
    // "网络异常错误", and the result is "网络或者服务器错误" for queryData and "error" for the
    // other three. The header is detached when the operation returns.
    std::string queryDataRes(
        const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc);
    std::string writeDataRes(
        const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc);
    std::string queryData(
        const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc);
    std::string writeData(
        const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc);

    // Builds the header's text and makes it the context's header record for the next operation.
    // The caller keeps header alive until that operation has returned.
    void attachHeader(BaseSoapHeader &header);

    // Puts a ready header text into the object's own header record and attaches it for the next
    // operation (a header that is not a BaseSoapHeader).
    void setHeaderText(const std::string &text);

    // 1 when the service accepted the call ("Code" is exactly the text "0"), else 0. Sets
    // _success and error: after a refusal error is the text of "Message", or the whole reply when
    // "Message" is missing, null or not a text. A reply "error" or "" (no answer) gives
    // "网络异常错误". A reply that is not a JSON object (JSON followed by anything but blanks
    // and comments is not JSON), or whose "Code" is not a text, is a refusal. Never throws.
    //
    // _success false with error "" means the service refused with an empty "Message": there is
    // no text of the service to show, and the caller shows its own failure text.
    //
    // An accepted reply's parse is kept for the parser that reads the very same text next on this
    // thread (QueryInfo::parse and the jsonread readers), so the reply is parsed once.
    int checkResult(const std::string &reply);

    BasicHttpBinding_USCOREIqvrOutServiceProxy m_soapProxy;
    AES _myAes;
    std::string error;
    bool _success;

private:
    enum class Operation
    {
        QueryDataRes,
        WriteDataRes,
        QueryData,
        WriteData
    };
    std::string run(Operation op, const std::string &xtlb, const std::string &jkxlh, const std::string &jkid,
        const std::string &encryptedDoc);

    std::string m_endpoint;
    // The header record made by setHeaderText, and its text.
    SOAP_ENV__Header m_ownHeader;
    std::string m_ownHeaderText;
};
