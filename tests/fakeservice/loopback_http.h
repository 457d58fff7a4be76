#pragma once
// A plain TCP connection to a loopback port, for talking HTTP to the fake service's bank page
// byte by byte (a request may be sent in parts, and the connection left idle).

#include <string>

namespace fakeservice_test {

class LoopbackConnection
{
public:
    // Connects to 127.0.0.1:port; connected() tells whether it worked.
    explicit LoopbackConnection(int port);
    ~LoopbackConnection();
    LoopbackConnection(const LoopbackConnection &) = delete;
    LoopbackConnection &operator=(const LoopbackConnection &) = delete;

    bool connected() const { return m_fd >= 0; }
    // Sends text; false when it could not all be sent.
    bool send(const std::string &text);
    // Everything the peer sends until it closes the connection. A peer that stays silent for a
    // minute ends the wait, so a test fails instead of hanging.
    std::string receiveAll();

private:
    int m_fd = -1;
};

// The port of an "http://127.0.0.1:<port>/..." address; 0 for any other.
int loopbackPort(const std::string &address);
// The path and query of an "http://host:port/..." address.
std::string targetOf(const std::string &address);
// One whole request on a fresh connection and the whole answer ("" when the port is closed).
std::string exchange(int port, const std::string &request);
// The body of an HTTP answer (after the empty line).
std::string bodyOf(const std::string &answer);

} // namespace fakeservice_test
