#pragma once
// Settings every SOAP context of the system runs with, client and server alike.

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

// Writes one line "SOAP fault: <code> <string> <detail>" to the error stream with control
// characters (C0, DEL and C1) escaped as \xNN, so the peer's texts cannot drive the terminal.
// Nothing of the request, the header or the document is written.
void printSoapFault(struct soap &ctx);

} // namespace service
