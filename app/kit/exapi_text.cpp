// The operations of the utility class that touch no view: checks, dates, the overdue estimate,
// the device identifier.

#include <QByteArray>

#include "app/kit/exapi.h"
#include "app/kit/input_checks.h"
#include "app/kit/overdue_estimate.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/text.h"
#include "service/device_id.h"

namespace {

const QString kServiceDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The check on the UTF-8 form of a text; a missing text or one holding an unpaired surrogate
// (which has no UTF-8 form) fails.
bool checkUtf8(const QString &text, bool (*check)(std::string_view))
{
    if (text.isNull())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return false;
        }
    }
    const QByteArray utf8 = text.toUtf8();
    return check(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace

bool EXAPI::Check_eMail(const QString &text)
{
    return checkUtf8(text, app::matchesEmail);
}
bool EXAPI::Check_YHDH(const QString &text)
{
    return checkUtf8(text, app::matchesUserName);
}
bool EXAPI::Check_SFZHM(const QString &text)
{
    return checkUtf8(text, app::matchesIdentityNumber);
}
bool EXAPI::Check_DABH(const QString &text)
{
    return checkUtf8(text, app::matchesArchiveNumber);
}

std::optional<QDateTime> EXAPI::DateFromString(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(text, kServiceDateFormat);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

double EXAPI::CalcOverduePayment(double amount, const QString &CLSJ, const QString &JKRQ)
{
    const std::optional<QDateTime> start = DateFromString(CLSJ);
    if (!start)
        return 0.0;
    const std::optional<QDateTime> paid = DateFromString(JKRQ);
    const QDateTime end = paid ? *paid : ui::Clock::now();
    const double seconds = static_cast<double>(start->msecsTo(end)) / 1000.0;
    return app::overdueEstimate(amount, seconds);
}

QString EXAPI::uuid()
{
    return ui::text::fromUtf8(service::deviceIdentifier());
}
