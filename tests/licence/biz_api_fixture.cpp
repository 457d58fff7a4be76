/*
 * Gives the business API tests a fake service, a fixed device address and a logged-in demo
 * account, and checks the calls that service logs. SetUp installs replacements for the documents
 * directory and the host lookup and then logs in; TearDown undoes all three. These are settings
 * outside the test object, so one left in place would reach the next test.
 */
#include "biz_api_fixture.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "fakeservice/testing/call_helpers.h"
#include "service/net_data_recv.h"
#include "service/net_sys_user_veh.h"
#include "service/paths.h"
#include "service/user_info.h"

namespace bizapi_test {

const char *const kLocalAddress = "10.1.2.3";
const char *const kAccount = "demo01";
const char *const kAccountId = "990102199001011234";
const char *const kAccountMobile = "13900000001";
const char *const kAbsent = "<absent>";

namespace {

const hostent &fixedHostEntry()
{
    // hostent holds bare pointers, so everything it refers to is static and outlives the call. The
    // address list must end with a null pointer, and the length 4 is the size of an IPv4 address
    // in bytes.
    static in_addr address = [] {
        in_addr a {};
        ::inet_pton(AF_INET, kLocalAddress, &a);
        return a;
    }();
    static char *addresses[] = {reinterpret_cast<char *>(&address), nullptr};
    static char name[] = "handset";
    static const hostent entry {name, nullptr, AF_INET, 4, addresses};
    return entry;
}

} // namespace

void BizApiTest::SetUp()
{
    // Checked first, because the directory handed out below belongs to the fake service.
    ASSERT_TRUE(m_fake.ok()) << m_fake.error();
    service::setDocumentsDirectoryProvider([dir = m_fake.directory()] { return dir; });
    service::setHostEntryReader([]() -> const hostent * { return &fixedHostEntry(); });
    ASSERT_TRUE(fake::testing::logInFromWorld(fake().world(), kAccount));
}

void BizApiTest::TearDown()
{
    // GoogleTest runs TearDown even when SetUp failed, so these resets must also work if nothing
    // was installed or logged in.
    NetSysUserVeh::instance()->setUserInfo(NetSysUserVeh::UserInfo());
    service::setHostEntryReader(nullptr);
    service::setDocumentsDirectoryProvider({});
}

void BizApiTest::prepareAcceptedAnswer(const std::string &jkid, const std::string &operation)
{
    if (operation == "QueryData")
        fake().scriptReply(jkid, R"({"Code":"0","Message":"{\"total\":0,\"rows\":[]}"})");
    else
        fake().scriptReply(jkid, R"({"Code":"0","Message":"成功"})");
}

void BizApiTest::checkLoggedCall(const std::string &name, const std::string &jkid, const std::string &operation,
    const std::string &document, const HeaderMembers &header)
{
    const std::vector<fake::CallRecord> calls = fake().calls();
    // Exactly one call is required: a repeated request fails here too, and front() is never
    // reached on an empty log.
    ASSERT_EQ(calls.size(), 1u) << name;
    const fake::CallRecord &call = calls.front();
    EXPECT_EQ(call.jkid, jkid) << name;
    EXPECT_EQ(call.operation, operation) << name;
    EXPECT_EQ(call.xtlb, "04") << name;
    EXPECT_EQ(call.document, document) << name;
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), header.Fzjg) << name;
    EXPECT_EQ(fake::testing::headerMember(call, "Gnid"), header.Gnid) << name;
    EXPECT_EQ(fake::testing::headerMember(call, "Sjhm"), header.Sjhm) << name;
    EXPECT_EQ(fake::testing::headerMember(call, "VerificationCode"), header.VerificationCode) << name;
    EXPECT_EQ(fake::testing::headerMember(call, "LoginUser"), kAccount) << name;
}

} // namespace bizapi_test
