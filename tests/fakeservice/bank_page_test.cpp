// The bank page of the fake service: paying an order marks the fine or fee paid in the world,
// what can no longer be ordered, and connections that do not hold each other up.

#include "fake_fixture.h"
#include "loopback_http.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <optional>
#include <string>

namespace {

using namespace fakeservice_test;

const std::string kZhangSan = "990102199001011234";

class BankPageTest : public FakeServiceFixture
{
protected:
    // Orders the payment by U002; the page address as the client reads it from the token, or the
    // refusal's message after "refused: ".
    std::string order(const std::string &jylx, const std::string &id)
    {
        const Reply reply = client->send("U002",
            document({{"FZJG", "岵A"}, {"ID", id}, {"JYLX", jylx}, {"MOBILEID", "13900000001"}, {"ZFZD", "WAP"}}));
        if (codeOf(reply) != "0")
            return "refused: " + messageOf(reply);
        const std::string token = parsed(messageOf(reply))["TOKEN"].asString();
        const std::size_t url = token.find("URL") + 15;
        const std::size_t session = token.find("SESSIONID") + 21;
        return token.substr(url, token.find('&', url) - url) + "?SESSIONID=" + token.substr(session);
    }

    static std::string get(const std::string &address)
    {
        return exchange(loopbackPort(address),
            "GET " + targetOf(address) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }

    // Presses the page's pay button: posts its form.
    static std::string pay(const std::string &address)
    {
        const std::string form = "SESSIONID=" + address.substr(address.find("SESSIONID=") + 10);
        return exchange(loopbackPort(address),
            "POST /bank/pay HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\nContent-Length: "
                + std::to_string(form.size()) + "\r\n\r\n" + form);
    }

    // The member wanted of the row of jkid's answer whose key member is value.
    std::string field(const std::string &jkid, const Json::Value &doc, const std::string &key, const std::string &value,
        const std::string &wanted)
    {
        const Json::Value row = rowWith(jkid, doc, key, value);
        return row.isNull() ? "(no such row)" : row[wanted].asString();
    }
};

TEST_F(BankPageTest, PayingMarksTheFineOrFeePaidAndItCannotBeOrderedAgain)
{
    struct Case
    {
        const char *name;
        const char *jylx;
        const char *id;
        const char *amount;
        // Where the paid state shows: interface, document, the row's key member and its paid flag.
        const char *jkid;
        Json::Value doc;
        const char *key;
        const char *flag;
        const char *again;
    };
    const Case cases[] = {
        {"fine", "3", "990100000101", "200元", "X011",
            document({{"pagenum", "1"}, {"pagesize", "10"}, {"v_clbj", ""}, {"v_jkbj", ""}, {"v_jszh", kZhangSan}}),
            "JDSBH", "JKBJ", "该决定书已缴款"},
        {"licence fee", "2", "DF0001", "10元", "D020",
            document({{"SFZMHM", kZhangSan}, {"YWLX", "C"}, {"YWYY", ""}, {"pagenum", "0"}, {"pagesize", "0"}}), "ID",
            "JFBJ", "该业务已缴费"},
        {"vehicle fee", "1", "VF0001", "15元", "V020",
            document(
                {{"HPHM", "A12345"}, {"HPZL", "02"}, {"YWLX", "K"}, {"YWYY", ""}, {"pagenum", "1"}, {"pagesize", "0"}}),
            "ID", "JFBJ", "该业务已缴费"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(field(c.jkid, c.doc, c.key, c.id, c.flag), "0");
        const std::string address = order(c.jylx, c.id);
        ASSERT_EQ(loopbackPort(address) > 0, true) << address;

        const std::string page = get(address);
        EXPECT_EQ(page.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << page;
        EXPECT_NE(page.find(std::string("订单号：") + c.id), std::string::npos) << page;
        EXPECT_NE(page.find(c.amount), std::string::npos) << page;
        EXPECT_NE(page.find("确认支付"), std::string::npos) << page;
        EXPECT_EQ(field(c.jkid, c.doc, c.key, c.id, c.flag), "0") << "showing the page pays nothing";

        EXPECT_NE(bodyOf(pay(address)).find("支付成功"), std::string::npos);
        EXPECT_EQ(field(c.jkid, c.doc, c.key, c.id, c.flag), "1");
        EXPECT_NE(bodyOf(get(address)).find("该订单已支付"), std::string::npos);
        EXPECT_NE(bodyOf(pay(address)).find("该订单已支付"), std::string::npos);
        EXPECT_EQ(order(c.jylx, c.id), std::string("refused: ") + c.again);
    }
    EXPECT_EQ(order("1", "VF0002"), "refused: 该业务无需缴费") << "an application not accepted yet";
}

TEST_F(BankPageTest, OrderNumbersAreShownAsTextAndUnknownSessionsAreNotFound)
{
    const std::string address = order("2", "<b>x</b>");
    const std::string page = bodyOf(get(address));
    EXPECT_NE(page.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos) << page;
    EXPECT_EQ(page.find("<b>"), std::string::npos) << page;

    const std::string unknown = address.substr(0, address.find("SESSIONID=")) + "SESSIONID=S1";
    EXPECT_EQ(get(unknown).rfind("HTTP/1.1 404", 0), 0u);
    EXPECT_EQ(pay(unknown).rfind("HTTP/1.1 404", 0), 0u);
}

TEST_F(BankPageTest, AnIdleConnectionDoesNotHoldUpAnotherClient)
{
    const std::string address = order("3", "990100000101");
    const int port = loopbackPort(address);
    ASSERT_GT(port, 0) << address;
    const std::string request = "GET " + targetOf(address) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    // The first client sends half of its request and waits.
    LoopbackConnection idle(port);
    ASSERT_TRUE(idle.connected());
    ASSERT_TRUE(idle.send(request.substr(0, 10)));

    // A second client is answered meanwhile.
    LoopbackConnection other(port);
    ASSERT_TRUE(other.send(request));
    EXPECT_NE(other.receiveAll().find("200元"), std::string::npos);

    // The first is still being served: the rest of its request gets its page.
    ASSERT_TRUE(idle.send(request.substr(10)));
    EXPECT_NE(idle.receiveAll().find("200元"), std::string::npos);
}

} // namespace
