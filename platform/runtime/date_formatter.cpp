/*
 * Converts between text and QDateTime using one stored pattern for both directions.
 */
#include "platform/runtime/date_formatter.h"

namespace ui {

DateFormatter::DateFormatter(const QString &format) : m_format(format) { }

std::optional<QDateTime> DateFormatter::dateFromString(const QString &text) const
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QDateTime date = QDateTime::fromString(text, m_format);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

QString DateFormatter::stringFromDate(const QDateTime &date) const
{
    // Converted first, so a date held in UTC is written with the local zone's hour.
    return date.toLocalTime().toString(m_format);
}

} // namespace ui
