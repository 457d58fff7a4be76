/*
 * Provides the network side of the wire tests: a small HTTP server on a loopback port, a listener
 * that leaves connects unanswered, and helpers that build replies and take requests apart. The
 * server thread runs serve(), which accepts one connection at a time and passes it to handle();
 * that stores the request, sends the current reply and ends the exchange. The test thread sets
 * replies and reads requests meanwhile, so m_reply and m_requests are used under m_mutex once the
 * thread runs. Requests are kept as raw text, and the helpers search that text without a full HTTP
 * or XML parser.
 */
#include "loopback_server.h"

#include "service/xml_text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

LoopbackServer::LoopbackServer()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0)
        throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, so tests running side by side do not collide.
    // getsockname below reads back the chosen number.
    addr.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(m_listen, 16) != 0)
        throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_reply = httpResponse(500, "no reply configured", "text/plain");
    // Started last, as serve() needs the listening socket and handle() the default reply. Since
    // listen() has already succeeded, a client that connects before the thread runs waits in the
    // queue.
    m_thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // The flag is set before the shutdown so that a loop woken by it sees the stop. The socket is
    // closed after the join, or its number could be reused while serve() still polls it.
    m_stop = true;
    ::shutdown(m_listen, SHUT_RDWR);
    m_thread.join();
    ::close(m_listen);
}

std::string LoopbackServer::endpoint(const std::string &path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackServer::setReply(const std::string &rawHttp)
{
    // handle() copies the reply under the same lock, so a change affects requests whose reply has
    // not yet been copied and never mixes two replies.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reply = rawHttp;
}

std::vector<std::string> LoopbackServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::string LoopbackServer::lastRequest() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.empty() ? std::string() : m_requests.back();
}

bool LoopbackServer::waitForRequests(std::size_t count) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // count is the total since the server started, not the number still to come. If it has already
    // been reached, the call returns at once.
    return m_received.wait_for(lock, std::chrono::seconds(5), [&] { return m_requests.size() >= count; });
}

void LoopbackServer::serve()
{
    while (!m_stop) {
        pollfd p {m_listen, POLLIN, 0};
        // The 100 ms limit makes the loop look at m_stop regularly even when no client connects.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Counted before handle(), so connections() includes those closed at once, which never
        // appear in requests().
        ++m_connections;
        handle(fd);
        ::close(fd);
    }
}

void LoopbackServer::handle(int fd)
{
    // Returns before reading, so nothing is recorded and serve() closes the socket.
    if (m_mode == Mode::CloseAtOnce)
        return;
    std::string data;
    char buf[4096];
    std::size_t bodyStart = std::string::npos;
    std::size_t length = 0;
    while (true) {
        pollfd p {fd, POLLIN, 0};
        // Five seconds of silence, or a peer that closes, ends the reading. What has arrived by
        // then is still recorded and answered.
        if (::poll(&p, 1, 5000) <= 0)
            break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
        if (bodyStart == std::string::npos) {
            const std::size_t end = data.find("\r\n\r\n");
            if (end == std::string::npos)
                continue;
            // The head can arrive in several pieces, so its end is sought in all data so far. With
            // a head of 120 bytes including the blank line and Content-Length 30, bodyStart is 120
            // and reading stops at 150 bytes. Without that header the request ends with its head.
            bodyStart = end + 4;
            const std::string cl = requestHeader(data, "Content-Length");
            length = cl.empty() ? 0 : std::stoul(cl);
        }
        if (data.size() >= bodyStart + length)
            break;
    }
    std::string reply;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the reply is sent, so a client that has its answer can rely on
        // lastRequest() holding its request.
        m_requests.push_back(data);
        reply = m_reply;
    }
    m_received.notify_all();
    std::size_t done = 0;
    while (done < reply.size()) {
        // send() may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone away into an error return; otherwise SIGPIPE could end the whole test process.
        const ssize_t n = ::send(fd, reply.data() + done, reply.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}

std::string httpResponse(int status, const std::string &body, const std::string &contentType)
{
    const char *reason = status == 200 ? "OK" : status == 500 ? "Internal Server Error" : "Status";
    // The length counts bytes and not characters: "岵A" in UTF-8 is 4.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + contentType
        + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string soapResultEnvelope(
    const std::string &ns, const std::string &op, const std::string &result, bool defaultNamespace)
{
    // The result is usually JSON or XML text itself, so it is escaped to remain plain text inside
    // the Result element. Both forms put the elements in namespace ns; only the way of declaring
    // it differs.
    const std::string body = defaultNamespace ? "<" + op + "Response xmlns=\"" + ns + "\"><" + op + "Result>"
            + service::xmlEscaped(result) + "</" + op + "Result></" + op + "Response>"
                                              : "<ns1:" + op + "Response><ns1:" + op + "Result>"
            + service::xmlEscaped(result) + "</ns1:" + op + "Result></ns1:" + op + "Response>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\""
        + ns + "\"><s:Body>" + body + "</s:Body></s:Envelope>";
}

std::string requestBody(const std::string &request)
{
    const std::size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : request.substr(end + 4);
}

std::string requestHeader(const std::string &request, const std::string &name)
{
    // The leading line break ties the match to the start of a header line, and the check against
    // head keeps a match in the body from counting. The name must match in case. For "GET /
    // HTTP/1.1\r\nHost: h\r\n\r\n", pos is 14, the key has 8 characters, and the value runs from
    // 22 to 23.
    const std::string key = "\r\n" + name + ": ";
    const std::size_t head = request.find("\r\n\r\n");
    const std::size_t pos = request.find(key);
    if (pos == std::string::npos || pos > head)
        return std::string();
    const std::size_t start = pos + key.size();
    return request.substr(start, request.find("\r\n", start) - start);
}

std::string requestLine(const std::string &request)
{
    return request.substr(0, request.find("\r\n"));
}

std::string elementText(const std::string &xml, const std::string &qname, bool *found)
{
    // Matches the tag literally, so an element with attributes is not found, and the text comes
    // back with its XML escapes intact. In "<a>xy</a>" a is 0 and b is 5, which leaves 5 - 0 - 3 =
    // 2 characters.
    const std::string open = "<" + qname + ">";
    const std::string close = "</" + qname + ">";
    const std::size_t a = xml.find(open);
    const std::size_t b = a == std::string::npos ? a : xml.find(close, a);
    if (found)
        *found = a != std::string::npos && b != std::string::npos;
    if (a == std::string::npos || b == std::string::npos)
        return std::string();
    return xml.substr(a + open.size(), b - a - open.size());
}

FullListener::FullListener()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // A backlog of 0 holds one connection; the kernel drops the handshakes of further ones.
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(m_listen, 0) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // This one fills the queue, as nothing accepts it.
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is published only once the filler is connected, so a nonzero port() means the queue
    // is occupied. Both sockets stay open until the destructor, since closing either would undo
    // that state.
    if (m_filler >= 0 && ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
        m_port = ntohs(address.sin_port);
}

FullListener::~FullListener()
{
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listen >= 0)
        ::close(m_listen);
}

std::string FullListener::endpoint(const std::string &path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}
