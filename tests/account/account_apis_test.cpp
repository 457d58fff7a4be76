// The registration and account API classes against the in-process fake service: the exact
// header and document bytes each request carries, and how each reply becomes a result.

#include <gtest/gtest.h>

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "app/personal_info_api.h"
#include "app/user_register_api.h"
#include "fakeservice/testing/running_fake.h"
#include "fakeservice/world.h"
#include "service/aes.h"
#include "service/json_read.h"
#include "service/settings.h"

namespace {

// gtest builds a new fixture object for each test, so each has its own fake, and log[0] can mean
// the first request that test made.
class AccountApiTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test talks to a fake that did not
    // start.
    void SetUp() override { ASSERT_TRUE(fake.ok()) << fake.error(); }

    std::string endpoint() const { return fake.settings().serviceEndpoint(); }
    // Returns a copy of the log as it stands; a test has to ask again after sending more.
    std::vector<fake::CallRecord> calls() { return fake.service().calls(); }

    // The registration header as the service must receive it, with `tail` (already written,
    // e.g. ,"Sjhm":"…") before the closing brace.
    std::string registrationHeader(const std::string &tail = "") const
    {
        // The settings hold the account name and password encrypted, while the header must show
        // them in plain form. The keys stand in byte order, which is why `tail` goes last: "Sjhm"
        // and "VerificationCode" both sort after "RequestIP".
        AES aes;
        const Settings &s = fake.settings();
        return "{\"BZ\":\"" + s.registrationDeviceId() + "|" + s.registrationHandsetModel()
            + "\",\"Fzjg\":\"岵A\",\"Gnid\":\"USER_REG\",\"LoginUser\":\"IIS\",\"Name\":\""
            + aes.decrypt(s.accountNameEnc()) + "\",\"PassWord\":\"" + aes.decrypt(s.accountPasswordEnc())
            + "\",\"RequestIP\":\"\"" + tail + "}\n";
    }

    fake::testing::RunningFake fake;
};

TEST_F(AccountApiTest, ShortPhoneNumberAsksForNoSmsCode)
{
    UserRegisterAPI api(endpoint());
    // An empty text, ten digits and seven characters with a space: all are shorter than a full
    // eleven-digit number, and all get the same text, although only the first is empty.
    for (const std::string phone : {"", "1390000007", "139 000"}) {
        EXPECT_EQ(api.getSMSCode(phone), "手机号为空") << phone;
    }
    // Checked once after the loop, so a request sent for any of the three numbers would show.
    EXPECT_TRUE(calls().empty());
}

TEST_F(AccountApiTest, SmsCodeRequestCarriesRegistrationHeaderAndPhone)
{
    UserRegisterAPI api(endpoint());
    EXPECT_EQ(api.getSMSCode("13900000077"), "Success");

    const auto log = calls();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].operation, "WriteData");
    EXPECT_EQ(log[0].jkid, "S001");
    EXPECT_EQ(log[0].xtlb, "04");
    EXPECT_EQ(log[0].jkxlh, fake.settings().interfaceSerial());
    EXPECT_EQ(log[0].header, registrationHeader());
    EXPECT_EQ(log[0].document, "{\"SJHM\":\"13900000077\"}\n");
    // The fake keeps the code it issued for a number; a code that is not empty shows that the
    // request was carried out, not just answered.
    EXPECT_FALSE(fake.service().lastSmsCode("13900000077").empty());
}

TEST_F(AccountApiTest, RegistrationSendsTwelveFieldsAndTheCodeInItsHeader)
{
    UserRegisterAPI api(endpoint());
    // The code has to be asked for first, because the registration sends the one the fake issued
    // for this number. The registration is therefore the second call, log[1].
    ASSERT_EQ(api.getSMSCode("13900000077"), "Success");
    const std::string code = fake.service().lastSmsCode("13900000077");

    EXPECT_EQ(api.registerUser("new@example.com", "岵A", "澜垣省澜阳市中城区新路100号", "990102", "secret1",
                  "990102199202021234", "13900000077", "赵六", "newuser", code, "1", "1", "1"),
        "Success");

    const auto log = calls();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].operation, "WriteData_Res");
    EXPECT_EQ(log[1].jkid, "RES_T011");
    EXPECT_EQ(log[1].header, registrationHeader(",\"Sjhm\":\"13900000077\",\"VerificationCode\":\"" + code + "\""));
    // Of the thirteen arguments twelve become document keys, in byte order and not in argument
    // order. The code is missing here because it travels in the header, next to the phone number.
    EXPECT_EQ(log[1].document,
        "{\"DZYX\":\"new@example.com\",\"FZJG\":\"岵A\",\"LXZSXXDZ\":\"澜垣省澜阳市中城区新路100号\","
        "\"LXZSXZQH\":\"990102\",\"MM\":\"secret1\",\"SFZMHM\":\"990102199202021234\",\"SFZMMC\":\"1\","
        "\"SJHM\":\"13900000077\",\"XM\":\"赵六\",\"YHDH\":\"newuser\",\"YHLX\":\"1\",\"ZT\":\"1\"}\n");
    // Read from the fake's own table, so the new account was really stored.
    EXPECT_EQ(fake.service().world().value("SELECT XM FROM users WHERE YHDH = 'newuser'"), "赵六");
}

// A registration whose answer the test scripts.
std::string registerSample(UserRegisterAPI &api)
{
    // Sends a fixed code, not one issued by the fake, and leaves authority and division empty.
    // Callers therefore script the reply or inject a fault for "RES_T011" first.
    return api.registerUser("a@b.cn", "", "address text", "", "secret1", "990102199202021234", "13900000077", "赵六",
        "newuser", "123456", "1", "1", "1");
}

// How the reply of either registration request becomes its result text.
TEST_F(AccountApiTest, RegistrationResultTexts)
{
    struct Case
    {
        std::string reply;
        std::string result;
    };
    // Only the string "0" counts as success, and its message is dropped. The number 0 and "00" are
    // refusals that show their message. A missing or null message, an array and text that is not
    // JSON all give an empty result.
    const std::vector<Case> cases = {
        {R"({"Code":"0","Message":"注册成功"})", "Success"},
        {R"({"Code":"1","Message":"用户名已存在"})", "用户名已存在"},
        {R"({"Code":"1"})", ""},
        {R"({"Code":"1","Message":null})", ""},
        {R"({"Code":0,"Message":"numeric code"})", "numeric code"},
        {R"({"Code":"00","Message":"not zero"})", "not zero"},
        {"not json at all", ""},
        {R"(["Code","0"])", ""},
    };
    UserRegisterAPI api(endpoint());
    for (const Case &c : cases) {
        // Each reply is set just before the call it answers, once for each of the two interfaces,
        // so both must read the same reply alike.
        fake.service().scriptReply("S001", c.reply);
        EXPECT_EQ(api.getSMSCode("13900000077"), c.result) << c.reply;
        fake.service().scriptReply("RES_T011", c.reply);
        EXPECT_EQ(registerSample(api), c.result) << c.reply;
    }
}

TEST_F(AccountApiTest, RegistrationCallThatFailsAnswersError)
{
    UserRegisterAPI api(endpoint());
    // A dropped connection and an HTTP 500 give the same "error", which differs from the empty
    // text that an unreadable answer gives.
    fake.service().injectFault("S001", fake::Fault::dropConnection());
    EXPECT_EQ(api.getSMSCode("13900000077"), "error");
    fake.service().injectFault("RES_T011", fake::Fault::http500());
    EXPECT_EQ(registerSample(api), "error");
}

// The unverified demo account as the login gives it.
NetSysUserVeh::UserInfo demoUser()
{
    // YHDH and MM have to match the account in the fake's world, and FZJG is the authority the
    // header checks expect. Fields not set here stay as the constructor leaves them.
    NetSysUserVeh::UserInfo u;
    u.YHDH = "demo02";
    u.MM = "demo456";
    u.SFZMMC = "1";
    u.YHLX = "1";
    u.SFZMHM = "990202198505051236";
    u.SJHM = "13900000002";
    u.XM = "李四";
    u.FZJG = "岵B";
    u.DZYX = "demo02@example.com";
    u.LXZSXZQH = "990202";
    u.LXZSXXDZ = "澜垣省垣川市南岸区示例街8号";
    u.SMBJ = "-1";
    return u;
}

std::string headerMember(const fake::CallRecord &call, const char *key)
{
    // Picks one value out of the sent header, so a test can check the authority without spelling
    // out the whole header.
    Json::Value header;
    std::string text;
    service::jsonread::parseJson(call.header, header);
    service::jsonread::textOf(header, key, text);
    return text;
}

TEST_F(AccountApiTest, PersonalInfoRequestsCarryTheirDocumentsAndTheUsersAuthority)
{
    // The profile case captures this record by reference, so it has to outlive the table. Its
    // expected document is taken from the same record by toJson.
    NetSysUserVeh::UserInfo edited = demoUser();
    edited.DZYX = "li.si@example.com";
    struct Case
    {
        const char *what;
        // Takes the API object as an argument so that the loop can give each case a new one.
        std::function<bool(PersonalInfo_API &)> call;
        std::string jkid;
        std::string document;
    };
    // The cases share one world and run in order. The profile case sends MM unchanged as
    // "demo456", which the password case then needs as the correct old password.
    const std::vector<Case> cases = {
        {"profile", [&](PersonalInfo_API &api) { return api.updateUserInfo(edited); }, "RES_T012", edited.toJson()},
        {"password", [](PersonalInfo_API &api) { return api.changePassword(demoUser(), "demo456", "x"); }, "RES_T014",
            "{\"MM\":\"x\",\"YHDH\":\"demo02\",\"YMM\":\"demo456\"}\n"},
        {"real name",
            [](PersonalInfo_API &api) {
                return api.verifyRealName(demoUser(), "李四", "990202198505051236", "/9j/front", "/9j/back");
            },
            "RES_T041",
            "{\"FZJG\":\"岵B\",\"SFZMHM\":\"990202198505051236\",\"XM\":\"李四\",\"YHDH\":\"demo02\","
            "\"ZP1BASE64\":\"/9j/front\",\"ZP2BASE64\":\"/9j/back\"}\n"},
    };
    for (const Case &c : cases) {
        // Without this log[0] would still be the first case's request, and the size check would
        // fail from the second case on.
        fake.service().clearCalls();
        PersonalInfo_API api;
        EXPECT_TRUE(c.call(api)) << c.what << ": " << api.error;
        EXPECT_TRUE(api._success) << c.what;
        EXPECT_EQ(api.error, "") << c.what;
        const auto log = calls();
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log[0].operation, "WriteData_Res") << c.what;
        EXPECT_EQ(log[0].jkid, c.jkid) << c.what;
        EXPECT_EQ(log[0].document, c.document) << c.what;
        // The authority comes from the user's own record; the registration header carries "岵A"
        // instead.
        EXPECT_EQ(headerMember(log[0], "Fzjg"), "岵B") << c.what;
    }
    // The world is read after all the cases: the new e-mail address is stored, and the real-name
    // request has moved SMBJ from "-1" to "0".
    EXPECT_EQ(fake.service().world().value("SELECT DZYX FROM users WHERE YHDH = 'demo02'"), "li.si@example.com");
    EXPECT_EQ(fake.service().world().value("SELECT SMBJ FROM users WHERE YHDH = 'demo02'"), "0");
}

TEST_F(AccountApiTest, PersonalInfoRefusalAndNetworkFailureLeaveTheirErrorText)
{
    PersonalInfo_API api;
    // No reply is scripted here: the fake itself refuses, because "wrong-old" is not the stored
    // password, and its text must reach `error` unchanged.
    EXPECT_FALSE(api.changePassword(demoUser(), "wrong-old", "newpass"));
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "原密码错误");

    fake.service().injectFault("RES_T012", fake::Fault::dropConnection());
    // A new object, so the error text can only come from the dropped call.
    PersonalInfo_API failing;
    EXPECT_FALSE(failing.updateUserInfo(demoUser()));
    EXPECT_EQ(failing.error, "网络异常错误");
}

} // namespace
