#include "fakeservice/soap_server.h"

#include "service/settings.h"
#include "service/soap_context.h"
#include "service/xml_text.h"

#include "soapBasicHttpBinding_USCOREIqvrOutServiceService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <thread>

using Service = BasicHttpBinding_USCOREIqvrOutServiceService;

namespace fake {

namespace {

// Requests are kept whole for the call log; beyond this the capture stops growing.
constexpr std::size_t kMaxCapturedRequest = 32u * 1024u * 1024u;

// The head of an HTTP response with status; with body, its Content-Length is given, else the body
// ends with the connection.
std::string httpHead(const char *status, const std::string *body)
{
    std::string head
        = std::string("HTTP/1.1 ") + status + "\r\nServer: gSOAP/2.8\r\nContent-Type: text/xml; charset=utf-8\r\n";
    if (body)
        head += "Content-Length: " + std::to_string(body->size()) + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

// The HTTP head of raw: request target and the values of Host and SOAPAction, as sent.
void readHead(const std::string &raw, IncomingCall &call)
{
    const std::size_t headEnd = raw.find("\r\n\r\n");
    const std::string head = raw.substr(0, headEnd);
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart <= head.size()) {
        std::size_t lineEnd = head.find("\r\n", lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = head.size();
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        if (first) {
            const std::size_t a = line.find(' ');
            const std::size_t b = line.rfind(' ');
            if (a != std::string::npos && b > a)
                call.target = line.substr(a + 1, b - a - 1);
            first = false;
        } else if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
            const std::string name = line.substr(0, colon);
            std::size_t v = colon + 1;
            while (v < line.size() && (line[v] == ' ' || line[v] == '\t'))
                ++v;
            if (strcasecmp(name.c_str(), "Host") == 0)
                call.host = line.substr(v);
            else if (strcasecmp(name.c_str(), "SOAPAction") == 0)
                call.soapAction = line.substr(v);
        }
        lineStart = lineEnd + 2;
    }
}

} // namespace

SoapServer::SoapServer(const Settings &settings, Answerer answer, Unanswered unanswered)
    : m_soap(std::make_unique<Service>()),
      m_serviceNamespace(settings.serviceNamespace()),
      m_answer(std::move(answer)),
      m_unanswered(std::move(unanswered))
{
    // Among others, sends with MSG_NOSIGNAL: a client that hangs up while the reply is sent must
    // not end the process with SIGPIPE.
    service::prepareSoapContext(*m_soap, settings);
    m_soap->user = this;
    m_receive = m_soap->frecv;
    m_soap->frecv = captureReceive;
    m_respond = m_soap->fresponse;
    m_soap->fresponse = beforeResponse;
    m_soap->bind_flags = SO_REUSEADDR;
    // Negative time-outs are microseconds: accept wakes up often enough to notice a stop, and a
    // client that stalls mid-request is given up after ten seconds.
    m_soap->accept_timeout = -100000;
    m_soap->recv_timeout = 10;
    m_soap->send_timeout = 10;
}

SoapServer::~SoapServer()
{
    m_soap->destroy();
}

bool SoapServer::listen(const std::string &host, int port, std::string &error)
{
    if (!soap_valid_socket(m_soap->bind(host.c_str(), port, 16))) {
        char text[512] = {};
        m_soap->soap_sprint_fault(text, sizeof text);
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + text;
        return false;
    }
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (getsockname(m_soap->master, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        error = "cannot read the port listened on";
        return false;
    }
    m_listener = m_soap->master;
    if (address.ss_family == AF_INET)
        m_port = ntohs(reinterpret_cast<sockaddr_in *>(&address)->sin_port);
    else
        m_port = ntohs(reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port);
    return true;
}

void SoapServer::serveUntil(const std::atomic<bool> &stop)
{
    m_stop = &stop;
    while (!stop) {
        if (!soap_valid_socket(m_soap->accept())) {
            // A time-out has no error number; anything else is retried after a pause, unless
            // the failure is the interruption of a stop.
            if (m_soap->errnum != 0 && !stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        serveOne();
    }
}

void SoapServer::interrupt()
{
    // The socket stays open (it is closed with the context), so the descriptor cannot be reused
    // under the serving thread.
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
}

void SoapServer::serveOne()
{
    m_request.clear();
    m_answered = false;
    reportUnanswered(m_soap->serve());
    m_soap->destroy();
    m_soap->soap_force_close_socket();
}

size_t SoapServer::captureReceive(struct soap *soap, char *buffer, size_t length)
{
    auto *self = static_cast<SoapServer *>(soap->user);
    const size_t received = self->m_receive(soap, buffer, length);
    if (self->m_request.size() < kMaxCapturedRequest)
        self->m_request.append(buffer, received);
    return received;
}

// The runtime answers a request that reached no operation with a fault of its own; it is
// reported before that fault goes out, so the call is logged by the time the client sees it.
int SoapServer::beforeResponse(struct soap *soap, int status, std::uint64_t length)
{
    auto *self = static_cast<SoapServer *>(soap->user);
    self->reportUnanswered(soap->error);
    return self->m_respond(soap, status, length);
}

void SoapServer::reportUnanswered(int soapError)
{
    if (m_answered || m_request.empty())
        return;
    m_answered = true;
    if (m_unanswered)
        m_unanswered(describeRequest(), soapError);
}

IncomingCall SoapServer::describeRequest() const
{
    IncomingCall call;
    call.request = m_request;
    readHead(m_request, call);
    return call;
}

int SoapServer::handle(
    Operation op, const char *xtlb, const char *jkxlh, const char *jkid, const char *document, char **result)
{
    IncomingCall call = describeRequest();
    call.operation = op;
    call.xtlb = xtlb;
    call.jkxlh = jkxlh;
    call.jkid = jkid;
    call.document = document;
    call.header = m_soap->header ? m_soap->header->ns1__header : nullptr;
    // The reply carries no SOAP header of its own.
    m_soap->header = nullptr;
    m_answered = true;

    const Outcome outcome = m_answer(call);
    switch (outcome.kind) {
    case Outcome::Kind::Result:
        *result = soap_strdup(m_soap.get(), outcome.text.c_str());
        return SOAP_OK;
    case Outcome::Kind::MissingResult:
        *result = nullptr;
        return SOAP_OK;
    case Outcome::Kind::SoapFault:
        return soap_receiver_fault(m_soap.get(), outcome.text.c_str(), nullptr);
    case Outcome::Kind::Http500:
        return writeRaw("500 Internal Server Error", outcome.text);
    case Outcome::Kind::RawBody:
        return writeRaw("200 OK", outcome.text);
    case Outcome::Kind::MustUnderstandHeader:
        return writeRaw("200 OK",
            envelope(op, outcome.text,
                "<SOAP-ENV:Header><ns1:session SOAP-ENV:mustUnderstand=\"1\">1</ns1:session>"
                "</SOAP-ENV:Header>"));
    case Outcome::Kind::DropConnection:
        ::shutdown(m_soap->socket, SHUT_RDWR);
        return SOAP_STOP;
    case Outcome::Kind::NeverAnswer:
        return neverAnswer();
    case Outcome::Kind::Trickle: {
        const std::string body = envelope(op, outcome.text);
        return trickle(httpHead("200 OK", &body) + body, outcome.interval);
    }
    case Outcome::Kind::Truncated: {
        const std::string body = envelope(op, outcome.text);
        sendAll(httpHead("200 OK", nullptr) + body.substr(0, body.size() / 2));
        return SOAP_STOP;
    }
    case Outcome::Kind::DropDuringReply: {
        const std::string body = envelope(op, outcome.text);
        sendAll(httpHead("200 OK", &body) + body.substr(0, body.size() / 2));
        // Closed with a reset rather than an orderly end.
        const linger reset {1, 0};
        ::setsockopt(m_soap->socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        return SOAP_STOP;
    }
    }
    return SOAP_OK;
}

// Sends a whole HTTP response and tells the runtime to send nothing more.
int SoapServer::writeRaw(const char *status, const std::string &body)
{
    sendAll(httpHead(status, &body) + body);
    return SOAP_STOP;
}

// Sends bytes on the connection; false when the client has gone.
bool SoapServer::sendAll(const std::string &bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_soap->socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool SoapServer::clientGoneWithin(std::chrono::milliseconds wait)
{
    // Looked at in short slices, so that a stop is noticed soon.
    const auto end = std::chrono::steady_clock::now() + wait;
    do {
        if (m_stop && *m_stop)
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd client {m_soap->socket, POLLIN | POLLRDHUP, 0};
        const int ready = ::poll(&client, 1, static_cast<int>(std::clamp<long long>(left.count(), 0, 50)));
        if (ready > 0) {
            if (client.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
                return true;
            char scratch[512];
            if (::recv(m_soap->socket, scratch, sizeof scratch, MSG_DONTWAIT) <= 0)
                return true; // the end of the connection, or a reset
        }
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

int SoapServer::neverAnswer()
{
    while (!clientGoneWithin(std::chrono::hours(1))) { }
    return SOAP_STOP;
}

int SoapServer::trickle(const std::string &response, std::chrono::milliseconds interval)
{
    for (char byte : response) {
        if (!sendAll(std::string(1, byte)) || clientGoneWithin(interval))
            break;
    }
    return SOAP_STOP;
}

// A response envelope of op carrying result, with the given SOAP header element (or none).
std::string SoapServer::envelope(Operation op, const std::string &result, const std::string &header) const
{
    const std::string name = operationName(op);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\""
        + service::xmlEscaped(m_serviceNamespace) + "\">" + header + "<SOAP-ENV:Body><ns1:" + name
        + "Response><ns1:" + name + "Result>" + service::xmlEscaped(result) + "</ns1:" + name + "Result></ns1:" + name
        + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n";
}

} // namespace fake

// ---- the operations of the generated service class ---------------------------------------------
// Each forwards to the SoapServer that owns the context.

namespace {

template <class Request>
int forward(Service *service, fake::Operation op, Request *request, const char *document, char **result)
{
    if (!request || !result)
        return SOAP_NO_METHOD;
    return static_cast<fake::SoapServer *>(service->user)
        ->handle(op, request->xtlb, request->jkxlh, request->jkid, document, result);
}

} // namespace

int Service::QueryData_USCORERes(_ns1__QueryData_USCORERes *request, _ns1__QueryData_USCOREResResponse *response)
{
    return forward(this, fake::Operation::QueryDataRes, request, request ? request->QueryDoc : nullptr,
        response ? &response->QueryData_ResResult : nullptr);
}

int Service::WriteData_USCORERes(_ns1__WriteData_USCORERes *request, _ns1__WriteData_USCOREResResponse *response)
{
    return forward(this, fake::Operation::WriteDataRes, request, request ? request->WriteDoc : nullptr,
        response ? &response->WriteData_ResResult : nullptr);
}

int Service::QueryData(_ns1__QueryData *request, _ns1__QueryDataResponse *response)
{
    return forward(this, fake::Operation::QueryData, request, request ? request->QueryDoc : nullptr,
        response ? &response->QueryDataResult : nullptr);
}

int Service::WriteData(_ns1__WriteData *request, _ns1__WriteDataResponse *response)
{
    return forward(this, fake::Operation::WriteData, request, request ? request->WriteDoc : nullptr,
        response ? &response->WriteDataResult : nullptr);
}
