// Input checks of the utility class, as tables of accepted and refused texts.

#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "app/kit/exapi.h"
#include "app/kit/input_checks.h"

namespace {

// The text is a plain C string and may hold malformed UTF-8 on purpose. Its length is found from
// the terminating zero, so a case cannot contain a zero byte.
struct CheckCase
{
    const char *text;
    bool expected;
};

// Makes a refused input readable in the failure message: printable ASCII is copied, and every
// other byte is written as its hexadecimal value, so the byte 0xFF appears as \xFF.
std::string printable(const std::string &s)
{
    std::string out;
    // The bytes are read as unsigned. With a signed char, 0xFF would be negative and would be
    // widened to a much longer hexadecimal number.
    for (unsigned char c : s) {
        if (c < 0x20 || c >= 0x7F) {
            // The longest output is a backslash, an x, two digits and the closing zero, five bytes
            // in all.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Runs one check over a whole table. EXPECT_EQ lets the loop go on after a failure, so one run
// reports every wrong case along with its input.
void expectTable(bool (*check)(std::string_view), std::initializer_list<CheckCase> cases)
{
    for (const auto &c : cases) {
        EXPECT_EQ(check(c.text), c.expected) << "input \"" << printable(c.text) << "\"";
    }
}

TEST(InputChecks, EmailAddresses)
{
    // The accepted names before the @ have at most one dot, which may come last but not first. The
    // domain needs at least one dot and no empty part, and hyphens are refused on both sides. The
    // literal with \xFF is split in two because the following "a" would otherwise be read as a
    // further digit of the hexadecimal escape.
    expectTable(app::matchesEmail,
        {
            {"abc@example.com", true},
            {"user1@mail.example.org", true},
            {"first.last@example.com", true},
            {"first_last@example.com", true},
            {"trailing.@example.com", true},
            {"a@b.c", true},
            {"first.mid.last@example.com", false},
            {"a..b@example.com", false},
            {".abc@example.com", false},
            {"ab-c@example.com", false},
            {"abc@exa-mple.com", false},
            {"abc@localhost", false},
            {"abc@example.com.", false},
            {"abc@example..com", false},
            {"abc@.example.com", false},
            {"abc@@example.com", false},
            {"@example.com", false},
            {"abc", false},
            {"", false},
            {"张三@example.com", false},
            {"abc@例子.com", false},
            {"abc@example.com ", false},
            {"abc@ex\xFF"
             "ample.com",
                false},
        });
}

TEST(InputChecks, UserNames)
{
    // Length is counted in characters, not bytes: 张三 takes six bytes but is refused as two
    // characters, while 张三丰 passes with three. The limits are 3 and 15, and an underscore may
    // stand inside the name but not at either end.
    expectTable(app::matchesUserName,
        {
            {"abc", true}, {"张三丰", true}, {"abcdefghij12345", true}, {"a_b", true}, {"用户_01", true}, {"ab", false},
            {"张三", false}, {"abcdefghij123456", false}, {"_abc", false}, {"abc_", false}, {"ab c", false},
            {"ab-c", false}, {"", false}, {"abc\xE4\xB8", false}, // truncated ideograph
            {"ab\xC0\xAF", false},                                // overlong "/"
            {"ab\xED\xA0\x80", false},                            // encoded surrogate
            {"ab\xFF\xFE", false}, {"abc\xE9\xBE\xA6", false},    // U+9FA6, just past the range
            {"abc\xE4\xB8\x80", true},                            // U+4E00, the first ideograph
            {"abc\xE9\xBE\xA5", true},                            // U+9FA5, the last ideograph
            {"ａｂｃ", false},                                    // full-width letters
        });
}

TEST(InputChecks, IdentityNumbers)
{
    // The accepted numbers read as six digits of region, four of year, two of month, two of day
    // and four more: 110101 1990 03 07 1234. Month and day are checked for range only. The case
    // ending in \xEF is 18 bytes long, so a check of the length alone would let it through.
    expectTable(app::matchesIdentityNumber,
        {
            {"110101199003071234", true},
            {"110101199000001234", true}, // month and day "00" pass
            {"110101199012311234", true},
            {"11010119900307123", false},   // 17 characters
            {"1101011990030712345", false}, // 19 characters
            {"11010119900307123X", false},
            {"110101199013071234", false}, // month 13
            {"110101199003321234", false}, // day 32
            {"010101199003071234", false}, // leading zero
            {"110101099003071234", false}, // year starting with zero
            {"11010119900307123\xEF", false},
            {"１10101199003071234", false},
            {"", false},
        });
}

TEST(InputChecks, ArchiveNumbers)
{
    // Eight digits are the least accepted. No upper limit applies, as the test of very long input
    // shows with 100000 digits.
    expectTable(app::matchesArchiveNumber,
        {
            {"", false},
            {"1234567", false},
            {"12345678", true},
            {"123456789012", true},
            {"1234567A", false},
        });
}

TEST(InputChecks, VeryLongInputIsAnsweredWithoutTrouble)
{
    // Input of this size can exhaust the stack of a matcher that recurses for each character, so
    // the checks have to answer without such recursion.
    const std::string local(200000, 'a');
    EXPECT_TRUE(app::matchesEmail(local + "@example.com"));
    EXPECT_FALSE(app::matchesEmail(local + "@example"));
    std::string dots;
    for (int i = 0; i < 100000; ++i)
        dots += "a.";
    // The text ends in "a.", which leaves the last part of the domain empty, so it is refused.
    // Adding a single "b" fills that part and the same text passes.
    EXPECT_FALSE(app::matchesEmail("x@" + dots));
    EXPECT_TRUE(app::matchesEmail("x@" + dots + "b"));
    EXPECT_FALSE(app::matchesUserName(std::string(100000, 'a')));
    EXPECT_FALSE(app::matchesIdentityNumber(std::string(100000, '1')));
    EXPECT_TRUE(app::matchesArchiveNumber(std::string(100000, '1')));
}

TEST(InputChecks, MissingTextIsRefusedByEveryCheck)
{
    // A default QString is null, which differs from an empty text in Qt, so the wrappers are tried
    // with it directly.
    const QString missing;
    EXPECT_FALSE(EXAPI::Check_eMail(missing));
    EXPECT_FALSE(EXAPI::Check_YHDH(missing));
    EXPECT_FALSE(EXAPI::Check_SFZHM(missing));
    EXPECT_FALSE(EXAPI::Check_DABH(missing));
}

TEST(InputChecks, PlatformStringsAreCheckedAsTheirUtf8)
{
    EXPECT_TRUE(EXAPI::Check_eMail(QStringLiteral("first.last@example.com")));
    EXPECT_TRUE(EXAPI::Check_YHDH(QStringLiteral("张三丰")));
    // 0xD800 is the first half of a surrogate pair without its second half, so it stands for no
    // character. The text is refused although "abc" alone would pass.
    EXPECT_FALSE(EXAPI::Check_YHDH(QString(QChar(0xD800)) + QStringLiteral("abc")));
    EXPECT_TRUE(EXAPI::Check_SFZHM(QStringLiteral("110101199003071234")));
    EXPECT_FALSE(EXAPI::Check_DABH(QStringLiteral("1234567")));
}

} // namespace
