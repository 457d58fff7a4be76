#pragma once
// The address rule of pages the application opens from an answer (the bank's payment page).

#include <string>

namespace service {

// True when `text` is an address a web view may load: not empty, ASCII characters RFC 3986
// allows in a URI only, every "%" followed by two hexadecimal digits, the scheme http or https
// in any letter case, then "//" and an authority that names a host (a name or an address in
// brackets) with an optional user part and an optional decimal port up to 65535. A space, a
// Chinese character, javascript:, file:, data:, a custom scheme or a relative reference is
// refused.
bool isLoadableWebAddress(const std::string &text);

} // namespace service
