#pragma once
// The device identifier sent as "BZ" in every SOAP header, kept in "uuid.txt" of the documents
// directory.

#include <string>

namespace service {

// The identifier: the first whitespace-delimited word of "uuid.txt" (at most 1,023 bytes) when it
// has 30 bytes or more; otherwise a new UUID text (36 characters) is written to the file, followed
// by a line feed, and returned. The directory is created (mode 0700) and the file (mode 0600) when
// missing; links are not followed. When the file can be neither read nor written, a new UUID is
// returned and nothing is stored. Calls from several threads are serialised, so concurrent first
// use yields one identifier. The identifier once read or stored is kept for the process: later
// calls touch no file, until another documents-directory provider is installed.
std::string deviceIdentifier();

// A new random UUID text: hexadecimal groups of 8, 4, 4, 4 and 12 upper-case digits joined by "-".
std::string newUuidText();

} // namespace service
