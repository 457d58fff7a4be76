/*
 * Checks the encrypted request header and the device identifier inside it. The tests build a
 * header, decrypt it and compare the JSON text, or write the identifier file by hand and look at
 * what deviceIdentifier makes of it. Settings and providers are shared by the whole process, so
 * the fixture installs the settings before each test and clears the login user after it. The
 * identifier is read once per folder provider, so a test that changes the file must install a new
 * provider to see the change.
 */
#include "service/base_soap_header.h"
#include "service/device_id.h"
#include "service/login_user.h"
#include "service/paths.h"

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/documents_folder.h"
#include "fakeservice/testing/file_text.h"
#include "service/aes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

namespace {

class HeaderTest : public ::testing::Test
{
protected:
    void SetUp() override { fake::testing::installDemoSettings("http://127.0.0.1:9/unused"); }
    // A provider left in place would put its user into the headers of later tests in the same
    // process.
    void TearDown() override { service::setLoginUserProvider(nullptr); }

    // Also leaves the header built, so a test can look at ns1__header and headerText afterwards.
    static std::string plainOf(BaseSoapHeader &h)
    {
        AES aes;
        bool ok = false;
        const std::string plain = aes.decrypt(h.buildHeaderText(), &ok);
        EXPECT_TRUE(ok);
        return plain;
    }

    // Installs a fresh provider of the same documents folder, so what was kept of it is dropped.
    void reinstallDocuments()
    {
        service::setDocumentsDirectoryProvider([dir = m_docs.path()] { return dir; });
    }

    fake::testing::TempDocuments m_docs;
};

// Accepts a version 4 UUID in upper case: the third group begins with 4 and the fourth with 8, 9,
// A or B.
bool isUuid(const std::string &s)
{
    static const std::regex re("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
    return std::regex_match(s, re);
}

} // namespace

TEST_F(HeaderTest, GenericHeaderIsTheExactCompactDocument)
{
    BaseSoapHeader h;
    h.setFzjg("岵A");
    const std::string id = service::deviceIdentifier();
    EXPECT_EQ(plainOf(h),
        "{\"BZ\":\"" + id
            + "\",\"Fzjg\":\"岵A\",\"LoginUser\":\"\",\"Name\":\"standin\","
              "\"PassWord\":\"standin-password\",\"RequestIP\":\"\"}\n");
    // The text member sent as ns1:header is the text just built.
    ASSERT_NE(h.ns1__header, nullptr);
    EXPECT_EQ(std::string(h.ns1__header), h.headerText());
    EXPECT_EQ(h.buildHeaderText(), h.headerText()) << "building again gives the same text";
}

TEST_F(HeaderTest, FreshHeaderBeforeLoginAndWithALoggedInUser)
{
    {
        BaseSoapHeader h;
        const std::string plain = plainOf(h);
        EXPECT_NE(plain.find("\"LoginUser\":\"\""), std::string::npos);
        // An Fzjg that was not set is left out, whereas LoginUser is written even when empty.
        EXPECT_EQ(plain.find("Fzjg"), std::string::npos);
    }
    service::setLoginUserProvider([] { return std::string("demo01"); });
    BaseSoapHeader h;
    EXPECT_NE(plainOf(h).find("\"LoginUser\":\"demo01\""), std::string::npos);
    // A user set on the header takes precedence over the one from the provider.
    h.setLoginUser("getVersion");
    EXPECT_NE(plainOf(h).find("\"LoginUser\":\"getVersion\""), std::string::npos);
}

TEST_F(HeaderTest, SettersReplaceAndSmsMembersFollowRequestIP)
{
    SmsHeader h;
    h.setFzjg("岵B");
    h.setFzjg("岵C");
    h.setGnid("VEH_A");
    h.setSjhm("13800000000");
    h.setVerificationCode("123456");
    const std::string plain = plainOf(h);
    const std::string id = service::deviceIdentifier();
    EXPECT_EQ(plain,
        "{\"BZ\":\"" + id
            + "\",\"Fzjg\":\"岵C\",\"Gnid\":\"VEH_A\",\"LoginUser\":\"\","
              "\"Name\":\"standin\",\"PassWord\":\"standin-password\",\"RequestIP\":\"\","
              "\"Sjhm\":\"13800000000\",\"VerificationCode\":\"123456\"}\n");
}

TEST_F(HeaderTest, UuidFileIsCreatedOnceAndKept)
{
    const std::string first = service::deviceIdentifier();
    EXPECT_TRUE(isUuid(first)) << first;
    EXPECT_EQ(fake::testing::readFile(m_docs.uuidFile()), first + "\n");
    struct stat st
    { };
    ASSERT_EQ(::stat(m_docs.uuidFile().c_str(), &st), 0);
    // The mask drops the file type and leaves the permission bits: the owner alone may read and
    // write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(m_docs.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(service::deviceIdentifier(), first);
    BaseSoapHeader h;
    // The text before the identifier has 7 characters and the closing quote makes 8, so with a
    // 36-character identifier the first 44 are compared.
    EXPECT_EQ(plainOf(h).substr(0, 8 + first.size()), "{\"BZ\":\"" + first + "\"");
}

TEST_F(HeaderTest, UuidFileContentRules)
{
    struct Case
    {
        std::string content;
        bool kept;        // the word is used unchanged
        std::string word; // when kept
    };
    // One character below the shortest word that is kept: 29 are replaced by a new identifier, 30
    // are used as they are.
    const std::string w29(29, 'a');
    const std::string w30(30, 'b');
    // Longer than the 1023 characters that are used of a word; the file itself keeps all 1100.
    const std::string w1100(1100, 'c');
    const std::vector<Case> cases = {
        {w29 + "\n", false, ""},
        {w30 + "\n", true, w30},
        {w30, true, w30},
        {" \n\t\n  " + w30 + " trailing words\n", true, w30},
        {"", false, ""},
        {"\n\n   \n", false, ""},
        {w1100 + "\n", true, w1100.substr(0, 1023)},
    };
    service::deviceIdentifier(); // creates the folder
    for (const Case &c : cases) {
        fake::testing::writeFile(m_docs.uuidFile(), c.content);
        reinstallDocuments(); // the file is read once per provider of the folder
        const std::string id = service::deviceIdentifier();
        if (c.kept) {
            EXPECT_EQ(id, c.word);
            EXPECT_EQ(fake::testing::readFile(m_docs.uuidFile()), c.content) << "the file is left alone";
        } else {
            EXPECT_TRUE(isUuid(id)) << c.content;
            EXPECT_EQ(fake::testing::readFile(m_docs.uuidFile()), id + "\n");
        }
    }
}

TEST_F(HeaderTest, UnusableUuidFileGivesAFreshIdentifierEachTime)
{
    service::deviceIdentifier();
    // A symbolic link in place of the file is neither followed for reading nor for writing.
    const std::string target = m_docs.path() + "/elsewhere.txt";
    ::unlink(m_docs.uuidFile().c_str());
    // The target does not exist, so a write through the link would create it, which the access
    // check below would show.
    ASSERT_EQ(::symlink(target.c_str(), m_docs.uuidFile().c_str()), 0);
    reinstallDocuments();
    const std::string a = service::deviceIdentifier();
    const std::string b = service::deviceIdentifier();
    EXPECT_TRUE(isUuid(a));
    // Nothing could be stored, and an identifier that was not stored is not kept between calls
    // either.
    EXPECT_NE(a, b);
    EXPECT_NE(::access(target.c_str(), F_OK), 0) << "nothing was written through the link";

    service::setDocumentsDirectoryProvider(nullptr);
    EXPECT_TRUE(isUuid(service::deviceIdentifier()));
}

TEST_F(HeaderTest, TheFolderAndTheIdentifierAreLookedUpOncePerProvider)
{
    int asked = 0;
    // The counter is captured by reference, so this provider must be replaced before the test
    // returns; reinstallDocuments does that below.
    service::setDocumentsDirectoryProvider([&asked, dir = m_docs.path()] {
        ++asked;
        return dir;
    });
    const std::string first = service::deviceIdentifier();
    for (int i = 0; i < 5; ++i) {
        BaseSoapHeader h;
        EXPECT_EQ(plainOf(h).substr(0, 8 + first.size()), "{\"BZ\":\"" + first + "\"");
    }
    EXPECT_EQ(asked, 1);

    // The identifier is kept for the process: a file changed under it is not read again...
    const std::string other(36, 'd');
    // 36 letters d are no UUID, but a word of at least 30 characters is accepted as it stands.
    fake::testing::writeFile(m_docs.uuidFile(), other + "\n");
    EXPECT_EQ(service::deviceIdentifier(), first);
    EXPECT_EQ(asked, 1);
    // ...until the folder is given anew.
    reinstallDocuments();
    EXPECT_EQ(service::deviceIdentifier(), other);
    EXPECT_EQ(fake::testing::readFile(m_docs.uuidFile()), other + "\n");
}

TEST_F(HeaderTest, ConcurrentFirstUseYieldsOneIdentifier)
{
    std::vector<std::string> ids(16);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector sized beforehand, so no lock is needed; the
    // results are read after the joins.
    for (std::size_t i = 0; i < ids.size(); ++i)
        threads.emplace_back([&ids, i] { ids[i] = service::deviceIdentifier(); });
    for (auto &t : threads)
        t.join();
    const std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), 1u);
    EXPECT_EQ(fake::testing::readFile(m_docs.uuidFile()), ids[0] + "\n");
}
