// The call layer against a broken network and a misbehaving service: every fault ends as the
// failure the call layer names, within the call's deadline, and none passes for a success.
#include "service/base_soap_action_api.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/net_data_recv.h"
#include "service/settings.h"

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/documents_folder.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/testing/running_fake.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using fake::Fault;
using Clock = std::chrono::steady_clock;

const char kDocument[] = "{\"YHDH\":\"demo03\"}\n";
const char kNetworkError[] = "网络异常错误";

// Far beyond the one-second deadline the slow cases run with, yet no limit on how fast a machine
// must be: a call that waits for its peer ends at the deadline, every other one long before.
constexpr auto kGenerousBound = std::chrono::seconds(10);

constexpr int kMaxReply = 64 * 1024;

class CallFaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fake.ok()) << m_fake.error(); }

    // The demo settings on endpoint, with a deadline of callSeconds for a whole call, waits of
    // their own far longer than that, and a small reply limit.
    static Settings limited(const std::string &endpoint, int callSeconds)
    {
        Json::Value root = fake::testing::demoSettingsJson();
        root["service"]["timeouts"]["connect"] = 30;
        root["service"]["timeouts"]["send"] = 30;
        root["service"]["timeouts"]["receive"] = 30;
        root["service"]["timeouts"]["call"] = callSeconds;
        root["service"]["maxReplyBytes"] = kMaxReply;
        return fake::testing::settingsFrom(root).withEndpoint(endpoint);
    }

    fake::testing::RunningFake m_fake {false};
    fake::testing::TempDocuments m_docs;
};

} // namespace

TEST_F(CallFaultsTest, EveryFaultEndsAsTheFailureOfTheCallLayer)
{
    enum class Failure
    {
        Network,    // the wrapper's failure: "error" returned, error "网络异常错误"
        WholeReply, // the check's refusal of a reply that is not JSON: the whole reply as error
        EmptyText,  // a refusal without a text of the service: _success false, error ""
    };
    struct Row
    {
        const char *what;
        Failure failure;
        // Deadline of the whole call, in seconds: short where only the deadline can end the call.
        int callSeconds;
        std::function<void(fake::FakeService &)> arrange;
        std::string endpoint = {}; // another endpoint than the fake service's
        std::string reply = {};    // for WholeReply: the reply the service sent
    };
    const std::string list = fake::testing::replyFixture("T084", "three-rows");
    ASSERT_FALSE(list.empty());
    const std::string trailingJson = list + "{\"Code\":\"1\",\"Message\":\"second\"}";
    const std::string htmlTail = list + "\n<html><body>proxy error</body></html>";

    std::string refusedEndpoint;
    {
        fake::testing::RunningFake gone(false);
        ASSERT_TRUE(gone.ok());
        refusedEndpoint = gone.settings().serviceEndpoint();
    }
    FullListener full;
    ASSERT_NE(full.port(), 0);
    const std::string unansweredConnect = full.endpoint();

    auto fault = [](Fault f) { return [f](fake::FakeService &s) { s.injectFault("RES_T020", f); }; };
    auto script = [](std::string text) { return [text](fake::FakeService &s) { s.scriptReply("RES_T020", text); }; };
    auto nothing = [](fake::FakeService &) {};
    const std::vector<Row> rows = {
        {"refused: nothing listens", Failure::Network, 60, nothing, refusedEndpoint},
        {"the connection is never answered", Failure::Network, 1, nothing, unansweredConnect},
        {"HTTP 500", Failure::Network, 60, fault(Fault::http500())},
        {"SOAP fault", Failure::Network, 60, fault(Fault::soapFault("服务维护中"))},
        {"dropped before the reply", Failure::Network, 60, fault(Fault::dropConnection())},
        {"dropped during the reply", Failure::Network, 60, fault(Fault::dropDuringReply())},
        {"truncated reply", Failure::Network, 60, fault(Fault::truncated())},
        {"malformed XML", Failure::Network, 60,
            fault(Fault::rawBody(
                "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\""
                "http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><ns1:QueryData_ResResponse"))},
        {"missing result element", Failure::Network, 60, fault(Fault::missingResult())},
        {"empty result element", Failure::Network, 60, script("")},
        {"JSON followed by more JSON", Failure::WholeReply, 60, script(trailingJson), {}, trailingJson},
        {"JSON followed by an HTML tail", Failure::WholeReply, 60, script(htmlTail), {}, htmlTail},
        {"refusal with an empty text", Failure::EmptyText, 60, script("{\"Code\":\"1\",\"Message\":\"\"}")},
        {"a reply that never comes", Failure::Network, 1, fault(Fault::neverAnswer())},
        {"a reply that trickles past the deadline", Failure::Network, 1,
            fault(Fault::trickle(std::chrono::milliseconds(50)))},
        {"a reply over the size limit", Failure::Network, 60, fault(Fault::oversize(4 * kMaxReply))},
    };

    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        m_fake.service().clearScripts();
        const std::string endpoint = row.endpoint.empty() ? m_fake.settings().serviceEndpoint() : row.endpoint;
        Settings::install(limited(endpoint, row.callSeconds));
        row.arrange(m_fake.service());

        NetDataRecv api;
        // The login's connect time-out: far longer than any deadline.
        api.m_soapProxy.connect_timeout = 60000;
        const Clock::time_point start = Clock::now();
        const std::string result = api.send(1, "RES_T020", kDocument, "岵A");
        const Clock::duration elapsed = Clock::now() - start;
        EXPECT_LT(elapsed, kGenerousBound);

        if (row.failure == Failure::Network) {
            EXPECT_EQ(result, "error");
            EXPECT_FALSE(api._success);
            EXPECT_EQ(api.error, kNetworkError);
        }
        EXPECT_EQ(api.checkResult(result), 0);
        EXPECT_FALSE(api._success);
        switch (row.failure) {
        case Failure::Network:
            EXPECT_EQ(api.error, kNetworkError);
            break;
        case Failure::WholeReply:
            EXPECT_EQ(api.error, row.reply);
            break;
        case Failure::EmptyText:
            EXPECT_EQ(api.error, "");
            break;
        }
        std::vector<JZ_Info> records;
        EXPECT_FALSE(service::jsonread::readList(result, JZ_Info::fields(), records));
        EXPECT_TRUE(records.empty());

        // The fault was for one call: the service is free again and the next call succeeds.
        if (row.endpoint.empty()) {
            NetDataRecv next;
            EXPECT_EQ(next.checkResult(next.send(1, "RES_T020", kDocument, "岵A")), 1) << next.error;
        }
    }
}
