#include "service/soap_context.h"

#include "service/reply_id_check.h"
#include "service/settings.h"

#include "qvr_runtime.h"
#include "soapH.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

namespace service {

namespace {

// Copies a peer's text with every control character (C0, DEL, and C1 as UTF-8 C2 80..C2 9F)
// written as \xNN, so that it cannot drive the terminal it is printed on.
std::string escaped(const char *text)
{
    std::string out;
    if (!text)
        return out;
    static const char hex[] = "0123456789abcdef";
    auto put = [&](unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (*p < 0x20 || *p == 0x7F)
            put(*p);
        else if (*p == 0xC2 && p[1] >= 0x80 && p[1] <= 0x9F) {
            put(p[0]);
            put(p[1]);
            ++p;
        } else
            out += static_cast<char>(*p);
    }
    return out;
}

using Clock = std::chrono::steady_clock;

// ---- call limits ---------------------------------------------------------------------------
// A plug-in of the context: it keeps the runtime's own transport functions and wraps them, so
// that each wait of the runtime is cut to what is left of the call's deadline.

const char kCallLimitsId[] = "traffic-call-limits";

// Largest piece handed to the runtime's send at once, so that the deadline is looked at again
// between pieces of a long request.
constexpr std::size_t kSendPiece = 16 * 1024;

struct CallLimits
{
    SOAP_SOCKET (*open)(struct soap *, const char *, const char *, int) = nullptr;
    int (*close)(struct soap *) = nullptr;
    int (*send)(struct soap *, const char *, size_t) = nullptr;
    size_t (*recv)(struct soap *, char *, size_t) = nullptr;
    Clock::duration callTime {};
    // Set when the connection is opened; no deadline runs while armed is false.
    Clock::time_point deadline {};
    bool armed = false;
    // The ids of the reply read so far on this connection.
    ReplyIdCheck ids;
};

CallLimits *limitsOf(struct soap *soap)
{
    return static_cast<CallLimits *>(soap_lookup_plugin(soap, kCallLimitsId));
}

// A runtime time-out (positive: seconds, negative: microseconds, 0: none) shortened to left, and
// never 0, so the runtime always waits with a limit.
int shortened(int timeout, Clock::duration left)
{
    using std::chrono::microseconds;
    long long us = std::max<long long>(1, std::chrono::duration_cast<microseconds>(left).count());
    const long long own = timeout > 0 ? timeout * 1000000LL : -static_cast<long long>(timeout);
    if (own > 0)
        us = std::min(us, own);
    // Negative values hold at most about 2,147 seconds; longer waits are given in whole seconds.
    if (us > 2000000000LL)
        return static_cast<int>(us / 1000000);
    return -static_cast<int>(us);
}

// Sets a time-out of the context for the length of one call of the runtime.
class TimeoutFor
{
public:
    TimeoutFor(int &field, int value) : m_field(field), m_saved(field) { m_field = value; }
    ~TimeoutFor() { m_field = m_saved; }
    TimeoutFor(const TimeoutFor &) = delete;
    TimeoutFor &operator=(const TimeoutFor &) = delete;

private:
    int &m_field;
    int m_saved;
};

SOAP_SOCKET openWithinDeadline(struct soap *soap, const char *endpoint, const char *host, int port)
{
    CallLimits *limits = limitsOf(soap);
    limits->deadline = Clock::now() + limits->callTime;
    limits->armed = true;
    limits->ids.reset();
    const Clock::duration left = limits->callTime;
    // The send and receive time-outs are in force while connecting too, so the runtime leaves the
    // socket non-blocking and none of its later waits is without limit.
    TimeoutFor connect(soap->connect_timeout, shortened(soap->connect_timeout, left));
    TimeoutFor send(soap->send_timeout, shortened(soap->send_timeout, left));
    TimeoutFor receive(soap->recv_timeout, shortened(soap->recv_timeout, left));
    return limits->open(soap, endpoint, host, port);
}

int closeAndDisarm(struct soap *soap)
{
    CallLimits *limits = limitsOf(soap);
    limits->armed = false;
    return limits->close(soap);
}

int sendWithinDeadline(struct soap *soap, const char *data, size_t length)
{
    CallLimits *limits = limitsOf(soap);
    if (!limits->armed)
        return limits->send(soap, data, length);
    do {
        const Clock::duration left = limits->deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            soap->errnum = ETIMEDOUT;
            return SOAP_EOF;
        }
        const size_t piece = std::min(length, kSendPiece);
        TimeoutFor send(soap->send_timeout, shortened(soap->send_timeout, left));
        if (const int status = limits->send(soap, data, piece))
            return status;
        data += piece;
        length -= piece;
    } while (length > 0);
    return SOAP_OK;
}

size_t receiveWithinDeadline(struct soap *soap, char *buffer, size_t length)
{
    CallLimits *limits = limitsOf(soap);
    if (!limits->armed)
        return limits->recv(soap, buffer, length);
    const Clock::duration left = limits->deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        soap->errnum = ETIMEDOUT;
        return 0; // the end of the input, for the runtime
    }
    TimeoutFor receive(soap->recv_timeout, shortened(soap->recv_timeout, left));
    const size_t received = limits->recv(soap, buffer, length);
    // A reply with an empty or a repeated id ends here, as a reply cut short.
    if (!limits->ids.feed(buffer, received))
        return 0;
    return received;
}

int copyLimits(struct soap *, struct soap_plugin *copy, struct soap_plugin *original)
{
    auto *limits = new CallLimits(*static_cast<CallLimits *>(original->data));
    limits->armed = false;
    copy->data = limits;
    return SOAP_OK;
}

// The plug-in goes with its context (finalising it, or resetting it): the runtime's own functions
// come back first, so nothing that runs after can reach the wrappers without their data.
void deleteLimits(struct soap *soap, struct soap_plugin *plugin)
{
    auto *limits = static_cast<CallLimits *>(plugin->data);
    if (soap->fopen == openWithinDeadline)
        soap->fopen = limits->open;
    if (soap->fclose == closeAndDisarm)
        soap->fclose = limits->close;
    if (soap->fsend == sendWithinDeadline)
        soap->fsend = limits->send;
    if (soap->frecv == receiveWithinDeadline)
        soap->frecv = limits->recv;
    delete limits;
    plugin->data = nullptr;
}

int createLimits(struct soap *soap, struct soap_plugin *plugin, void *)
{
    auto *limits = new CallLimits;
    limits->open = soap->fopen;
    limits->close = soap->fclose;
    limits->send = soap->fsend;
    limits->recv = soap->frecv;
    plugin->id = kCallLimitsId;
    plugin->data = limits;
    plugin->fcopy = copyLimits;
    plugin->fdelete = deleteLimits;
    soap->fopen = openWithinDeadline;
    soap->fclose = closeAndDisarm;
    soap->fsend = sendWithinDeadline;
    soap->frecv = receiveWithinDeadline;
    return SOAP_OK;
}

void prepareProxyWithCurrentSettings(struct soap *soap)
{
    prepareClientContext(*soap, Settings::current());
}

// The runtime's own reader of HTTP header lines (the same function in every context).
std::atomic<int (*)(struct soap *, const char *, const char *)> g_runtimeHeaderReader {nullptr};

// Reads one HTTP header line with the runtime's reader, once the line is known to be safe: for
// an HTTP error status the runtime allocates the announced Content-Length for the body before
// reading it, so a negative or enormous one would ask for most of the address space. Only a
// decimal number up to the longest message the context receives passes.
int readHeaderLine(struct soap *ctx, const char *key, const char *value)
{
    if (key && value && !soap_tag_cmp(key, "Content-Length")) {
        const unsigned long long longest
            = ctx->recv_maxlength > 0 ? ctx->recv_maxlength : std::numeric_limits<unsigned long long>::max();
        const char *p = value;
        while (*p == ' ' || *p == '\t')
            ++p;
        bool number = *p != '\0';
        for (unsigned long long length = 0; *p && number; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - '0';
            number = digit <= 9 && length <= (longest - digit) / 10;
            length = length * 10 + digit;
        }
        if (!number)
            return ctx->error = SOAP_LENGTH;
    }
    return g_runtimeHeaderReader.load()(ctx, key, value);
}

} // namespace

void prepareSoapContext(struct soap &ctx, const Settings &settings)
{
    soap_set_namespaces(
        &ctx, qvr_namespace_table(settings.serviceNamespace().c_str(), settings.toolingNamespace().c_str()));
    soap_set_imode(&ctx, SOAP_C_UTFSTRING);
    soap_set_omode(&ctx, SOAP_C_UTFSTRING);
    // Messages are document/literal: read them as a plain tree. With SOAP-encoding id and href
    // attributes honoured, a reply naming one id twice makes the runtime copy its id buffer onto
    // itself while it reports the duplicate.
    soap_set_imode(&ctx, SOAP_XML_TREE);
    soap_clr_imode(&ctx, SOAP_IO_KEEPALIVE);
    soap_clr_omode(&ctx, SOAP_IO_KEEPALIVE);
    ctx.socket_flags = MSG_NOSIGNAL;
    if (ctx.fparsehdr != readHeaderLine) {
        g_runtimeHeaderReader.store(ctx.fparsehdr);
        ctx.fparsehdr = readHeaderLine;
    }
}

void prepareClientContext(struct soap &ctx, const Settings &settings)
{
    prepareSoapContext(ctx, settings);
    ctx.connect_timeout = settings.serviceConnectTimeout();
    ctx.send_timeout = settings.serviceSendTimeout();
    ctx.recv_timeout = settings.serviceReceiveTimeout();
    ctx.recv_maxlength = static_cast<ULONG64>(settings.serviceMaxReplyBytes());
    CallLimits *limits = limitsOf(&ctx);
    if (!limits) {
        if (soap_register_plugin(&ctx, createLimits) != SOAP_OK)
            return;
        limits = limitsOf(&ctx);
    }
    limits->callTime = std::chrono::seconds(settings.serviceCallTimeout());
}

void prepareEveryProxy()
{
    qvr_set_proxy_preparer(prepareProxyWithCurrentSettings);
}

void printSoapFault(struct soap &ctx)
{
    if (ctx.error == SOAP_OK)
        return;
    soap_set_fault(&ctx);
    const char **code = soap_faultcode(&ctx);
    const std::string line = "SOAP fault: " + escaped(code ? *code : nullptr) + " " + escaped(soap_fault_string(&ctx))
        + " " + escaped(soap_fault_detail(&ctx)) + "\n";
    std::fputs(line.c_str(), stderr);
}

} // namespace service
