#pragma once
// A misbehaviour of the fake service injected for one call, so a client can be seen failing the
// way it would against a broken network or service.

#include <chrono>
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
        // A response element without its result element.
        MissingResult,
        // A reply whose SOAP header has a child marked mustUnderstand.
        MustUnderstandHeader,
        // HTTP 200 with text as the whole body, sent as it is.
        RawBody,
    };

    Kind kind = Kind::Http500;
    std::chrono::milliseconds delay{0};
    std::string text;

    static Fault http500() { return {Kind::Http500, {}, "Internal Server Error"}; }
    static Fault soapFault(std::string faultString = "fake service fault") { return {Kind::SoapFault, {}, std::move(faultString)}; }
    static Fault dropConnection() { return {Kind::DropConnection, {}, {}}; }
    static Fault delayed(std::chrono::milliseconds wait) { return {Kind::Delay, wait, {}}; }
    static Fault missingResult() { return {Kind::MissingResult, {}, {}}; }
    static Fault mustUnderstandHeader() { return {Kind::MustUnderstandHeader, {}, {}}; }
    static Fault rawBody(std::string body) { return {Kind::RawBody, {}, std::move(body)}; }
};

// A short name of the kind for the call log ("http500", "soapFault", ...).
const char *faultName(Fault::Kind kind);

} // namespace fake
