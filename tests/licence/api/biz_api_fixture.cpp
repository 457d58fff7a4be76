/*
 * Prepares a logged-in demo account for the business API tests, scripts an accepting answer for a
 * call and compares the call the fake service logged with the expected one. The request runner in
 * the header clears the log, prepares the answer, makes the call and then checks it, in that
 * order.
 */
#include "biz_api_fixture.h"

#include "fakeservice/testing/call_helpers.h"

namespace bizapi_test {

const char *const kAccount = "demo01";
const char *const kAccountId = "990102199001011234";
const char *const kAccountMobile = "13900000001";
const char *const kAbsent = "<absent>";

void BizApiTest::SetUp()
{
    ApiTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this test
    // the login would still run on a half-made setup.
    if (HasFatalFailure())
        return;
    useFixedHostAddress();
    logIn(kAccount);
}

void BizApiTest::prepareAcceptedAnswer(const std::string &jkid, const std::string &operation)
{
    // Message is JSON text inside a JSON string, hence the escaped quotes; total 0 with no rows
    // lets query cases expect an empty vc_info.
    if (operation == "QueryData")
        fake().scriptReply(jkid, R"({"Code":"0","Message":"{\"total\":0,\"rows\":[]}"})");
    else
        fake().scriptReply(jkid, R"({"Code":"0","Message":"成功"})");
}

void BizApiTest::checkLoggedCall(const std::string &name, const std::string &jkid, const std::string &operation,
    const std::string &document, const HeaderMembers &header)
{
    const std::vector<fake::CallRecord> calls = fake().calls();
    ASSERT_EQ(calls.size(), 1u) << name;
    // Stops before front() when nothing was logged; the runner still goes on to its next case.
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
