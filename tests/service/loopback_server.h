#pragma once
// A one-thread HTTP listener on 127.0.0.1 for wire tests: it records the exact bytes of every
// request it receives and answers each with a canned reply, then closes the connection.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer
{
public:
    enum class Mode
    {
        Reply,       // read the whole request, send the canned reply, close
        CloseAtOnce, // close the connection as soon as it is accepted
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    int port() const { return m_port; }
    // http://127.0.0.1:<port><path>
    std::string endpoint(const std::string &path = "/qvrOutService/qvrOutService.svc?wsdl") const;

    void setReply(const std::string &rawHttp);
    void setMode(Mode mode) { m_mode = mode; }

    // Requests received so far (head and body, byte for byte).
    std::vector<std::string> requests() const;
    std::string lastRequest() const;
    // Waits up to five seconds until count requests have been received in all; false on time-out.
    bool waitForRequests(std::size_t count) const;
    int connections() const { return m_connections; }

private:
    void serve();
    void handle(int fd);

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop {false};
    std::atomic<Mode> m_mode {Mode::Reply};
    std::atomic<int> m_connections {0};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_received;
    std::string m_reply;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

// A loopback listener whose queue of connections is full and that accepts none, so a further
// connect is never answered.
class FullListener
{
public:
    FullListener();
    ~FullListener();
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;

    // 0 when the listener could not be set up.
    int port() const { return m_port; }
    // http://127.0.0.1:<port><path>
    std::string endpoint(const std::string &path = "/qvrOutService/qvrOutService.svc?wsdl") const;

private:
    int m_listen = -1;
    int m_filler = -1;
    int m_port = 0;
};

// A complete HTTP/1.1 response with Content-Length and Connection: close.
std::string httpResponse(
    int status, const std::string &body, const std::string &contentType = "text/xml; charset=utf-8");

// A SOAP 1.1 envelope answering operation op (e.g. "QueryData") with result text in namespace ns,
// using the prefix ns1 (or the default namespace when defaultNamespace is true). The text is
// XML-escaped.
std::string soapResultEnvelope(
    const std::string &ns, const std::string &op, const std::string &result, bool defaultNamespace = false);

// The body of a request: everything after the blank line.
std::string requestBody(const std::string &request);
// The value of header line name (e.g. "Host") of a request, or "" when missing.
std::string requestHeader(const std::string &request, const std::string &name);
// The request line.
std::string requestLine(const std::string &request);
// The text of the first element <prefix:tag>...</prefix:tag> of xml, or "" (missing sets *found).
std::string elementText(const std::string &xml, const std::string &qname, bool *found = nullptr);
