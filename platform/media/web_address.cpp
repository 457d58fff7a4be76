/*
 * Decides in two stages whether a text may go to a web view as an address: a scan of its
 * characters, then a parse by QUrl whose scheme and host are examined. The scan comes first, so
 * the parser is only handed plain URI characters. No state is kept between calls.
 */
#include "platform/media/web_address.h"

#include <QString>
#include <QUrl>

namespace ui {
namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Unreserved, general delimiters and sub-delimiters of RFC 3986; "%" is checked apart.
bool isUriCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
        return true;
    default:
        return false;
    }
}

} // namespace

bool isStrictUrlText(const std::string &text)
{
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // The length test comes first, so no digit is read past the end: in "a%4" the "%" is
            // at 1 and 1 + 2 reaches the size 3, which refuses it, while "a%4F" passes.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return false;
            }
            i += 2;
            continue;
        }
        if (!isUriCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool isLoadableWebAddress(const std::string &text)
{
    if (!isStrictUrlText(text)) {
        return false;
    }
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return false;
    }
    // A URL can be absolute and still name no host, as "http:/page" does.
    return !url.host().isEmpty();
}

} // namespace ui
