#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

namespace ui::text {

// UTF-8 (the service layer's texts) to the platform's string and back. Invalid UTF-8 bytes
// become U+FFFD.
QString fromUtf8(const std::string &text);
std::string toUtf8(const QString &text);

// The platform's length: UTF-16 code units (one per CJK character; two for characters beyond
// U+FFFF).
int length(const QString &text);
int utf16Length(const std::string &utf8);

// Whether two texts are equal when letter case is ignored (segue identifiers).
bool equalsIgnoringCase(const QString &a, const QString &b);
bool equalsIgnoringCase(const std::string &a, const std::string &b);

// One argument of format(): a platform string (%@), a UTF-8 text (%s), an integer (%d) or a
// floating-point number (%f, %.1lf).
using FormatArgument = std::variant<QString, std::string, long long, double>;

// The platform's string formatting for the forms the screens use, always in the "C" locale:
// %@ (a platform string), %s (a UTF-8 text), %d / %i / %ld (an integer), %u, %f / %lf with an
// optional precision (%.1lf prints "." and one decimal), %%. The format is UTF-8. Arguments are
// taken in order; a number given for %@ or %s prints as a number, a text given for %d prints as
// its leading integer; a missing argument prints nothing.
QString formatArgs(const char *format, std::initializer_list<FormatArgument> arguments);

namespace detail {
inline FormatArgument argument(const QString &value)
{
    return value;
}
inline FormatArgument argument(const std::string &value)
{
    return value;
}
inline FormatArgument argument(const char *value)
{
    return std::string(value != nullptr ? value : "");
}
inline FormatArgument argument(char *value)
{
    return argument(static_cast<const char *>(value));
}
inline FormatArgument argument(double value)
{
    return value;
}
inline FormatArgument argument(float value)
{
    return static_cast<double>(value);
}
template <class Integer> FormatArgument argument(Integer value)
{
    static_assert(std::is_integral_v<Integer>, "format() takes texts, integers and floating-point numbers");
    return static_cast<long long>(value);
}
} // namespace detail

// format("已绑定%d个驾驶证", 2); format("请更新,当前版本v%@最新版本v%@!", build, newest).
template <class... Arguments> QString format(const char *format, const Arguments &...arguments)
{
    return formatArgs(format, {detail::argument(arguments)...});
}

// The number at the start of `text` read as the C library's atof does in the "C" locale
// ("7.1" gives 7.1, "300.5元" 300.5, "" or "x" 0), whatever the process locale is.
double leadingDouble(const std::string &text);

} // namespace ui::text
