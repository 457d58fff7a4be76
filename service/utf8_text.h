#pragma once

#include <cstddef>
#include <string>

namespace service {

// The first `count` UTF-8 characters of `text` (all of it when it has fewer). A byte that does not
// start a well-formed character counts as one character, so the result never ends inside a
// character that was well formed in the input.
std::string utf8Prefix(const std::string &text, std::size_t count);

} // namespace service
