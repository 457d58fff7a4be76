// The fake service's log file: a whole run of calls that carry passwords, photos and the service
// account leaves none of them in it, and the file is its owner's alone.

#include "fakeservice/request.h"
#include "fakeservice/service_log.h"
#include "fakeservice/testing/file_text.h"
#include "fakeservice/testing/running_fake.h"
#include "fakeservice/testing/temp_dir.h"
#include "raw_client.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fakeservice_test;
using fake::Operation;

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char ch : bytes) {
        out += digits[ch >> 4];
        out += digits[ch & 15];
    }
    return out;
}

unsigned modeOf(const std::string &path)
{
    struct stat st
    { };
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 0777) : 0u;
}

TEST(ServiceLogTest, AWholeRunLeavesNoSecretInAPrivateLogFile)
{
    fake::testing::RunningFake fake;
    ASSERT_TRUE(fake.ok()) << fake.error();
    fake::testing::TempDir dir("service-log");
    const std::string path = dir.file("fakeservice.log");
    // A log an earlier run left readable by everyone.
    ASSERT_TRUE(fake::testing::writeFile(path, ""));
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    std::string error;
    std::FILE *log = fake::openLogFile(path, error);
    ASSERT_TRUE(log) << error;
    fake.service().setLogSink([log](fake::FakeService::LogKind, const std::string &line) {
        std::fprintf(log, "%s\n", line.c_str());
        std::fflush(log);
    });

    const Client client(fake.settings());
    const std::string photo(4000, 'P');
    const std::string phone = "13900000055";
    // Login by name and by phone: the documents and the user records of the answers.
    client.send("RES_L000", document({{"MM", "demo123"}, {"YHDH", "demo01"}}), "demo01");
    client.send("RES_L001", document({{"MM", "demo123"}, {"SJHM", "13900000001"}, {"YHLX", "1"}}), "13900000001");
    // Registration with its code.
    client.send("S001", document({{"SJHM", phone}}), "IIS", {{"Gnid", "USER_REG"}});
    client.send("RES_T011",
        document({{"MM", "Reg-Secret-41"}, {"SFZMHM", "990103199202021238"}, {"SJHM", phone}, {"XM", "王小明"},
            {"YHDH", "newuser"}, {"YHLX", "1"}}),
        "IIS", {{"Gnid", "USER_REG"}, {"Sjhm", phone}, {"VerificationCode", fake.service().lastSmsCode(phone)}});
    // The whole user record, the password change and a login with the new password.
    client.send("RES_T012", document({{"DZYX", "demo01@example.com"}, {"MM", "demo123"}, {"YHDH", "demo01"}}));
    client.send("RES_T014", document({{"MM", "New-Secret-52"}, {"YHDH", "demo01"}, {"YMM", "demo123"}}));
    client.send("RES_L000", document({{"MM", "New-Secret-52"}, {"YHDH", "demo01"}}), "demo01");
    // The real-name photos.
    client.send("RES_T041",
        document({{"FZJG", "岵A"}, {"SFZMHM", "990102199001011234"}, {"XM", "张三"}, {"YHDH", "demo01"},
            {"ZP1BASE64", photo}, {"ZP2BASE64", photo}}));
    // A scripted answer with a password deep in its rows, and a document that is not JSON.
    fake.service().scriptReply(
        "RES_T020", R"({"Code":"0","Message":"{\"total\":1,\"rows\":[{\"U\":{\"MM\":\"Scripted-Secret-63\"}}]}"})");
    client.send("RES_T020", document({{"YHDH", "demo01"}}));
    client.call(Operation::WriteDataRes, "RES_T014", "MM=Raw-Secret-74&YHDH=demo01", client.header());

    fake.service().setLogSink({});
    std::fclose(log);

    EXPECT_EQ(modeOf(path), 0600u);
    const std::string text = fake::testing::readFile(path);
    std::istringstream lines(text);
    std::string line;
    std::size_t callLines = 0;
    while (std::getline(lines, line)) {
        Json::Value entry;
        ASSERT_TRUE(fake::parseJsonObject(line, entry)) << line;
        callLines += entry.isMember("jkid") ? 1 : 0;
    }
    EXPECT_EQ(callLines, fake.service().calls().size());
    EXPECT_NE(text.find("\"YHDH\":\"newuser\""), std::string::npos) << "the rest of the calls is logged";

    const Settings &s = fake.settings();
    // The service namespace (in every SOAPAction) is public and happens to hold the demo account's
    // name; the name must not appear anywhere else.
    std::string scrubbed = text;
    for (std::size_t at; (at = scrubbed.find(s.serviceNamespace())) != std::string::npos;)
        scrubbed.erase(at, s.serviceNamespace().size());
    const std::vector<std::string> secrets = {
        "demo123",
        "Reg-Secret-41",
        "New-Secret-52",
        "Scripted-Secret-63",
        "Raw-Secret-74",
        photo,
        client.accountName(),
        client.accountPassword(),
        s.accountNameEnc(),
        s.accountPasswordEnc(),
        s.cipherKey(),
        s.cipherIv(),
        hex(s.cipherIv()),
        s.interfaceSerial(),
    };
    for (const std::string &secret : secrets)
        EXPECT_EQ(scrubbed.find(secret), std::string::npos) << secret << " in\n" << scrubbed.substr(0, 2000);
}

TEST(ServiceLogTest, TheLogIsNotOpenedThroughALink)
{
    fake::testing::TempDir dir("service-log");
    ASSERT_TRUE(fake::testing::writeFile(dir.file("elsewhere"), "kept"));
    ASSERT_EQ(::symlink(dir.file("elsewhere").c_str(), dir.file("fakeservice.log").c_str()), 0);
    std::string error;
    EXPECT_EQ(fake::openLogFile(dir.file("fakeservice.log"), error), nullptr);
    EXPECT_NE(error.find("fakeservice.log"), std::string::npos) << error;
    EXPECT_EQ(fake::testing::readFile(dir.file("elsewhere")), "kept");
}

} // namespace
