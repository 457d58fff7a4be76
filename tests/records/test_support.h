#pragma once
// Helpers shared by the record tests.

#include <string>

namespace records_test {

// Creates an SQLite database at path from SQL text; fails the current test on an error.
void createDatabase(const std::string &path, const std::string &sql);

// A reply envelope {"Code":"0","Message":<inner as JSON text>}.
std::string acceptedReply(const std::string &inner);

} // namespace records_test
