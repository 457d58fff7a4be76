/*
 * Converts between UTF-8 and QString, and formats and reads numbers without depending on the
 * process locale. formatArgs walks a printf-like pattern, takes one argument for each conversion
 * it knows, and turns it into text through asText, asInteger or asDouble, whichever the conversion
 * letter calls for. Numbers given as text go through leadingDouble, so a text argument to %d or %f
 * yields the number it begins with.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ui::text {
namespace {

// A text argument for a text conversion; numbers print as numbers.
QString asText(const FormatArgument &argument)
{
    if (const auto *s = std::get_if<QString>(&argument)) {
        return *s;
    }
    if (const auto *u = std::get_if<std::string>(&argument)) {
        return fromUtf8(*u);
    }
    if (const auto *i = std::get_if<long long>(&argument)) {
        return QString::number(*i);
    }
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3, and 2.0 as
    // 2.
    return QString::number(std::get<double>(argument), 'g', 15);
}

// A text argument's UTF-8 bytes (for reading a number out of it).
std::string utf8Of(const FormatArgument &argument)
{
    // Only for the two text alternatives: std::get throws when the argument holds a number, so
    // callers test for numbers first.
    return std::holds_alternative<QString>(argument) ? toUtf8(std::get<QString>(argument))
                                                     : std::get<std::string>(argument);
}

long long asInteger(const FormatArgument &argument)
{
    if (const auto *i = std::get_if<long long>(&argument)) {
        return *i;
    }
    if (const auto *d = std::get_if<double>(&argument)) {
        // The cast drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
        return static_cast<long long>(*d);
    }
    return static_cast<long long>(leadingDouble(utf8Of(argument)));
}

double asDouble(const FormatArgument &argument)
{
    if (const auto *d = std::get_if<double>(&argument)) {
        return *d;
    }
    if (const auto *i = std::get_if<long long>(&argument)) {
        return static_cast<double>(*i);
    }
    return leadingDouble(utf8Of(argument));
}

// A number with the sign the "+" or " " flag asks for when it has none.
QString signedNumber(const QString &number, bool plus, bool space)
{
    // A negative number keeps its own sign, and "+" wins over " " when both are given.
    if (number.startsWith(QLatin1Char('-')) || (!plus && !space)) {
        return number;
    }
    return (plus ? QLatin1Char('+') : QLatin1Char(' ')) + number;
}

// A floating-point conversion as printf gives it in the "C" locale (correctly rounded from the
// binary value, so an exact tie such as 0.25 rounds to even), whatever the process locale is.
QString formatDouble(double value, char conversion, int precision)
{
    if (std::isnan(value)) {
        return std::isupper(static_cast<unsigned char>(conversion)) ? QStringLiteral("NAN") : QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        const QString inf
            = std::isupper(static_cast<unsigned char>(conversion)) ? QStringLiteral("INF") : QStringLiteral("inf");
        return value < 0 ? QLatin1Char('-') + inf : inf;
    }
    std::chars_format form = std::chars_format::fixed;
    if (conversion == 'e' || conversion == 'E') {
        form = std::chars_format::scientific;
    } else if (conversion == 'g' || conversion == 'G') {
        form = std::chars_format::general;
        // As in C, a precision of 0 counts as 1 for %g.
        precision = std::max(precision, 1);
    }
    // Large enough for any double at the default precision: 309 digits, a point, six decimals and
    // a sign make 317 characters.
    std::array<char, 400> buffer {};
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, form, std::min(precision, 300));
    // A result too long for the buffer gives an empty text.
    if (result.ec != std::errc()) {
        return QString();
    }
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    QString text = QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
    if (std::isupper(static_cast<unsigned char>(conversion))) {
        text = text.toUpper();
    }
    return text;
}

// Appends the digits of `text` from `at` to `out`, moving `at` past them; true when there were any.
bool takeDigits(const std::string &text, std::size_t &at, std::string &out)
{
    const std::size_t start = at;
    // The cast matters because isdigit must not be given a negative value, which bytes of UTF-8
    // text can be where char is signed.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        out += text[at++];
    }
    return at > start;
}

} // namespace

QString fromUtf8(const std::string &text)
{
    // The size is passed along, so a zero byte inside the text does not end it.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

int length(const QString &text)
{
    return static_cast<int>(text.size());
}

int utf16Length(const std::string &utf8)
{
    return length(fromUtf8(utf8));
}

bool equalsIgnoringCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool equalsIgnoringCase(const std::string &a, const std::string &b)
{
    // Converted first, so that case is ignored for whole characters beyond ASCII and not byte by
    // byte.
    return equalsIgnoringCase(fromUtf8(a), fromUtf8(b));
}

// Scans the pattern once, with i at the start of a conversion and j running ahead to its last
// letter. Plain bytes gather in literal, and finished pieces go to out.
QString formatArgs(const char *format, std::initializer_list<FormatArgument> arguments)
{
    const std::string pattern = format != nullptr ? format : "";
    QString out;
    // Held as bytes and decoded only when flushed, so a character of several bytes is not split.
    std::string literal;
    auto flushLiteral = [&] {
        out += fromUtf8(literal);
        literal.clear();
    };
    auto next = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%') {
            literal += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            literal += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::size_t j = i + 1;
        std::string flags;
        // strchr would also match a zero byte, but the pattern was built from a C string and holds
        // none.
        while (j < pattern.size() && std::strchr("-+ 0#", pattern[j]) != nullptr) {
            flags += pattern[j++];
        }
        int width = 0;
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
            width = width * 10 + (pattern[j++] - '0');
        }
        // -1 means no precision was given, while a lone "." means 0, as in "%.f".
        int precision = -1;
        if (j < pattern.size() && pattern[j] == '.') {
            ++j;
            precision = 0;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
                precision = precision * 10 + (pattern[j++] - '0');
            }
        }
        // Length letters can be skipped, since integers arrive as long long and floating-point
        // numbers as double.
        while (j < pattern.size() && std::strchr("hlqLjzt", pattern[j]) != nullptr) {
            ++j;
        }
        // The pattern ended inside a conversion, as in "50%": the rest is printed as it stands.
        if (j >= pattern.size()) {
            literal += pattern.substr(i);
            break;
        }
        const char conversion = pattern[j];
        // An unknown conversion such as "%x" is printed as written and takes no argument.
        if (std::strchr("@sdiufFeEgG", conversion) == nullptr) {
            literal += pattern.substr(i, j - i + 1);
            i = j;
            continue;
        }
        // The text before this conversion must reach out ahead of its piece.
        flushLiteral();
        QString piece;
        // Once the arguments are used up the piece stays empty, and only a width still adds
        // padding.
        if (next != arguments.end()) {
            const FormatArgument &argument = *next++;
            const bool plus = flags.find('+') != std::string::npos;
            const bool space = flags.find(' ') != std::string::npos;
            switch (conversion) {
            case '@':
            case 's':
                piece = asText(argument);
                // Cuts at UTF-16 units, not bytes; %@ ignores the precision.
                if (precision >= 0 && conversion == 's') {
                    piece = piece.left(precision);
                }
                break;
            case 'd':
            case 'i':
                piece = signedNumber(QString::number(asInteger(argument)), plus, space);
                break;
            case 'u':
                piece = QString::number(static_cast<unsigned long long>(asInteger(argument)));
                break;
            default:
                piece = signedNumber(
                    formatDouble(asDouble(argument), conversion, precision >= 0 ? precision : 6), plus, space);
                break;
            }
        }
        if (width > static_cast<int>(piece.size())) {
            const bool left = flags.find('-') != std::string::npos;
            // "-" overrides "0", and texts are padded with blanks only.
            const bool zero = flags.find('0') != std::string::npos && !left && std::strchr("@s", conversion) == nullptr;
            const QString pad(width - static_cast<int>(piece.size()), zero ? QLatin1Char('0') : QLatin1Char(' '));
            if (left) {
                piece += pad;
            } else if (zero && !piece.isEmpty()
                && (piece[0] == QLatin1Char('-') || piece[0] == QLatin1Char('+') || piece[0] == QLatin1Char(' '))) {
                // Zeros go between the sign and the digits: "%06.1f" with -2.5 has the piece
                // "-2.5", two short of six, and gives "-002.5".
                piece = piece.left(1) + pad + piece.mid(1);
            } else {
                piece = pad + piece;
            }
        }
        out += piece;
        i = j;
    }
    flushLiteral();
    return out;
}

double leadingDouble(const std::string &text)
{
    // The longest prefix of the "C" strtod grammar (decimal only): blanks, sign, digits, ".",
    // digits, exponent. Parsed by hand so the process locale never matters.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
    }
    bool digits = takeDigits(text, i, number);
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        // takeDigits stands first because || would skip it once digits is true, and the decimals
        // of "7.5" would be lost.
        digits = takeDigits(text, i, number) || digits;
    }
    // A lone sign or point is no number.
    if (!digits) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is read with its own index and added only if it has digits, so "2e" and
        // "2e+" give 2 while "2e3" gives 2000.
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            exponent += text[k++];
        }
        if (takeDigits(text, k, exponent)) {
            number += exponent;
        }
    }
    bool ok = false;
    const double value = QByteArray::fromStdString(number).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace ui::text
