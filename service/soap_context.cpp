#include "service/soap_context.h"

#include "service/settings.h"

#include "qvr_runtime.h"
#include "soapH.h"

#include <sys/socket.h>

#include <atomic>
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
