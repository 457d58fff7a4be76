#pragma once
// The lines of the fake service's log: one JSON object per call or note. Secrets of the settings
// (the decrypted service account, the serial number, the key), the users' passwords and identity
// photos never appear in them.

#include "fakeservice/call_record.h"

#include <cstdio>
#include <string>

namespace fake {

// The call as one line: time, operation, target, Host, SOAPAction, interface, the decrypted header
// and document (as JSON objects when they parse, else only their length) and the reply.
std::string callLogLine(const CallRecord &call);
// A note as one line: time and text.
std::string noteLogLine(const std::string &text);

// Opens the log file at path for appending, creating it when missing. The file is readable and
// writable by its owner only, an existing one included; a symbolic link at path is refused. Null,
// with the reason in error, when it cannot be opened.
std::FILE *openLogFile(const std::string &path, std::string &error);

} // namespace fake
