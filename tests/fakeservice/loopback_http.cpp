/*
 * Opens a blocking TCP socket to the loopback interface, writes raw text to it and reads until the
 * stream ends. The free functions take a port and request target out of an address, run one
 * request over a temporary connection, and cut the body from the answer. A connection's whole
 * state is m_fd: while it is -1, send fails and receiveAll returns an empty string.
 */
#include "loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace fakeservice_test {

LoopbackConnection::LoopbackConnection(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval guard {60, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return;
    }
    // Set only after connect succeeds, so the destructor closes just a descriptor that this object
    // holds.
    m_fd = fd;
}

LoopbackConnection::~LoopbackConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool LoopbackConnection::send(const std::string &text)
{
    std::size_t sent = 0;
    while (m_fd >= 0 && sent < text.size()) {
        // The kernel may take only part of the text, hence the loop; MSG_NOSIGNAL makes a closed
        // peer an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(m_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return m_fd >= 0;
}

std::string LoopbackConnection::receiveAll()
{
    std::string answer;
    char buffer[4096];
    ssize_t n;
    // A close (0) and a timeout or error (-1) both end the loop, and the bytes read so far are
    // kept.
    while (m_fd >= 0 && (n = ::recv(m_fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<std::size_t>(n));
    return answer;
}

int loopbackPort(const std::string &address)
{
    const std::string prefix = "http://127.0.0.1:";
    if (address.compare(0, prefix.size(), prefix) != 0)
        return 0;
    return std::atoi(address.c_str() + prefix.size());
}

std::string targetOf(const std::string &address)
{
    const std::size_t scheme = address.find("://");
    const std::size_t slash = scheme == std::string::npos ? std::string::npos : address.find('/', scheme + 3);
    return slash == std::string::npos ? "/" : address.substr(slash);
}

std::string exchange(int port, const std::string &request)
{
    LoopbackConnection connection(port);
    if (!connection.send(request))
        return "";
    return connection.receiveAll();
}

std::string bodyOf(const std::string &answer)
{
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

} // namespace fakeservice_test
