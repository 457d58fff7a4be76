// The service's reply as the proxy reads it: HTTP status line and head, envelope, SOAP header,
// body, fault, for each of the four operations. The call runs the real call layer; only the
// connection is replaced by the input.
//
// Input: one control byte, then the bytes of the reply. Bits 0-1 of the control byte pick the
// operation, bits 2-3 the size of the pieces the connection hands out (so that the reader meets
// the reply split at every place).
#include "fuzz_support.h"

#include "service/base_soap_action_api.h"

#include <fcntl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Connection
{
    const char *data = nullptr;
    std::size_t size = 0;
    std::size_t read = 0;
    std::size_t piece = 0; // largest piece handed out at once; 0 for no limit
};

Connection g_connection;
// A file descriptor of /dev/null stands in for the socket, so that nothing the runtime might do
// with it reaches a real connection or another file of the process.
int g_socket = -1;

SOAP_SOCKET openConnection(struct soap *, const char *, const char *, int)
{
    return g_socket;
}

int sendBytes(struct soap *, const char *, std::size_t)
{
    return SOAP_OK;
}

std::size_t receiveBytes(struct soap *, char *buffer, std::size_t length)
{
    std::size_t n = std::min(length, g_connection.size - g_connection.read);
    if (g_connection.piece)
        n = std::min(n, g_connection.piece);
    std::memcpy(buffer, g_connection.data + g_connection.read, n);
    g_connection.read += n;
    return n;
}

int closeConnection(struct soap *)
{
    return SOAP_OK;
}

int pollConnection(struct soap *)
{
    return SOAP_OK;
}

int closeSocket(struct soap *, SOAP_SOCKET)
{
    return SOAP_OK;
}

int shutdownSocket(struct soap *, SOAP_SOCKET, int)
{
    return SOAP_OK;
}

struct Operation
{
    // The local name of the result element that alone can carry the result text.
    const char *resultElement;
    std::string (BaseSoapActionAPI::*call)(
        const std::string &, const std::string &, const std::string &, const std::string &);
    const char *failureText;
};

const Operation kOperations[] = {
    {"QueryData_ResResult", &BaseSoapActionAPI::queryDataRes, "error"},
    {"WriteData_ResResult", &BaseSoapActionAPI::writeDataRes, "error"},
    {"QueryDataResult", &BaseSoapActionAPI::queryData, "网络或者服务器错误"},
    {"WriteDataResult", &BaseSoapActionAPI::writeData, "error"},
};

const std::size_t kPieces[] = {0, 1, 7, 512};

struct Outcome
{
    std::string result;
    bool success;
    std::string error;
    bool operator==(const Outcome &o) const { return result == o.result && success == o.success && error == o.error; }
};

Outcome call(BaseSoapActionAPI &api, const Operation &op, const std::string &reply, std::size_t piece)
{
    g_connection = Connection {reply.data(), reply.size(), 0, piece};
    api.setHeaderText("SGVhZGVyVGV4dA==");
    api.error = "\x01kept";
    const std::string result = (api.*op.call)("04", "STANDIN0000001", "RES_T020", "{\"YHDH\":\"demo01\"}\n");
    return Outcome {result, api._success, api.error};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::installDemoSettings();
    g_socket = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (g_socket < 0)
        fuzz::fail("/dev/null cannot be opened");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Operation &op = kOperations[data[0] & 3];
    const std::size_t piece = kPieces[(data[0] >> 2) & 3];
    const std::string reply(reinterpret_cast<const char *>(data) + 1, size - 1);

    BaseSoapActionAPI api;
    struct soap &ctx = api.m_soapProxy;
    ctx.fopen = openConnection;
    ctx.fsend = sendBytes;
    ctx.frecv = receiveBytes;
    ctx.fclose = closeConnection;
    ctx.fpoll = pollConnection;
    ctx.fclosesocket = closeSocket;
    ctx.fshutdownsocket = shutdownSocket;

    const Outcome first = call(api, op, reply, piece);
    if (first.success) {
        FUZZ_CHECK(first.error.empty(), "a call that succeeded reports an error");
        // No accepted reply without its result: only the operation's result element carries one.
        FUZZ_CHECK(
            reply.find(op.resultElement) != std::string::npos, "a reply without its result element was accepted");
    } else {
        FUZZ_CHECK(first.error == "网络异常错误", "a failed call does not report the network failure");
        FUZZ_CHECK(first.result == op.failureText, "a failed call does not give its failure text");
    }
    FUZZ_CHECK(ctx.header == nullptr, "the header stays attached after the call");
    // An object kept for many calls reads the same reply the same way.
    FUZZ_CHECK(call(api, op, reply, piece) == first, "a second call on the same object read the reply otherwise");
    return 0;
}
