#pragma once
// A misbehaviour of the fake service injected for one call, so a client can be seen failing the
// way it would against a broken network or service.

#include <chrono>
#include <cstddef>
#include <string>

namespace fake {

struct Fault
{
    enum class Kind
    {
        // HTTP 500 with a plain-text body (not a SOAP envelope).
        Http500,
        // A SOAP Fault (HTTP 500) whose fault string is text.
        SoapFault,
        // The connection is closed without any reply.
        DropConnection,
        // The call waits for delay, then is answered as usual.
        Delay,
        // The call waits until FakeService::releaseHeldCalls (or the service stops), then is
        // answered as usual: a test decides when, whatever the time it takes to get there.
        Held,
        // A response element without its result element.
        MissingResult,
        // A reply whose SOAP header has a child marked mustUnderstand.
        MustUnderstandHeader,
        // HTTP 200 with text as the whole body, sent as it is.
        RawBody,
        // The request is read, then nothing is sent until the client hangs up.
        NeverAnswer,
        // The usual answer, one byte every delay, until it is complete or the client hangs up.
        Trickle,
        // An accepted reply {"Code":"0","Message":"xxx..."} whose result text is size bytes long.
        Oversize,
        // The usual answer's envelope cut in the middle, without Content-Length, then the
        // connection is closed: the body ends inside the XML.
        Truncated,
        // The head of the usual answer with its full Content-Length and half of its body, then the
        // connection is reset.
        DropDuringReply,
    };

    Kind kind = Kind::Http500;
    std::chrono::milliseconds delay {0};
    std::string text;
    std::size_t size = 0;

    static Fault http500() { return {Kind::Http500, {}, "Internal Server Error"}; }
    static Fault soapFault(std::string faultString = "fake service fault")
    {
        return {Kind::SoapFault, {}, std::move(faultString)};
    }
    static Fault dropConnection() { return {Kind::DropConnection, {}, {}}; }
    static Fault delayed(std::chrono::milliseconds wait) { return {Kind::Delay, wait, {}}; }
    static Fault held() { return {Kind::Held, {}, {}}; }
    static Fault missingResult() { return {Kind::MissingResult, {}, {}}; }
    static Fault mustUnderstandHeader() { return {Kind::MustUnderstandHeader, {}, {}}; }
    static Fault rawBody(std::string body) { return {Kind::RawBody, {}, std::move(body)}; }
    static Fault neverAnswer() { return {Kind::NeverAnswer, {}, {}}; }
    static Fault trickle(std::chrono::milliseconds interval) { return {Kind::Trickle, interval, {}}; }
    static Fault oversize(std::size_t bytes) { return {Kind::Oversize, {}, {}, bytes}; }
    static Fault truncated() { return {Kind::Truncated, {}, {}}; }
    static Fault dropDuringReply() { return {Kind::DropDuringReply, {}, {}}; }
};

// A short name of the kind for the call log ("http500", "soapFault", ...).
const char *faultName(Fault::Kind kind);

} // namespace fake
