/*
 * Checks printf-style formatting into QString, UTF-8 and UTF-16 conversions, a date formatter and
 * a replaceable clock by comparing their results with literal values. Two tests change state that
 * belongs to the whole process, namely the C numeric locale and the clock's source. They put it
 * back before they end, so that later tests meet the defaults again. The rest call the functions
 * with fixed input and do not depend on their order.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <string>

#include "platform/runtime/clock.h"
#include "platform/runtime/date_formatter.h"
#include "platform/runtime/text.h"

namespace {

using ui::text::format;

TEST(TextFormat, GivesTheScreensTextsByteForByte)
{
    EXPECT_EQ(format("请更新,当前版本v%@最新版本v%@!", QStringLiteral("1.0.0"), QStringLiteral("1.2.0")),
        QStringLiteral("请更新,当前版本v1.0.0最新版本v1.2.0!"));
    // The argument ends in a slash and the format adds another; both stay, since format joins text
    // and does not tidy paths.
    EXPECT_EQ(format("%s/YHDH_Log.txt", std::string("/home/u/tmp/")), QStringLiteral("/home/u/tmp//YHDH_Log.txt"));
    EXPECT_EQ(format("已绑定%d个驾驶证", 3), QStringLiteral("已绑定3个驾驶证"));
    EXPECT_EQ(format("%s分%s元", std::string("6"), std::string("200")), QStringLiteral("6分200元"));
    EXPECT_EQ(format("%@ %s", QStringLiteral("驾驶证"), std::string("岵A")), QStringLiteral("驾驶证 岵A"));
    EXPECT_EQ(format("澜垣省%@%@%@", QStringLiteral("岵"), QStringLiteral("市"), QStringLiteral("区")),
        QStringLiteral("澜垣省岵市区"));
    EXPECT_EQ(format("%@\n 预计滞纳金为%.1lf元", QStringLiteral("罚款200元"), 60.0),
        QStringLiteral("罚款200元\n 预计滞纳金为60.0元"));
}

TEST(TextFormat, NumbersFollowTheCLibraryRules)
{
    EXPECT_EQ(format("%.1lf元", 100.0), QStringLiteral("100.0元"));
    EXPECT_EQ(format("%.1lf", 0.25), QStringLiteral("0.2")); // an exact tie rounds to even, as printf does
    EXPECT_EQ(format("%.1lf", 0.35), QStringLiteral("0.3")); // 0.35 is stored a little below .35
    // -0.04 rounds to zero at one decimal, but the sign survives, as it does with printf.
    EXPECT_EQ(format("%.1lf", -0.04), QStringLiteral("-0.0"));
    EXPECT_EQ(format("%f", 1.5), QStringLiteral("1.500000"));
    // 9000000000 does not fit in 32 bits, so an integer argument has to be carried in 64.
    EXPECT_EQ(format("%d|%i|%ld", -7, 8, 9000000000LL), QStringLiteral("-7|8|9000000000"));
    // Zero padding goes between sign and digits, so -42 in width five is -0042; the minus flag
    // pads 7 on the right, and a text in width three is padded on the left.
    EXPECT_EQ(format("%05d|%-4d|%+d|%3s", -42, 7, 5, std::string("a")), QStringLiteral("-0042|7   |+5|  a"));
    EXPECT_EQ(format("%d", std::string("42元")), QStringLiteral("42")); // a text for %d gives its leading integer
    EXPECT_EQ(format("%@", 7), QStringLiteral("7"));
    // A double under %@ prints in a short form, not with the six decimals %f would give.
    EXPECT_EQ(format("%@", 7.1), QStringLiteral("7.1"));
}

TEST(TextFormat, OddFormatsAndArgumentsFailSoftly)
{
    EXPECT_EQ(format("100%%"), QStringLiteral("100%"));
    EXPECT_EQ(format("a%db%sc"), QStringLiteral("abc")); // missing arguments print nothing
    EXPECT_EQ(format("%d", 1, 2), QStringLiteral("1"));  // extra arguments are ignored
    // An unknown conversion and a lone percent sign at the end are copied through unchanged.
    EXPECT_EQ(format("%y and 50%"), QStringLiteral("%y and 50%"));
    // The byte 0xff cannot occur in UTF-8, so it turns into the replacement character and the text
    // before it is kept.
    EXPECT_EQ(format("%s", std::string("a\xff")), QStringLiteral("a\uFFFD"));
    // A null and an empty QString compare equal, so this check and the next accept either.
    EXPECT_EQ(format("%s", static_cast<const char *>(nullptr)), QString());
    EXPECT_EQ(ui::text::formatArgs(nullptr, {}), QString());
}

// Switches LC_NUMERIC to a locale with a decimal comma, compiling one into `scratch` from the
// system's locale sources when none is installed. False when neither works on this machine.
bool useCommaLocale(const QTemporaryDir &scratch)
{
    // A failed setlocale returns null and leaves the locale as it was, so trying first costs
    // nothing.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        return true;
    }
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty() || !scratch.isValid()) {
        return false;
    }
    // The exit code is not looked at; whether the setlocale below can load the result decides.
    QProcess::execute(localedef,
        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
            scratch.filePath(QStringLiteral("de_DE.UTF-8"))});
    // The C library looks in LOCPATH for locales, so it must be set before the second try. It
    // stays set on return, and the caller removes it.
    qputenv("LOCPATH", QFile::encodeName(scratch.path()));
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(TextFormat, DecimalPointIsAPointUnderACommaLocale)
{
    // A null argument only asks for the current name. The name is copied because a later setlocale
    // may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const QTemporaryDir scratch;
    if (!useCommaLocale(scratch)) {
        // The helper may have set LOCPATH before it gave up.
        qunsetenv("LOCPATH");
        GTEST_SKIP() << "no locale with a decimal comma can be had on this machine";
    }
    char probe[16];
    // The three results are taken while the comma locale is active, and the locale is restored
    // before the first assertion. A failing ASSERT leaves the test at once and would otherwise
    // pass the comma on to later tests.
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    const QString formatted = format("%.1lf元", 300.0);
    const double read = ui::text::leadingDouble("7.1");
    std::setlocale(LC_NUMERIC, before.c_str());
    qunsetenv("LOCPATH");
    ASSERT_STREQ(probe, "2,5"); // the C library itself now writes a comma
    EXPECT_EQ(formatted, QStringLiteral("300.0元"));
    EXPECT_DOUBLE_EQ(read, 7.1);
}

TEST(TextConversions, LengthCountsUtf16Units)
{
    EXPECT_EQ(ui::text::length(QStringLiteral("岵A12345")), 7);
    EXPECT_EQ(ui::text::length(QString::fromUtf8("\xF0\x9F\x98\x80")), 2); // beyond U+FFFF: a surrogate pair
    EXPECT_EQ(ui::text::utf16Length("澜垣省"), 3);
    // The same text takes three bytes per character in UTF-8, so a byte count would give 9 where
    // utf16Length gives 3.
    EXPECT_EQ(std::string("澜垣省").size(), 9u);
    EXPECT_EQ(ui::text::length(QString()), 0);
}

TEST(TextConversions, Utf8RoundTripAndInvalidBytes)
{
    const std::string utf8 = "岵A 用户名_1";
    EXPECT_EQ(ui::text::fromUtf8(utf8), QStringLiteral("岵A 用户名_1"));
    EXPECT_EQ(ui::text::toUtf8(ui::text::fromUtf8(utf8)), utf8);
    // 0xc3 opens a two-byte sequence that ends here too early, so it becomes one replacement
    // character.
    EXPECT_EQ(ui::text::fromUtf8(std::string("ab\xc3", 3)), QStringLiteral("ab\uFFFD"));
    EXPECT_EQ(ui::text::fromUtf8(std::string("a\0b", 3)).size(), 3); // an embedded NUL is kept
}

TEST(TextConversions, EqualsIgnoringCaseOnlyIgnoresCase)
{
    EXPECT_TRUE(ui::text::equalsIgnoringCase(QStringLiteral("GotoMainTabbar"), QStringLiteral("gotomaintabBAR")));
    EXPECT_FALSE(ui::text::equalsIgnoringCase(QStringLiteral("GotoMainTabbar"), QStringLiteral("GotoMainTabbar ")));
    EXPECT_TRUE(ui::text::equalsIgnoringCase(std::string("Seg_Pay"), std::string("SEG_PAY")));
    EXPECT_FALSE(ui::text::equalsIgnoringCase(std::string("岵A"), std::string("岵B")));
}

TEST(TextConversions, LeadingDoubleReadsAsAtof)
{
    EXPECT_DOUBLE_EQ(ui::text::leadingDouble("7.1"), 7.1);
    EXPECT_DOUBLE_EQ(ui::text::leadingDouble("300.5元"), 300.5);
    // Leading blanks are skipped and the exponent is read, so -2.5e1 gives -25, and reading stops
    // at the z.
    EXPECT_DOUBLE_EQ(ui::text::leadingDouble("  -2.5e1z"), -25.0);
    EXPECT_EQ(ui::text::leadingDouble(""), 0.0);
    EXPECT_EQ(ui::text::leadingDouble("x1"), 0.0);
}

TEST(DateFormatter, ReadsTheServiceFormatInLocalTime)
{
    const ui::DateFormatter formatter;
    const auto date = formatter.dateFromString(QStringLiteral("2024-01-02 03:04:05"));
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(date->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(formatter.stringFromDate(*date), QStringLiteral("2024-01-02 03:04:05"));
}

TEST(DateFormatter, TextsThatDoNotFitGiveNoDate)
{
    const ui::DateFormatter formatter;
    // The texts have the wrong shape, extra characters at either end, or the right shape with an
    // impossible value, such as 30 February or one second past 24:00.
    for (const char *text : {"", "2024-02-30 10:00:00", "2024-01-02", "2024/01/02 03:04:05", "2024-13-01 00:00:00",
             "2024-01-02 24:00:01", "2024-01-02 03:04:05x", "当前 2024-01-02 03:04:05"}) {
        EXPECT_FALSE(formatter.dateFromString(QString::fromUtf8(text)).has_value()) << text;
    }
    EXPECT_EQ(formatter.stringFromDate(QDateTime()), QString());
}

TEST(Clock, AnInstalledSourceGivesNowUntilRemoved)
{
    const QDateTime fixed(QDate(2024, 3, 1), QTime(12, 0, 0));
    ui::Clock::setSource([fixed] { return fixed; });
    EXPECT_EQ(ui::Clock::now(), fixed);
    ui::Clock::setSource(nullptr);
    // The real time cannot be known exactly, so now() is held between a reading taken before it
    // and one taken after it.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = ui::Clock::now();
    EXPECT_TRUE(before <= now && now <= QDateTime::currentDateTime()); // the system clock again

    // The result is the second moment minus the first, with milliseconds kept as a fraction: 1500
    // ms give 1.5. It turns negative when the second moment is the earlier one.
    EXPECT_DOUBLE_EQ(ui::Clock::secondsBetween(fixed, fixed.addMSecs(1500)), 1.5);
    EXPECT_DOUBLE_EQ(ui::Clock::secondsBetween(fixed.addDays(16), fixed), -16 * 86400.0);
}

} // namespace
