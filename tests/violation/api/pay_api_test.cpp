// The payment order against the in-process fake service, and the address rules of its answers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fakeservice/testing/api_test.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/testing/running_fake.h"
#include "service/net_sys_user_veh.h"
#include "service/user_info.h"
#include "violation/api/pay_api.h"

namespace {

// The address extracted from an answer, as a record of one field for the recorded replies.
struct PayAddress
{
    // The field name is also the key that SERVICE_FIELD takes, so it ties the struct to the table
    // built in the test below.
    std::string address;
};

TEST(PayUrlExtraction, AnswersOfBothMethods)
{
    // The one-entry table lets the helper for recorded replies compare an address like any other
    // parsed record.
    const service::jsonread::FieldTable<PayAddress> fields {SERVICE_FIELD(PayAddress, address)};
    // The token answers of method 0 ("U002") and the direct answers of method 1 ("U003").
    for (const auto &[interface, method] : {std::pair<const char *, int> {"U002", 0}, {"U003", 1}}) {
        for (const auto &c : fake::testing::recordedCases(interface)) {
            // The same reply shape is not assumed for both methods: the method number goes in with
            // the reply, so U002 replies are read as method 0 and U003 replies as method 1.
            const std::string address = Pay_API::extractPayUrl(c.reply, method);
            // A non-empty address counts as success, and the address is handed over as the single
            // record even when it is empty. The helper returns the difference as text, so "" means
            // the case agrees.
            EXPECT_EQ(fake::testing::outcomeDifference(
                          c.expected, !address.empty(), "", 0, std::vector<PayAddress> {{address}}, fields),
                "")
                << interface << "/" << c.name;
        }
    }
}

// GET of address on loopback; the whole answer, "" when it cannot be fetched.
std::string httpGet(const std::string &address)
{
    // An address that does not begin with this prefix ends in "" before a socket is opened, so the
    // caller's search for "200 OK" fails instead of a request going elsewhere.
    const std::string prefix = "http://127.0.0.1:";
    if (address.compare(0, prefix.size(), prefix) != 0)
        return "";
    const std::size_t slash = address.find('/', prefix.size());
    const int port = std::stoi(address.substr(prefix.size(), slash - prefix.size()));
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // A failed connect skips the exchange and leaves the answer empty; the descriptor is closed on
    // both ways out.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0) {
        const std::string request = "GET " + address.substr(slash) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[1024];
        ssize_t n;
        // The loop ends when recv returns 0 (the peer has closed) or -1 (an error). It relies on
        // the service closing the connection after its answer, because Content-Length is not
        // looked at.
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

class PayApiTest : public fake::testing::ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // checked here before logging in.
        if (HasFatalFailure())
            return;
        logIn("demo01");
        // The number belongs to the logged-in user, so it can be read only after logIn. An empty
        // one is ruled out because MOBILEID would then be compared with nothing.
        m_phone = NetSysUserVeh::instance()->userInfo().SJHM;
        ASSERT_FALSE(m_phone.empty());
    }

    // Builds the exact text expected in a call record: member order, the absence of spaces and the
    // closing newline all count. FZJG is fixed, so the order under test must be placed for "岵A".
    std::string orderDocument(const std::string &id, const std::string &jylx) const
    {
        return R"({"FZJG":"岵A","ID":")" + id + R"(","JYLX":")" + jylx + R"(","MOBILEID":")" + m_phone
            + R"(","ZFZD":"WAP"})"
              "\n";
    }

    std::string m_phone;
};

TEST_F(PayApiTest, BothMethodsOrderTheFineAndOpenTheBankPage)
{
    const struct
    {
        int method;
        const char *jkid;
    } methods[] = {{0, "U002"}, {1, "U003"}};
    for (const auto &m : methods) {
        // A new object for each method keeps _success and error of the first order out of the
        // second.
        Pay_API api;
        const std::string url = api.getPayUrl(m.method, "3", "岵A", "990100000101");
        ASSERT_TRUE(api._success) << api.error;
        // getPayUrl has returned its address by now, so the last recorded call is this order. The
        // record is copied before the page is fetched.
        const fake::CallRecord call = m_fake.service().calls().back();
        EXPECT_EQ(call.jkid, m.jkid);
        EXPECT_EQ(call.operation, "WriteData");
        EXPECT_EQ(call.document, orderDocument("990100000101", "3"));
        const std::string page = httpGet(url);
        // httpGet returns the status line and headers along with the body, which is why the status
        // can be searched for in the same text as the decision number and the amount.
        EXPECT_NE(page.find("200 OK"), std::string::npos) << url;
        EXPECT_NE(page.find("990100000101"), std::string::npos);
        EXPECT_NE(page.find("200元"), std::string::npos);
    }
}

TEST_F(PayApiTest, RefusalsAndUnusableAnswers)
{
    {
        // A business fee cannot go the direct way; nothing is sent.
        Pay_API api;
        EXPECT_EQ(api.getPayUrl(1, "2", "岵A", "B1"), "");
        EXPECT_FALSE(api._success);
        EXPECT_EQ(api.error, "该业务暂时不能使用建行支付");
        // This holds only while the block stays first, since the later blocks do place orders. It
        // also relies on logIn in SetUp leaving no recorded call.
        EXPECT_TRUE(m_fake.service().calls().empty());
    }
    {
        // A fee by method 0 is ordered.
        Pay_API api;
        EXPECT_NE(api.getPayUrl(0, "1", "岵A", "B1"), "");
        EXPECT_TRUE(api._success) << api.error;
        EXPECT_EQ(m_fake.service().calls().back().document, orderDocument("B1", "1"));
    }
    {
        // The service's own refusal is the error.
        Pay_API api;
        EXPECT_EQ(api.getPayUrl(0, "3", "岵A", "no-such-decision"), "");
        EXPECT_FALSE(api._success);
        EXPECT_EQ(api.error, "未找到该决定书");
    }
    // All three replies carry Code "0", so the service has accepted the order and only the address
    // can make it fail: a script, an empty text and a local file.
    const char *unusable[] = {R"x({"Code":"0","Message":"javascript:alert(1)"})x", R"({"Code":"0","Message":""})",
        R"({"Code":"0","Message":"file:///etc/passwd"})"};
    for (const char *reply : unusable) {
        // Method 1 orders through U003, so the reply has to be scripted for that interface and
        // before getPayUrl is called.
        m_fake.service().scriptReply("U003", reply);
        Pay_API api;
        EXPECT_EQ(api.getPayUrl(1, "3", "岵A", "990100000101"), "") << reply;
        EXPECT_FALSE(api._success);
        EXPECT_EQ(api.error, "支付地址获取失败");
    }
    {
        Pay_API api;
        // -1 is the index the payment screen holds when no segment is selected.
        EXPECT_EQ(api.getPayUrl(-1, "3", "岵A", "990100000101"), "");
        EXPECT_EQ(api.error, "请选择支付方式");
    }
}

} // namespace
