#pragma once

#include <string>

namespace ui {

// True when `text` is a well-formed URL text in the strict sense of the handset platform's URL
// parser: not empty, ASCII only, only the characters RFC 3986 allows in a URI, and every "%"
// followed by two hexadecimal digits. A space or a Chinese character is refused.
bool isStrictUrlText(const std::string &text);

// True when a web view may load `text`: it passes isStrictUrlText, parses as an absolute URL,
// its scheme is http or https (in any letter case) and it names a host. Every other address
// (javascript:, file:, data:, a custom scheme, a relative reference) is refused.
bool isLoadableWebAddress(const std::string &text);

} // namespace ui
