#include "service/base_soap_action_api.h"

#include "service/base_soap_header.h"
#include "service/call_constants.h"
#include "service/json_read.h"
#include "service/settings.h"
#include "service/soap_context.h"

#include "soapH.h"

#include <utility>

namespace {

const auto &kNetworkError = service::kNetworkErrorText;
const auto &kQueryDataFailure = service::kQueryDataFailure;
const auto &kOtherFailure = service::kTransportFailure;

// A request member pointing at a copy the caller keeps for the call.
char *member(std::string &text)
{
    return &text[0];
}

// Copies of the request texts, alive for the whole call.
struct RequestTexts
{
    std::string &xtlb;
    std::string &jkxlh;
    std::string &jkid;
    std::string &doc;
};

// Sends one request with the context's header, detaches the header, then reads the reply.
// result points at the reply's result text (owned by the context) or is null.
template <class Proxy, class Request, class Response>
int exchange(Proxy &proxy, int (Proxy::*send)(const char *, const char *, Request *), int (Proxy::*recv)(Response *),
    char *Request::*docMember, char *Response::*resultMember, RequestTexts &texts, const char *&result)
{
    Request req;
    Response resp;
    req.xtlb = member(texts.xtlb);
    req.jkxlh = member(texts.jkxlh);
    req.jkid = member(texts.jkid);
    req.*docMember = member(texts.doc);
    int status = (proxy.*send)(nullptr, nullptr, &req);
    proxy.header = nullptr;
    if (status == SOAP_OK)
        status = (proxy.*recv)(&resp);
    result = resp.*resultMember;
    return status;
}

} // namespace

BaseSoapActionAPI::BaseSoapActionAPI(const std::string &endpoint)
    : m_soapProxy(), _myAes(), error(), _success(true), m_endpoint(endpoint), m_ownHeader()
{
    m_soapProxy.soap_endpoint = m_endpoint.c_str();
    // The proxy's own construction has done this once the settings were installed; doing it again
    // is harmless and keeps an object made before that on the same footing.
    service::prepareClientContext(m_soapProxy, Settings::current());
}

BaseSoapActionAPI::BaseSoapActionAPI() : BaseSoapActionAPI(Settings::current().serviceEndpoint()) { }

BaseSoapActionAPI::~BaseSoapActionAPI()
{
    m_soapProxy.header = nullptr;
    m_soapProxy.destroy();
}

void BaseSoapActionAPI::attachHeader(BaseSoapHeader &header)
{
    header.buildHeaderText();
    m_soapProxy.header = &header;
}

void BaseSoapActionAPI::setHeaderText(const std::string &text)
{
    m_ownHeaderText = text;
    m_ownHeader.ns1__header = &m_ownHeaderText[0];
    m_soapProxy.header = &m_ownHeader;
}

std::string BaseSoapActionAPI::queryDataRes(
    const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc)
{
    AES aes;
    return run(Operation::QueryDataRes, xtlb, jkxlh, jkid, aes.encrypt(doc));
}

std::string BaseSoapActionAPI::writeDataRes(
    const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc)
{
    return run(Operation::WriteDataRes, xtlb, jkxlh, jkid, _myAes.encrypt(doc));
}

std::string BaseSoapActionAPI::queryData(
    const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc)
{
    AES aes;
    return run(Operation::QueryData, xtlb, jkxlh, jkid, aes.encrypt(doc));
}

std::string BaseSoapActionAPI::writeData(
    const std::string &xtlb, const std::string &jkxlh, const std::string &jkid, const std::string &doc)
{
    return run(Operation::WriteData, xtlb, jkxlh, jkid, _myAes.encrypt(doc));
}

std::string BaseSoapActionAPI::run(Operation op, const std::string &xtlbText, const std::string &jkxlhText,
    const std::string &jkidText, const std::string &encryptedDoc)
{
    std::string xtlb = xtlbText;
    std::string jkxlh = jkxlhText;
    std::string jkid = jkidText;
    std::string doc = encryptedDoc;
    auto &proxy = m_soapProxy;

    // Each operation is sent, then the header is detached before the reply is read: the caller's
    // header object is never written by the reply's header and never outlives its call in the
    // context.
    using Proxy = BasicHttpBinding_USCOREIqvrOutServiceProxy;
    RequestTexts texts {xtlb, jkxlh, jkid, doc};
    const char *result = nullptr;
    int status = SOAP_OK;
    switch (op) {
    case Operation::QueryDataRes:
        status = exchange(proxy, &Proxy::send_QueryData_USCORERes, &Proxy::recv_QueryData_USCORERes,
            &_ns1__QueryData_USCORERes::QueryDoc, &_ns1__QueryData_USCOREResResponse::QueryData_ResResult, texts,
            result);
        break;
    case Operation::WriteDataRes:
        status = exchange(proxy, &Proxy::send_WriteData_USCORERes, &Proxy::recv_WriteData_USCORERes,
            &_ns1__WriteData_USCORERes::WriteDoc, &_ns1__WriteData_USCOREResResponse::WriteData_ResResult, texts,
            result);
        break;
    case Operation::QueryData:
        status = exchange(proxy, &Proxy::send_QueryData, &Proxy::recv_QueryData, &_ns1__QueryData::QueryDoc,
            &_ns1__QueryDataResponse::QueryDataResult, texts, result);
        break;
    case Operation::WriteData:
        status = exchange(proxy, &Proxy::send_WriteData, &Proxy::recv_WriteData, &_ns1__WriteData::WriteDoc,
            &_ns1__WriteDataResponse::WriteDataResult, texts, result);
        break;
    }
    proxy.header = nullptr;

    std::string text;
    // An empty result element is no answer, as a missing one is.
    if (status == SOAP_OK && result && *result) {
        text = result;
        _success = true;
        error.clear();
    } else {
        if (status != SOAP_OK)
            service::printSoapFault(proxy);
        _success = false;
        error = kNetworkError;
        text = op == Operation::QueryData ? kQueryDataFailure : kOtherFailure;
    }
    // The result has been copied; free what the reply left in the context so that an object kept
    // for many calls does not grow.
    proxy.destroy();
    return text;
}

int BaseSoapActionAPI::checkResult(const std::string &reply)
{
    if (reply == kOtherFailure || reply.empty()) {
        error = kNetworkError;
        _success = false;
        return 0;
    }
    Json::Value root;
    service::jsonread::parseJson(reply, root);
    if (!root.isObject())
        root = Json::Value(); // not JSON, or not an object: no members

    // "Code" must be exactly the text "0"; a number, array or object there is a refusal.
    std::string code;
    const bool codeIsText = service::jsonread::textOf(root, "Code", code);
    if (!codeIsText || code != "0") {
        std::string message;
        const bool messageIsText = service::jsonread::textOf(root, service::kMessageMember, message);
        const auto &kMessage = service::kMessageMember;
        const Json::Value *m = root.isObject() ? root.find(kMessage, kMessage + sizeof kMessage - 1) : nullptr;
        const bool hasMessage = m && !m->isNull();
        error = (messageIsText && hasMessage) ? message : reply;
        _success = false;
        return 0;
    }
    _success = true;
    error.clear();
    service::jsonread::keepAcceptedReply(reply, std::move(root));
    return 1;
}
