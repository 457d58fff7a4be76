#pragma once

#include <QString>

namespace ui {

// A new random UUID as the platform writes it: 36 characters, hexadecimal groups 8-4-4-4-12 in
// upper case, without braces.
QString makeUuidString();

} // namespace ui
