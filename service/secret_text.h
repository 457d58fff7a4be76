#pragma once

#include <cstddef>
#include <string>

namespace service {

// Overwrites a text that held a secret (a password, a deciphered account name) and empties it, so the
// bytes do not linger in freed memory.
void wipeSecret(std::string &text);

// Overwrites count bytes at bytes with zeros; the compiler cannot drop it as a dead store.
void wipeBytes(void *bytes, std::size_t count);

} // namespace service
