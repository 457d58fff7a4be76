#pragma once
// Settings every SOAP context of the system runs with, client and server alike, and the limits
// every call of a client context runs under.

struct soap;
class Settings;

namespace service {

// Installs the namespace table made from the settings (the service namespace as ns1, the tooling
// namespace as ns4, SOAP 1.1 only), switches texts to UTF-8 without conversion, reads messages as
// plain XML trees (SOAP-encoding id and href attributes are ignored), refuses a Content-Length
// that is no decimal number within the longest message received, turns keep-alive off and
// sends with MSG_NOSIGNAL, so a peer that closes the connection fails the call instead of ending
// the process.
void prepareSoapContext(struct soap &ctx, const Settings &settings);

// prepareSoapContext, then the limits of every call made on a client context:
// - the connect, send and receive time-outs of the settings, for each single wait;
// - a deadline for the whole call, counted from opening the connection to the end of the reply:
//   every wait is cut short to what is left of it, and once it has passed the next read or write
//   fails, so neither a silent peer nor one that trickles its reply holds a call longer;
// - the largest reply read (the runtime's recv_maxlength): reading stops there and the call fails.
// - a reply that names an empty id attribute, or one id twice, is cut off where it does and the
//   call fails (such a reply is no message of the service; ids are not resolved in any case).
// A call that hits a limit fails with a non-zero status like any other transport failure. Safe to
// run again on the same context (the limits are then replaced).
void prepareClientContext(struct soap &ctx, const Settings &settings);

// Makes every proxy context, when it is constructed and when it is reset, run
// prepareClientContext with the process-wide settings current at that moment.
void prepareEveryProxy();

// Writes one line "SOAP fault: <code> <string> <detail>" to the error stream with control
// characters (C0, DEL and C1) escaped as \xNN, so the peer's texts cannot drive the terminal.
// Nothing of the request, the header or the document is written.
void printSoapFault(struct soap &ctx);

} // namespace service
