// The news query against the in-process fake service: what is sent, the demo world's news, and
// the outcome of refusals and transport failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakeservice/fault.h"
#include "fakeservice/testing/api_test.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/running_fake.h"
#include "violation/api/traffic_info_api.h"

namespace {

// The base fixture does the whole set-up. No test here calls logIn, so the news query is exercised
// without an explicit login.
class TrafficInfoApiTest : public fake::testing::ApiTest
{ };

TEST_F(TrafficInfoApiTest, SendsTheCityAsHeaderAuthorityAndReadsItsNews)
{
    TrafficInfoAPI api;
    // The outcome is split over two objects: the returned parser holds the news, while _success
    // and error stay on the api object.
    const TrafficInfoParser parser = api.queryTrafficInfo("岵A");
    EXPECT_TRUE(api._success);
    // The list is taken before the second query at the end of the test, so the count of one
    // belongs to the first query alone.
    const auto calls = fake().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].jkid, "T084");
    EXPECT_EQ(calls[0].operation, "QueryData");
    // The document does not name the city; that is carried by the Fzjg header member checked next.
    EXPECT_EQ(calls[0].document, "{\"XXLB\":\"99\",\"pagenum\":\"1\",\"pagesize\":\"0\"}\n");
    EXPECT_EQ(fake::testing::headerMember(calls[0], "Fzjg"), "岵A");
    ASSERT_EQ(parser.vc_info.size(), 3u);
    EXPECT_EQ(parser.vc_info[0].XXID, "N0001");
    EXPECT_EQ(parser.vc_info[0].FBSJ, "2025-03-12 08:30:00");
    EXPECT_EQ(parser.vc_info[2].RN, "3");
    // A second query on the same object with another city gives one item instead of three, so
    // neither the city nor the list of the first query is kept.
    EXPECT_EQ(api.queryTrafficInfo("岵C").vc_info.size(), 1u);
}

TEST_F(TrafficInfoApiTest, ACityWithoutNewsIsASuccessWithAnEmptyList)
{
    TrafficInfoAPI api;
    const TrafficInfoParser parser = api.queryTrafficInfo("岵B");
    EXPECT_TRUE(api._success);
    // An empty list alone does not tell "no news" from a failure; callers have to look at
    // _success, which is true here and false in the failure cases below.
    EXPECT_EQ(api.error, "");
    EXPECT_TRUE(parser.vc_info.empty());
    EXPECT_EQ(parser.total, 0);
}

TEST_F(TrafficInfoApiTest, FailuresGiveAnEmptyParserAndTheCallLayersError)
{
    struct Case
    {
        const char *name;
        std::function<void(fake::FakeService &)> arrange;
        std::string error;
    };
    // A refusal passes on the service's own message, while a dropped connection and an HTTP 500
    // share one general text.
    const std::vector<Case> cases = {
        {"refusal", [](fake::FakeService &f) { f.scriptReply("T084", R"({"Code":"2","Message":"服务暂停"})"); },
            "服务暂停"},
        {"dropped connection", [](fake::FakeService &f) { f.injectFault("T084", fake::Fault::dropConnection()); },
            "网络或者服务器错误"},
        {"http 500", [](fake::FakeService &f) { f.injectFault("T084", fake::Fault::http500()); }, "网络或者服务器错误"},
    };
    for (const Case &c : cases) {
        // The reply or fault must be in place before the query, because queryTrafficInfo has its
        // outcome by the time it returns.
        c.arrange(fake());
        TrafficInfoAPI api;
        const TrafficInfoParser parser = api.queryTrafficInfo("岵A");
        EXPECT_FALSE(api._success) << c.name;
        EXPECT_EQ(api.error, c.error) << c.name;
        EXPECT_TRUE(parser.vc_info.empty()) << c.name;
    }
}

} // namespace
