// The overdue-fine estimate, from the interval in seconds and through the date texts.

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <limits>

#include "app/kit/exapi.h"
#include "app/kit/overdue_estimate.h"
#include "platform/runtime/clock.h"

namespace {

constexpr double kDay = 86400.0;

TEST(OverdueEstimate, IntervalsAroundTheGraceAndTheCeiling)
{
    struct Case
    {
        double amount;
        double seconds;
        double expected;
    };
    // The expected values follow one rule: whole days less 15, times 0.3 of the amount, with 100
    // as the ceiling and nothing to pay within the grace. For 200 and 17 days that is 2 x 60 =
    // 120, cut to 100. For 50 and 20 days it is 5 x 15 = 75, which shows that the ceiling is not
    // the amount itself. Infinity ends at the ceiling and NaN at zero.
    const Case cases[] = {
        {200.0, 15 * kDay + 23 * 3600.0, 0.0}, // 15 days 23 hours: still within the grace
        {200.0, 16 * kDay, 60.0},              // first day beyond: 0.3 x A
        {200.0, 17 * kDay, 100.0},             // 120 capped
        {100.0, 17 * kDay - 1, 30.0},          // 16 whole days
        {50.0, 20 * kDay, 75.0},               // 5 days x 50 x 0.3
        {200.0, -30 * kDay, 0.0},              // processed after the payment date
        {200.0, 0.0, 0.0},
        {-100.0, 20 * kDay, -150.0}, // no lower clamp
        {200.0, 1e12, 100.0},        // beyond the 32-bit range: saturates
        {200.0, -1e12, 0.0},
        {200.0, std::numeric_limits<double>::infinity(), 100.0},
        {200.0, std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const Case &c : cases) {
        // 0.3 has no exact binary form, so the comparison allows the last few bits to differ.
        EXPECT_DOUBLE_EQ(app::overdueEstimate(c.amount, c.seconds), c.expected)
            << "amount " << c.amount << ", seconds " << c.seconds;
    }
}

// Writes a time in the layout that EXAPI::DateFromString reads, so computed times can be passed in
// as texts.
QString serviceDate(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TEST(OverdueEstimate, DateTextsOfProcessingAndPayment)
{
    const QString processed = QStringLiteral("2024-03-01 10:00:00");
    EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, processed, QStringLiteral("2024-03-17 10:00:00")), 60.0);
    // One second short of 16 days leaves 15 whole days, which is still within the grace; the line
    // above has exactly 16 and pays 60.
    EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, processed, QStringLiteral("2024-03-17 09:59:59")), 0.0);
    EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, processed, QStringLiteral("2024-03-18 10:00:00")), 100.0);
    EXPECT_DOUBLE_EQ(
        EXAPI::CalcOverduePayment(200.0, QStringLiteral("2024-04-01 10:00:00"), QStringLiteral("2024-03-01 10:00:00")),
        0.0);
}

TEST(OverdueEstimate, WithoutAPaymentDateTheEstimateRunsToNow)
{
    // "Now" is the platform's clock, held still for the test.
    const QDateTime now(QDate(2024, 6, 1), QTime(10, 0, 0));
    // The lambda holds its own copy of the time, so the clock does not depend on a local variable
    // of this test.
    ui::Clock::setSource([now] { return now; });
    const QString almost16Days = serviceDate(now.addSecs(-(15 * 86400 + 23 * 3600)));
    // The extra minute puts the interval clearly past the 16-day mark, while the text above stops
    // an hour short of it.
    const QString days16 = serviceDate(now.addSecs(-(16 * 86400 + 60)));
    const QString days17 = serviceDate(now.addSecs(-(17 * 86400 + 60)));
    // A null, an empty and an unreadable payment date are all treated alike: the interval ends at
    // the clock's time.
    for (const QString &noDate : {QString(), QStringLiteral(""), QStringLiteral("not a date")}) {
        EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, almost16Days, noDate), 0.0);
        EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, days16, noDate), 60.0);
        EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, days17, noDate), 100.0);
    }
}

TEST(OverdueEstimate, UnreadableProcessingTimeGivesNothingToPay)
{
    // The last two texts are a day that does not exist and a date with slashes. The payment date
    // lies months later, so had either been read as a date the result would be the ceiling of 100
    // and not 0.
    for (const QString &clsj :
        {QString(), QStringLiteral(""), QStringLiteral("2024-02-30 10:00:00"), QStringLiteral("2024/03/01 10:00:00")}) {
        EXPECT_DOUBLE_EQ(EXAPI::CalcOverduePayment(200.0, clsj, QStringLiteral("2024-06-01 10:00:00")), 0.0)
            << clsj.toStdString();
    }
}

TEST(DateFromString, ServiceFormatOnly)
{
    const auto date = EXAPI::DateFromString(QStringLiteral("2024-03-01 10:20:30"));
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->date(), QDate(2024, 3, 1));
    EXPECT_EQ(date->time(), QTime(10, 20, 30));
    // The whole text has to match: a missing time, a month 13 or anything after the seconds gives
    // no value instead of a partly read date.
    EXPECT_FALSE(EXAPI::DateFromString(QStringLiteral("")).has_value());
    EXPECT_FALSE(EXAPI::DateFromString(QString()).has_value());
    EXPECT_FALSE(EXAPI::DateFromString(QStringLiteral("2024-03-01")).has_value());
    EXPECT_FALSE(EXAPI::DateFromString(QStringLiteral("2024-13-01 10:20:30")).has_value());
    EXPECT_FALSE(EXAPI::DateFromString(QStringLiteral("2024-03-01 10:20:30 trailing")).has_value());
}

} // namespace
