#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace ui {

// Reads and writes dates in a fixed pattern ("yyyy-MM-dd HH:mm:ss") in the device's time zone.
class DateFormatter
{
public:
    explicit DateFormatter(const QString &format = QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    const QString &dateFormat() const { return m_format; }
    void setDateFormat(const QString &format) { m_format = format; }

    // The date the whole text gives, or no value for "" or a text that does not fit the pattern
    // (including impossible dates such as "2024-02-30 10:00:00").
    std::optional<QDateTime> dateFromString(const QString &text) const;
    QString stringFromDate(const QDateTime &date) const;

private:
    QString m_format;
};

} // namespace ui
