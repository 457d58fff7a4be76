// The login API against the in-process fake service: what it sends and how it reads the answers.

#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>

#include "app/ns_user_info.h"
#include "app/user_login_api.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/testing/running_fake.h"
#include "service/json_read.h"

namespace {

// googletest builds this fixture anew for every test, so recorded calls, scripted replies and
// injected faults of one test do not reach the next.
class UserLoginAPITest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fake.ok()) << fake.error(); }

    // Reports a missing call without stopping, since a fatal assertion cannot be used in a
    // function that returns a value; the empty record then stands in for back(), which needs a
    // non-empty list.
    fake::CallRecord lastCall()
    {
        const auto calls = fake.service().calls();
        EXPECT_FALSE(calls.empty());
        return calls.empty() ? fake::CallRecord {} : calls.back();
    }

    static Json::Value headerOf(const fake::CallRecord &call)
    {
        Json::Value header;
        EXPECT_TRUE(service::jsonread::parseJson(call.header, header)) << call.header;
        return header;
    }

    fake::testing::RunningFake fake;
};

TEST_F(UserLoginAPITest, ConstructionSetsTheLoginFieldsAndTimeOuts)
{
    UserLoginAPI api(fake.settings().serviceEndpoint());
    EXPECT_EQ(api.xtlb, "04");
    EXPECT_EQ(api.jkxlh, fake.settings().interfaceSerial());
    EXPECT_EQ(api.jkid, "RES_L000");
    EXPECT_EQ(api.error, "no error");
    EXPECT_EQ(api.m_soapProxy.connect_timeout, 60000);
    EXPECT_EQ(api.m_soapProxy.accept_timeout, 60000);
    // Sending and receiving wait as long as for every call; the call's deadline bounds it all.
    EXPECT_EQ(api.m_soapProxy.recv_timeout, fake.settings().serviceReceiveTimeout());
    EXPECT_EQ(api.m_soapProxy.send_timeout, fake.settings().serviceSendTimeout());
    EXPECT_TRUE(api._success);
}

TEST_F(UserLoginAPITest, VersionCallSendsTheFixedDocumentAndReadsTheNewestVersion)
{
    UserLoginAPI api(fake.settings().serviceEndpoint());
    EXPECT_EQ(api.getVersion(), "1.0");
    EXPECT_TRUE(api._success);

    const fake::CallRecord call = lastCall();
    EXPECT_EQ(call.operation, "QueryData_Res");
    EXPECT_EQ(call.jkid, "RES_C001");
    EXPECT_EQ(call.xtlb, "04");
    // Compared byte for byte: this document has no line end, while the login documents below end
    // in one.
    EXPECT_EQ(call.document, "{\"ClientType\":\"1\"}");
    const Json::Value header = headerOf(call);
    EXPECT_EQ(header["LoginUser"].asString(), "getVersion");
    // The letters run from A to S without I, O and Q, which makes 19 - 3 = 16 codes.
    const std::array<std::string, 16> authorities = {
        "岵A", "岵B", "岵C", "岵D", "岵E", "岵F", "岵G", "岵H", "岵J", "岵K", "岵L", "岵M", "岵N", "岵P", "岵R", "岵S"};
    EXPECT_NE(std::find(authorities.begin(), authorities.end(), header["Fzjg"].asString()), authorities.end())
        << header["Fzjg"].asString();
    // The class has two error texts: its own, untouched by version checks, and the one of
    // BaseSoapActionAPI, where a failed check leaves its reason. The tests need the qualified name
    // to reach the second.
    EXPECT_EQ(api.error, "no error");

    // Every check picks its authority afresh: over many checks more than one code appears, and
    // each is one of the 16.
    std::set<std::string> picked;
    // Were the picks uniform, 24 equal ones would have a chance of 1 in 16 to the power 23, so the
    // count below does not fail by bad luck.
    for (int i = 0; i < 24; ++i) {
        api.getVersion();
        const std::string fzjg = headerOf(lastCall())["Fzjg"].asString();
        EXPECT_NE(std::find(authorities.begin(), authorities.end(), fzjg), authorities.end()) << fzjg;
        picked.insert(fzjg);
    }
    EXPECT_GT(picked.size(), 1u);
}

// The version an answer gives, as a record of one field for the recorded replies.
struct VersionRecord
{
    std::string VERSIONID;
};

TEST_F(UserLoginAPITest, VersionAnswersWithoutAUsableVersionGiveAnEmptyText)
{
    const service::jsonread::FieldTable<VersionRecord> fields {SERVICE_FIELD(VersionRecord, VERSIONID)};
    // "parse" in a case's outcome is whether the check accepted the answer.
    for (const auto &c : fake::testing::recordedCases("RES_C001")) {
        UserLoginAPI api(fake.settings().serviceEndpoint());
        fake::testing::scriptRecordedReply(fake.service(), "RES_C001", c.name);
        const std::string version = api.getVersion();
        // The text returned is wrapped as one record even when no version was found, so the
        // comparison always sees a list of one; an empty difference means that the case matches.
        EXPECT_EQ(fake::testing::outcomeDifference(
                      c.expected, api._success, "", 0, std::vector<VersionRecord> {{version}}, fields),
            "")
            << c.name;
    }
    UserLoginAPI api(fake.settings().serviceEndpoint());
    fake.service().scriptReply("RES_C001", R"({"Code":"1","Message":"维护中"})");
    api.getVersion();
    EXPECT_EQ(api.BaseSoapActionAPI::error, "维护中");
}

TEST_F(UserLoginAPITest, VersionTransportFailureFailsTheObject)
{
    UserLoginAPI api(fake.settings().serviceEndpoint());
    fake.service().injectFault("RES_C001", fake::Fault::dropConnection());
    // A lost connection shows in three places: the empty result, _success and the base error. The
    // wording there differs from the 网络错误 that a login gives.
    EXPECT_EQ(api.getVersion(), "");
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.BaseSoapActionAPI::error, "网络异常错误");
    EXPECT_EQ(api.error, "no error");
}

TEST_F(UserLoginAPITest, LoginByNameSendsNameAndPasswordAndKeepsTheRecord)
{
    UserLoginAPI api(fake.settings().serviceEndpoint());
    ASSERT_TRUE(api.loginByName("demo01", "demo123"));
    EXPECT_EQ(api.m_userInfo.YHDH, "demo01");
    EXPECT_EQ(api.m_userInfo.XM, "张三");
    EXPECT_EQ(api.m_userInfo.SMBJ, "1");
    EXPECT_EQ(api.error, "no error");

    const fake::CallRecord call = lastCall();
    EXPECT_EQ(call.operation, "QueryData_Res");
    EXPECT_EQ(call.jkid, "RES_L000");
    // The comparison is exact, so key order (MM before YHDH) and the closing newline are part of
    // what is checked.
    EXPECT_EQ(call.document, "{\"MM\":\"demo123\",\"YHDH\":\"demo01\"}\n");
    const Json::Value header = headerOf(call);
    // A login is sent under 岵A, where the version check picks among 16 codes, and LoginUser
    // carries the name typed in.
    EXPECT_EQ(header["Fzjg"].asString(), "岵A");
    EXPECT_EQ(header["LoginUser"].asString(), "demo01");

    const NetSysUserVeh::UserInfo copy = api.copyUserInfo();
    EXPECT_EQ(copy.YHDH, "demo01");
    EXPECT_EQ(copy.SFZMHM, api.m_userInfo.SFZMHM);
}

TEST_F(UserLoginAPITest, LoginByPhoneSendsPhoneAndUserType)
{
    UserLoginAPI api(fake.settings().serviceEndpoint());
    ASSERT_TRUE(api.loginByPhone("13900000002", "demo456"));
    EXPECT_EQ(api.m_userInfo.YHDH, "demo02");
    const fake::CallRecord call = lastCall();
    EXPECT_EQ(call.jkid, "RES_L001");
    EXPECT_EQ(call.document, "{\"MM\":\"demo456\",\"SJHM\":\"13900000002\",\"YHLX\":\"1\"}\n");
    EXPECT_EQ(headerOf(call)["LoginUser"].asString(), "13900000002");
}

TEST_F(UserLoginAPITest, RefusalsGiveTheFixedTextOfTheMethod)
{
    struct Case
    {
        bool byPhone;
        const char *scripted; // a reply, or a recorded case of RES_L000 (the two logins answer alike)
        bool recorded;
        const char *expected; // with no reply scripted: the fake's own refusal of a wrong password
    };
    // Whatever the cause, be it the fake's refusal, a Code of 9 or an unusable reply, the text
    // depends only on the method used. The Message 账户已冻结 is dropped, unlike in the version check.
    const Case cases[] = {
        {false, nullptr, false, "用户名或密码错误"},
        {true, nullptr, false, "手机号或密码错误"},
        {false, R"({"Code":"9","Message":"账户已冻结"})", false, "用户名或密码错误"},
        {true, R"({"Code":"9","Message":"账户已冻结"})", false, "手机号或密码错误"},
        {false, "two-rows", true, "用户名或密码错误"},
        {false, "numeric-value", true, "用户名或密码错误"},
        {true, "not-json", true, "手机号或密码错误"},
    };
    for (const Case &c : cases) {
        UserLoginAPI api(fake.settings().serviceEndpoint());
        // This login must succeed before anything is scripted: it fills the record whose survival
        // is checked below, and in the by-name cases a reply scripted earlier would go to it
        // instead.
        ASSERT_TRUE(api.loginByName("demo01", "demo123"));
        const char *interface = c.byPhone ? "RES_L001" : "RES_L000";
        // The recorded replies are filed under RES_L000; the last argument names the interface
        // that is to answer with them, so the not-json case can serve RES_L001.
        if (c.recorded)
            fake::testing::scriptRecordedReply(fake.service(), "RES_L000", c.scripted, interface);
        else if (c.scripted)
            fake.service().scriptReply(interface, c.scripted);
        const bool ok = c.byPhone ? api.loginByPhone("13900000001", "wrong") : api.loginByName("demo01", "wrong");
        EXPECT_FALSE(ok) << (c.scripted ? c.scripted : "wrong password");
        EXPECT_EQ(api.error, c.expected) << (c.scripted ? c.scripted : "wrong password");
        EXPECT_EQ(api.m_userInfo.YHDH, "demo01") << "the last successful record stays";
    }
}

TEST_F(UserLoginAPITest, NetworkFailureGivesTheNetworkText)
{
    // Each fault breaks the call at another stage, from the dropped connection to an answer that
    // lacks its result, and the login reports all of them alike.
    for (const fake::Fault &fault : {fake::Fault::dropConnection(), fake::Fault::http500(), fake::Fault::soapFault(),
             fake::Fault::missingResult()}) {
        UserLoginAPI api(fake.settings().serviceEndpoint());
        fake.service().injectFault("RES_L000", fault);
        EXPECT_FALSE(api.loginByName("demo01", "demo123"));
        EXPECT_EQ(api.error, "网络错误") << fake::faultName(fault.kind);
        EXPECT_EQ(api.m_userInfo.YHDH, "");
    }
}

TEST_F(UserLoginAPITest, TheDeadlineOfEveryCallBoundsTheLoginToo)
{
    // The login keeps its own long connect time-out; a service that never answers still ends the
    // call at the deadline every call has.
    Settings::install(fake.settings().withCallTimeout(1));
    UserLoginAPI api(fake.settings().serviceEndpoint());
    EXPECT_EQ(api.m_soapProxy.connect_timeout, 60000);
    fake.service().injectFault("RES_L000", fake::Fault::neverAnswer());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(api.loginByName("demo01", "demo123"));
    // 10 seconds lie well above the installed deadline and far below the connect time-out, so
    // passing shows which of the two ended the call.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(api.error, "网络错误");
}

TEST_F(UserLoginAPITest, ScreensCopyCarriesEveryFieldAsText)
{
    UserLoginAPI api(fake.settings().serviceEndpoint());
    ASSERT_TRUE(api.loginByName("demo01", "demo123"));
    const std::shared_ptr<NSUserInfo> user = api.makeNSUserInfo();
    ASSERT_TRUE(user);
// USER_INFO_FIELDS applies the macro to each field in its list, so the getter and the record's
// member must share one name. isNull separates a missing QString from an empty one, which isEmpty
// does not.
#define EXPECT_SAME_FIELD(name)                                                                                        \
    EXPECT_EQ(user->name().toStdString(), api.m_userInfo.name) << #name;                                               \
    EXPECT_FALSE(user->name().isNull()) << #name " is an empty text, not missing";
    USER_INFO_FIELDS(EXPECT_SAME_FIELD)
#undef EXPECT_SAME_FIELD
    EXPECT_EQ(user->XM(), QStringLiteral("张三"));
    EXPECT_TRUE(user->DWDD().isEmpty());
}

TEST(NSUserInfo, ANewObjectHasNoValues)
{
    // Unlike the copy made after a login, a bare object has null texts, so an unset field can be
    // told from one set to nothing.
    NSUserInfo user;
#define EXPECT_NO_VALUE(name) EXPECT_TRUE(user.name().isNull()) << #name;
    USER_INFO_FIELDS(EXPECT_NO_VALUE)
#undef EXPECT_NO_VALUE
    user.setSMBJ(QStringLiteral("0"));
    EXPECT_EQ(user.SMBJ(), QStringLiteral("0"));
}

} // namespace
