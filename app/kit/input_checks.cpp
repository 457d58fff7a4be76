#include "app/kit/input_checks.h"

#include <cstddef>
#include <cstdint>

namespace app {
namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isAsciiDigit(c) || c == '_';
}

// Decodes one strict UTF-8 sequence starting at pos. Answers false on an
// invalid, truncated or overlong sequence, a surrogate or a value above U+10FFFF.
bool decodeOne(std::string_view s, std::size_t &pos, char32_t &out)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        out = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    if (s.size() - pos < length)
        return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    out = cp;
    pos += length;
    return true;
}

// Advances pos over a run of word characters and answers how many it passed.
std::size_t skipWord(std::string_view s, std::size_t &pos)
{
    const std::size_t start = pos;
    while (pos < s.size() && isWordChar(s[pos]))
        ++pos;
    return pos - start;
}

bool isDigitIn(char c, char low, char high)
{
    return c >= low && c <= high;
}

} // namespace

bool matchesEmail(std::string_view s)
{
    // Local part: \w+ optionally followed by "." and \w*. The "_" alternative of
    // the separator is itself a word character, so it adds nothing here.
    std::size_t pos = 0;
    if (skipWord(s, pos) == 0)
        return false;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        skipWord(s, pos);
    }
    if (pos >= s.size() || s[pos] != '@')
        return false;
    ++pos;
    // Domain: one label, then one or more groups of "." and a label.
    if (skipWord(s, pos) == 0)
        return false;
    std::size_t groups = 0;
    while (pos < s.size()) {
        if (s[pos] != '.')
            return false;
        ++pos;
        if (skipWord(s, pos) == 0)
            return false;
        ++groups;
    }
    return groups >= 1;
}

bool matchesUserName(std::string_view s)
{
    std::size_t pos = 0;
    std::size_t count = 0;
    char32_t first = 0;
    char32_t last = 0;
    while (pos < s.size()) {
        char32_t cp = 0;
        if (!decodeOne(s, pos, cp))
            return false;
        const bool ideograph = cp >= 0x4E00 && cp <= 0x9FA5;
        const bool word = cp < 0x80 && isWordChar(static_cast<char>(cp));
        if (!ideograph && !word)
            return false;
        if (++count > 15)
            return false;
        if (count == 1)
            first = cp;
        last = cp;
    }
    return count >= 3 && first != U'_' && last != U'_';
}

bool matchesIdentityNumber(std::string_view s)
{
    // Every accepted character is ASCII, so 18 characters are 18 bytes; any
    // other byte fails the digit tests below.
    if (s.size() != 18)
        return false;
    for (char c : s) {
        if (!isAsciiDigit(c))
            return false;
    }
    if (s[0] == '0' || s[6] == '0')
        return false;
    const bool month = (s[10] == '0') || (s[10] == '1' && isDigitIn(s[11], '0', '2'));
    const bool day = isDigitIn(s[12], '0', '2') || (s[12] == '3' && isDigitIn(s[13], '0', '1'));
    return month && day;
}

bool matchesArchiveNumber(std::string_view s)
{
    if (s.size() < 8)
        return false;
    for (char c : s) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace app
