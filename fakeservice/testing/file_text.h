#pragma once
// Test support: a whole file as text, read or written in one call.

#include <string>

namespace fake::testing {

// The bytes of the file at path; "" when it cannot be read.
std::string readFile(const std::string &path);

// Replaces the file at path with content (creating it); false when it cannot be written.
bool writeFile(const std::string &path, const std::string &content);

} // namespace fake::testing
