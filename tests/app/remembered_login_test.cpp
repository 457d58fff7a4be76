// The remembered-login file: its layouts, its limits and how it is written.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "app/remembered_login.h"
#include "fakeservice/testing/file_text.h"

namespace {

using fake::testing::readFile;

// Checks how the remembered login is read from text and how its file is written. The parser is
// tried on strings alone, while the other tests use a temporary folder that goes away with each
// test. Text is split at white space: of two words the second is the method, of three or more the
// second is an older layout's password and the third the method. A bad method costs only the
// method, but a missing or overlong name makes the whole text unreadable.
TEST(RememberedLogin, Layouts)
{
    struct Case
    {
        std::string contents;
        bool readable;
        std::string user;
        std::optional<std::string> password;
        std::optional<int> method;
    };
    // The shortest word that is too long: the table accepts a name of 254 characters and refuses
    // one of 255.
    const std::string longWord(255, 'x');
    // A method is a whole number with at most one sign: "+2" gives 2 and "-3" gives -3, while
    // "1x", "+-3" and 99999999999999, too large for an int, give none. An overlong password spoils
    // the text as an overlong name does, but words after the third are ignored, however long.
    const Case cases[] = {
        {"demo01\t1", true, "demo01", std::nullopt, 1},
        {"13900000001\t2\n", true, "13900000001", std::nullopt, 2},
        {"  \n demo01 \t 2 ", true, "demo01", std::nullopt, 2},
        {"demo01\tsecret\t1", true, "demo01", std::string("secret"), 1},
        {"demo01 secret 2 extra words", true, "demo01", std::string("secret"), 2},
        {"demo01", true, "demo01", std::nullopt, std::nullopt},
        {"demo01\tx1", true, "demo01", std::nullopt, std::nullopt},
        {"demo01\t1x", true, "demo01", std::nullopt, std::nullopt},
        {"demo01\t99999999999999", true, "demo01", std::nullopt, std::nullopt},
        {"demo01\t-3", true, "demo01", std::nullopt, -3},
        {"demo01\t+2", true, "demo01", std::nullopt, 2},
        {"demo01\t+-3", true, "demo01", std::nullopt, std::nullopt},
        {"用户名\t1", true, "用户名", std::nullopt, 1},
        {std::string(254, 'u') + "\t1", true, std::string(254, 'u'), std::nullopt, 1},
        {longWord + "\t1", false, "", std::nullopt, std::nullopt},
        {"demo01\t" + longWord + "\t1", false, "", std::nullopt, std::nullopt},
        {"demo01 pw 1 " + longWord, true, "demo01", std::string("pw"), 1},
        {"", false, "", std::nullopt, std::nullopt},
        {" \n\t ", false, "", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto read = app::parseRememberedLogin(c.contents);
        ASSERT_EQ(read.has_value(), c.readable) << "contents \"" << c.contents << "\"";
        // Unreadable text has no fields to compare.
        if (!read)
            continue;
        EXPECT_EQ(read->user, c.user) << c.contents;
        EXPECT_EQ(read->legacyPassword, c.password) << c.contents;
        EXPECT_EQ(read->method, c.method) << c.contents;
    }
}

TEST(RememberedLogin, WritesUserTabMethodWithPrivateMode)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ASSERT_TRUE(app::writeRememberedLogin(folder, "13900000001", 2));
    const std::string path = app::rememberedLoginPath(folder);
    EXPECT_EQ(path, folder + "/YHDH_Log.txt");
    // Written without a line end, though the parser accepts one.
    EXPECT_EQ(readFile(path), "13900000001\t2");
    struct stat info
    { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask leaves just the permission bits; 0600 lets the owner read and write and gives
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const auto read = app::readRememberedLogin(folder);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->user, "13900000001");
    EXPECT_EQ(read->method, 2);
    EXPECT_FALSE(read->legacyPassword.has_value());
}

TEST(RememberedLogin, ALinkAtTheNameIsReplacedNotFollowed)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string victim = folder + "/victim.txt";
    ASSERT_TRUE(fake::testing::writeFile(victim, "keep me"));
    ASSERT_EQ(::symlink(victim.c_str(), app::rememberedLoginPath(folder).c_str()), 0);

    // If the link were followed, "keep me" would parse as the name "keep" without a method.
    // Getting no value shows that the link itself is refused.
    EXPECT_FALSE(app::readRememberedLogin(folder).has_value());
    ASSERT_TRUE(app::writeRememberedLogin(folder, "demo01", 1));
    // The link's target keeps its text, and the name now leads to a file with the new login.
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_EQ(readFile(app::rememberedLoginPath(folder)), "demo01\t1");
}

TEST(RememberedLogin, AnUnwritableFolderFailsQuietly)
{
    QTemporaryDir dir;
    const std::string missing = dir.path().toStdString() + "/no/such/folder";
    // The missing folders are not created; the caller learns of the failure from the result alone.
    EXPECT_FALSE(app::writeRememberedLogin(missing, "demo01", 1));
    EXPECT_FALSE(app::readRememberedLogin(missing).has_value());
}

} // namespace
