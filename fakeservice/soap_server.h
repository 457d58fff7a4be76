#pragma once
// The SOAP side of the fake service: a server context of the generated service class that
// accepts one connection at a time, captures the request as it arrives, hands each operation to
// an answerer and writes what it decides, including the misbehaviours that need raw bytes.

#include "fakeservice/request.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Settings;

class BasicHttpBinding_USCOREIqvrOutServiceService;
struct soap;

namespace fake {

// One operation as it arrived: the members (null when absent) and the HTTP head's parts.
struct IncomingCall
{
    Operation operation = Operation::QueryData;
    const char *xtlb = nullptr;
    const char *jkxlh = nullptr;
    const char *jkid = nullptr;
    const char *document = nullptr;
    // The text of ns1:header, or null when the envelope had none.
    const char *header = nullptr;
    std::string target;
    std::string host;
    std::string soapAction;
    std::string request;
};

// What to send back for one operation.
struct Outcome
{
    enum class Kind
    {
        Result,
        SoapFault,
        Http500,
        DropConnection,
        MissingResult,
        MustUnderstandHeader,
        RawBody,
        // Nothing is sent until the client hangs up (or the server stops).
        NeverAnswer,
        // The result's response, one byte every interval.
        Trickle,
        // The first half of the result's envelope, without Content-Length, then the end.
        Truncated,
        // The result's head with the full Content-Length and half the body, then a reset.
        DropDuringReply,
    };
    Kind kind = Kind::Result;
    // Result, MustUnderstandHeader, Trickle, Truncated and DropDuringReply: the result text;
    // SoapFault: the fault string; Http500 and RawBody: the body.
    std::string text;
    std::chrono::milliseconds interval {0};
};

class SoapServer
{
public:
    using Answerer = std::function<Outcome(const IncomingCall &)>;
    // Told of a request that never reached an operation (unreadable or unknown body), with the
    // parts of it that were read and the runtime's error code.
    using Unanswered = std::function<void(const IncomingCall &, int soapError)>;

    // The context is prepared as every context of the system is (the namespaces of settings,
    // UTF-8 texts, no keep-alive, sending without SIGPIPE).
    SoapServer(const Settings &settings, Answerer answer, Unanswered unanswered);
    ~SoapServer();
    SoapServer(const SoapServer &) = delete;
    SoapServer &operator=(const SoapServer &) = delete;

    // Listens on host:port (0 picks a free port); false with the reason in error.
    bool listen(const std::string &host, int port, std::string &error);
    // The port listened on.
    int port() const { return m_port; }
    // Accepts and serves connections one at a time until stop becomes true (checked at least ten
    // times a second while idle).
    void serveUntil(const std::atomic<bool> &stop);
    // Wakes serveUntil from waiting for a connection and refuses new ones; any thread may call it.
    void interrupt();

    // Called by the generated service class for each operation.
    int handle(
        Operation op, const char *xtlb, const char *jkxlh, const char *jkid, const char *document, char **result);

private:
    static size_t captureReceive(struct soap *soap, char *buffer, size_t length);
    static int beforeResponse(struct soap *soap, int status, std::uint64_t length);
    void reportUnanswered(int soapError);
    void serveOne();
    IncomingCall describeRequest() const;
    int writeRaw(const char *status, const std::string &body);
    bool sendAll(const std::string &bytes);
    // Waits up to wait for the client to hang up; true when it has, or when the server stops.
    bool clientGoneWithin(std::chrono::milliseconds wait);
    int neverAnswer();
    int trickle(const std::string &response, std::chrono::milliseconds interval);
    std::string envelope(Operation op, const std::string &result, const std::string &header = "") const;

    std::unique_ptr<BasicHttpBinding_USCOREIqvrOutServiceService> m_soap;
    std::string m_serviceNamespace;
    Answerer m_answer;
    Unanswered m_unanswered;
    size_t (*m_receive)(struct soap *, char *, size_t) = nullptr;
    int (*m_respond)(struct soap *, int, std::uint64_t) = nullptr;
    std::string m_request;
    bool m_answered = false;
    int m_port = 0;
    std::atomic<int> m_listener {-1};
    // The stop flag of serveUntil while it runs.
    const std::atomic<bool> *m_stop = nullptr;
};

} // namespace fake
