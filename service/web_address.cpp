/*
 * Decides whether an address may be loaded by checking characters first and structure second. Once
 * the whole text is known to hold only URI characters and complete percent escapes, it is cut into
 * scheme, authority, and host with port, and each piece has its own test. The first piece that
 * fails refuses the address.
 */
#include "service/web_address.h"

#include <cctype>
#include <cstring>

namespace service {

namespace {

bool isHexDigit(char c)
{
    // The cast matters: isxdigit is undefined for negative values, which a plain char may hold for
    // bytes above 127.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isAsciiAlnum(char c)
{
    // Written as ranges because isalnum depends on the C locale and could accept further bytes.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Unreserved characters, general delimiters and sub-delimiters of RFC 3986; "%" is checked apart.
bool isUriCharacter(char c)
{
    // strchr also finds the terminating zero of its list, so a zero byte in the text has to be
    // excluded first.
    return isAsciiAlnum(c) || (c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr);
}

bool isUriText(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // An escape cut off by the end is refused: in "%4", i is 0 and i + 2 equals the size.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
                return false;
            i += 2;
        } else if (!isUriCharacter(text[i])) {
            return false;
        }
    }
    return !text.empty();
}

bool equalsIgnoringCase(const std::string &text, const char *lower)
{
    if (text.size() != std::strlen(lower))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i])
            return false;
    }
    return true;
}

// A port: empty, or decimal digits whose value is at most 65535.
bool isPort(const std::string &port)
{
    unsigned long value = 0;
    for (char c : port) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned long>(c - '0');
        // Tested after each digit, so a long run of digits is refused before the value can
        // overflow.
        if (value > 65535)
            return false;
    }
    return true;
}

// host [":" port], where host is a name of at least one character or an address in brackets.
bool isHostAndPort(const std::string &hostPort)
{
    std::size_t hostEnd = 0;
    if (!hostPort.empty() && hostPort[0] == '[') {
        const std::size_t close = hostPort.find(']');
        // A closing bracket at index 1 means "[]", an address with nothing in it.
        if (close == std::string::npos || close == 1)
            return false;
        hostEnd = close + 1;
    } else {
        hostEnd = hostPort.find(':');
        if (hostEnd == std::string::npos)
            hostEnd = hostPort.size();
        // Without brackets find_first_of gives npos, which is not below hostEnd, so a plain name
        // passes.
        if (hostEnd == 0 || hostPort.find_first_of("[]") < hostEnd)
            return false;
    }
    if (hostEnd == hostPort.size())
        return true;
    return hostPort[hostEnd] == ':' && isPort(hostPort.substr(hostEnd + 1));
}

} // namespace

bool isLoadableWebAddress(const std::string &text)
{
    if (!isUriText(text))
        return false;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string scheme = text.substr(0, colon);
    if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https"))
        return false;
    // colon + 1 is at most the size, so compare does not throw for "http:"; it just finds no
    // slashes.
    if (text.compare(colon + 1, 2, "//") != 0)
        return false;
    const std::size_t start = colon + 3;
    const std::size_t end = text.find_first_of("/?#", start);
    const std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The user part ends at the last "@": "u@h:80" leaves "h:80" to check.
    const std::size_t at = authority.rfind('@');
    return isHostAndPort(at == std::string::npos ? authority : authority.substr(at + 1));
}

} // namespace service
