#pragma once
// The lines of the fake service's log: one JSON object per call or note. Secrets of the settings
// (the decrypted service account, the serial number) and identity photos never appear in them.

#include "fakeservice/call_record.h"

#include <string>

namespace fake {

// The call as one line: time, operation, target, Host, SOAPAction, interface, the decrypted header
// and document (as JSON objects when they parse, else as texts) and the reply.
std::string callLogLine(const CallRecord &call);
// A note as one line: time and text.
std::string noteLogLine(const std::string &text);

} // namespace fake
