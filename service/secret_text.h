#pragma once

#include <string>

namespace service {

// Overwrites a text that held a secret (a password, a deciphered account name) and empties it, so the
// bytes do not linger in freed memory.
void wipeSecret(std::string &text);

} // namespace service
