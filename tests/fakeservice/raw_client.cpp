/*
 * Encrypts a header and a document, sends them through the gSOAP proxy by one of four operations,
 * and hands back the status with a copy of the result text. The send method looks up the operation
 * for a jkid, builds both texts and passes them to the full call overload, which does all the
 * network work with a proxy of its own each time. The reading functions then parse the answer in
 * layers: the result is a JSON object, and its "Message" may hold further JSON as a string.
 */
#include "raw_client.h"

#include "fakeservice/reply.h"
#include "service/aes.h"
#include "service/settings.h"

#include "qvr_runtime.h"
#include "soapBasicHttpBinding_USCOREIqvrOutServiceProxy.h"

namespace fakeservice_test {

using fake::Operation;

// Keeps a reference to settings, which must therefore outlive the client; the account is decrypted
// once here and reused for each header.
Client::Client(const Settings &settings) : m_settings(settings)
{
    AES aes(settings.cipherKey(), settings.cipherIv());
    m_accountName = aes.decrypt(settings.accountNameEnc());
    m_accountPassword = aes.decrypt(settings.accountPasswordEnc());
}

std::string Client::header(const std::string &loginUser, const std::map<std::string, std::string> &more) const
{
    Json::Value h(Json::objectValue);
    h["BZ"] = "0123456789abcdef0123456789abcdef";
    h["LoginUser"] = loginUser;
    h["Name"] = m_accountName;
    h["PassWord"] = m_accountPassword;
    h["RequestIP"] = "";
    // Applied last so that an entry in more replaces a usual member of the same name, such as an
    // empty "RequestIP".
    for (const auto &[key, value] : more)
        h[key] = value;
    return fake::compactJson(h) + "\n";
}

Reply Client::call(Operation op, const std::string &jkid, const std::string &document,
    const std::optional<std::string> &headerText, const std::string &xtlb, const std::optional<std::string> &serial,
    bool encryptDocument) const
{
    AES aes(m_settings.cipherKey(), m_settings.cipherIv());
    std::string serialText = serial.value_or(m_settings.interfaceSerial());
    // The request structures take non-const char pointers, so the texts are copied into local
    // strings that stay alive until the operation returns.
    std::string category = xtlb, id = jkid;
    std::string doc = encryptDocument ? aes.encrypt(document) : document;
    std::string headerB64 = headerText ? aes.encrypt(*headerText) : "";

    BasicHttpBinding_USCOREIqvrOutServiceProxy proxy(m_settings.serviceEndpoint().c_str());
    // gSOAP reads a negative timeout as microseconds and a positive one as seconds: 500000 here
    // becomes -500000, half a second.
    if (recvTimeoutMicroseconds > 0)
        proxy.recv_timeout = -recvTimeoutMicroseconds;
    // Makes gSOAP treat char strings as UTF-8, without which non-ASCII text would not pass through
    // unchanged.
    soap_set_mode(&proxy, SOAP_C_UTFSTRING);
    soap_set_namespaces(
        &proxy, qvr_namespace_table(m_settings.serviceNamespace().c_str(), m_settings.toolingNamespace().c_str()));
    SOAP_ENV__Header header {};
    header.ns1__header = headerB64.data();
    // Without headerText no SOAP header is attached at all, whereas an empty string still sends
    // one holding the encrypted empty text.
    if (headerText)
        proxy.header = &header;
    Reply reply;
    // Fills the request, runs the operation and returns the response's result member.
    auto invoke = [&](auto request, auto response, char *decltype(request)::*documentMember,
                      char *decltype(response)::*resultMember, auto operation) -> const char * {
        request.xtlb = category.data();
        request.jkxlh = serialText.data();
        request.jkid = id.data();
        request.*documentMember = doc.data();
        // The null endpoint and action leave the proxy to use its own endpoint and the operation's
        // default SOAPAction.
        reply.status = (proxy.*operation)(nullptr, nullptr, &request, &response);
        return response.*resultMember;
    };
    using P = BasicHttpBinding_USCOREIqvrOutServiceProxy;
    using QR = _ns1__QueryData_USCORERes;
    using QRR = _ns1__QueryData_USCOREResResponse;
    using WR = _ns1__WriteData_USCORERes;
    using WRR = _ns1__WriteData_USCOREResResponse;
    const char *result = nullptr;
    switch (op) {
    case Operation::QueryDataRes:
        // The cast picks the overload that takes an endpoint and an action, since an overloaded
        // name alone gives the auto parameter no type to deduce.
        result = invoke(QR {}, QRR {}, &QR::QueryDoc, &QRR::QueryData_ResResult,
            static_cast<int (P::*)(const char *, const char *, QR *, QRR *)>(&P::QueryData_USCORERes));
        break;
    case Operation::WriteDataRes:
        result = invoke(WR {}, WRR {}, &WR::WriteDoc, &WRR::WriteData_ResResult,
            static_cast<int (P::*)(const char *, const char *, WR *, WRR *)>(&P::WriteData_USCORERes));
        break;
    case Operation::QueryData:
        result = invoke(_ns1__QueryData {}, _ns1__QueryDataResponse {}, &_ns1__QueryData::QueryDoc,
            &_ns1__QueryDataResponse::QueryDataResult,
            static_cast<int (P::*)(const char *, const char *, _ns1__QueryData *, _ns1__QueryDataResponse *)>(
                &P::QueryData));
        break;
    case Operation::WriteData:
        result = invoke(_ns1__WriteData {}, _ns1__WriteDataResponse {}, &_ns1__WriteData::WriteDoc,
            &_ns1__WriteDataResponse::WriteDataResult,
            static_cast<int (P::*)(const char *, const char *, _ns1__WriteData *, _ns1__WriteDataResponse *)>(
                &P::WriteData));
        break;
    }
    // The result text lives in memory managed by the proxy, so it must be copied before destroy; a
    // failed call leaves reply.result empty and keeps only the status.
    if (reply.status == SOAP_OK && result)
        reply.result = result;
    // The header is a local variable, so the proxy lets go of it before cleaning up.
    proxy.header = nullptr;
    proxy.destroy();
    return reply;
}

Reply Client::call(Operation op, const std::string &jkid, const std::string &document) const
{
    return call(op, jkid, document, header());
}

Reply Client::send(const std::string &jkid, const Json::Value &doc, const std::string &loginUser,
    const std::map<std::string, std::string> &more) const
{
    // The operation each interface goes by on the client's side.
    static const std::map<std::string, Operation> operations = {
        {"RES_L000", Operation::QueryDataRes},
        {"RES_L001", Operation::QueryDataRes},
        {"RES_T011", Operation::WriteDataRes},
        {"RES_T012", Operation::WriteDataRes},
        {"RES_T014", Operation::WriteDataRes},
        {"RES_T041", Operation::WriteDataRes},
        {"RES_T020", Operation::QueryDataRes},
        {"RES_T021", Operation::WriteDataRes},
        {"RES_T030", Operation::QueryDataRes},
        {"RES_T031", Operation::WriteDataRes},
        {"S001", Operation::WriteData},
        {"T061", Operation::WriteData},
        {"T064", Operation::WriteData},
        {"D022", Operation::WriteData},
        {"D031", Operation::WriteData},
        {"V022", Operation::WriteData},
        {"V031", Operation::WriteData},
        {"X021", Operation::WriteData},
        {"U002", Operation::WriteData},
        {"U003", Operation::WriteData},
    };
    const auto it = operations.find(jkid);
    // A jkid missing from the table goes out as QueryData, so a new interface that writes needs
    // its own entry above.
    return call(
        it == operations.end() ? Operation::QueryData : it->second, jkid, documentText(doc), header(loginUser, more));
}

std::string documentText(const Json::Value &doc)
{
    return fake::compactJson(doc) + "\n";
}

// A key given twice keeps its last value, and the order of the members does not matter because
// jsoncpp sorts object keys.
Json::Value document(std::initializer_list<std::pair<const char *, std::string>> members)
{
    Json::Value doc(Json::objectValue);
    for (const auto &[key, value] : members)
        doc[key] = value;
    return doc;
}

Json::Value parsed(const std::optional<std::string> &text)
{
    Json::Value value;
    if (text)
        fake::parseJsonObject(*text, value);
    return value;
}

std::string codeOf(const Reply &reply)
{
    // With no result, parsed gives null, whose "Code" jsoncpp reads as an empty string, so callers
    // can compare without checking first.
    return parsed(reply.result)["Code"].asString();
}

std::string messageOf(const Reply &reply)
{
    return parsed(reply.result)["Message"].asString();
}

// The rows of an accepted query answer.
Json::Value rowsOf(const Reply &reply)
{
    // The rows sit in JSON inside a JSON string, hence the second parse: a Message of
    // {"total":1,"rows":[{"U":{}}]} gives an array of one element, and one without "rows" gives
    // null.
    Json::Value inner;
    fake::parseJsonObject(messageOf(reply), inner);
    return inner["rows"];
}

} // namespace fakeservice_test
