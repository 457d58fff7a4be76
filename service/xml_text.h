#pragma once

#include <string>

namespace service {

// `text` with the five markup characters (& < > " ') written as references, so that it stands as
// itself in XML or HTML element text and in a quoted attribute value.
std::string xmlEscaped(const std::string &text);

} // namespace service
