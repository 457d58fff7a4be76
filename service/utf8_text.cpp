/*
 * Cuts text after a number of characters by measuring each one from the start, so the cut falls on
 * a boundary found by decoding the bytes.
 */
#include "service/utf8_text.h"

namespace service {
namespace {

// Length in bytes of the well-formed character starting at `pos`, or 1 for a stray byte.
std::size_t characterLength(const std::string &text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A lead byte whose character would run past the end counts as one stray byte, which keeps the
    // caller's position within the text.
    if (pos + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

std::string utf8Prefix(const std::string &text, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken)
        pos += characterLength(text, pos);
    return text.substr(0, pos);
}

} // namespace service
