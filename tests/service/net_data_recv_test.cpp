/*
 * Tests what NetDataRecv puts on the wire, and two helpers next to it, isFlagOne and
 * localIpAddress. The fixture points the settings at a loopback server; a test sets a reply, calls
 * send(), then takes the recorded request apart and decrypts its document and header with AES. The
 * helper tests need no server: one runs a table of texts, the other feeds made-up host entries
 * through a replaceable reader.
 */
#include "service/aes.h"
#include "service/base_soap_header.h"
#include "service/net_data_recv.h"
#include "service/settings.h"

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/documents_folder.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <string>
#include <vector>

namespace {

// Used both to build the replies and to check the SOAPAction header, so it has to agree with the
// namespace in the demo settings.
const std::string kNs = "http://standin.invalid/qvrOutService/";

class NetDataRecvTest : public ::testing::Test
{
protected:
    // The server member is constructed before SetUp runs, so its port is already known when the
    // endpoint goes into the settings.
    void SetUp() override { fake::testing::installDemoSettings(m_server.endpoint()); }

    LoopbackServer m_server;
    fake::testing::TempDocuments m_docs;
};

} // namespace

TEST_F(NetDataRecvTest, KindsPickTheOperation)
{
    const std::vector<std::string> ops = {"QueryData", "QueryData_Res", "WriteData", "WriteData_Res"};
    for (int kind = 0; kind < 4; ++kind) {
        // The elements of the reply are named after the operation, so each kind gets its own
        // envelope.
        m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, ops[kind], "{\"Code\":\"0\"}")));
        NetDataRecv api;
        EXPECT_EQ(api.send(kind, "X011", "{\"a\":\"1\"}\n", "岵B"), "{\"Code\":\"0\"}") << kind;
        const std::string req = m_server.lastRequest();
        EXPECT_EQ(requestHeader(req, "SOAPAction"), "\"" + kNs + "IqvrOutService/" + ops[kind] + "\"");
        const std::string body = requestBody(req);
        EXPECT_EQ(elementText(body, "ns1:xtlb"), "04");
        EXPECT_EQ(elementText(body, "ns1:jkxlh"), "STANDIN0000001");
        EXPECT_EQ(elementText(body, "ns1:jkid"), "X011");
        AES aes;
        // Kinds 0 and 1 carry their document in QueryDoc, 2 and 3 in WriteDoc. Decrypting must
        // give back the exact text, including its final line feed.
        const std::string docTag = kind < 2 ? "ns1:QueryDoc" : "ns1:WriteDoc";
        EXPECT_EQ(aes.decrypt(elementText(body, docTag)), "{\"a\":\"1\"}\n");
        const std::string header = aes.decrypt(elementText(body, "ns1:header"));
        EXPECT_NE(header.find("\"Fzjg\":\"岵B\""), std::string::npos) << header;
        // send() must not leave the proxy pointing at a header once the call is over.
        EXPECT_EQ(api.m_soapProxy.header, nullptr);
    }
}

// A kind outside 0 to 3 is refused before any state changes: no connection is made, and error and
// _success keep the values set here. The overload taking a header follows the same rule.
TEST_F(NetDataRecvTest, KindOutsideTheTableSendsNothing)
{
    NetDataRecv api;
    api.error = "earlier";
    api._success = false;
    EXPECT_EQ(api.send(4, "X011", "{}", "岵A"), "");
    EXPECT_EQ(api.send(-1, "X011", "{}", "岵A"), "");
    SmsHeader header;
    EXPECT_EQ(api.send(7, "X011", "{}", header), "");
    EXPECT_EQ(m_server.connections(), 0);
    EXPECT_EQ(api.error, "earlier");
    EXPECT_FALSE(api._success);
}

// The header's values reach the wire as the caller set them, and the unset RequestIP goes out as
// an empty string instead of being filled in. The search text ends in "}\n", so it also fixes the
// end of the header.
TEST_F(NetDataRecvTest, CallerBuiltHeaderIsSent)
{
    m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, "WriteData", "{\"Code\":\"0\"}")));
    NetDataRecv api;
    SmsHeader header;
    header.setFzjg("岵A");
    header.setGnid("VEH_B");
    header.setSjhm("13900000000");
    header.setVerificationCode("654321");
    api.send(2, "V022", "{}\n", header);
    AES aes;
    const std::string plain = aes.decrypt(elementText(requestBody(m_server.lastRequest()), "ns1:header"));
    EXPECT_NE(
        plain.find("\"RequestIP\":\"\",\"Sjhm\":\"13900000000\",\"VerificationCode\":\"654321\"}\n"), std::string::npos)
        << plain;
}

// Leading blanks, one sign and leading zeros are accepted, and reading stops at the first
// non-digit, so "1x" is 1 while "11" is eleven. Large numbers must not wrap: 4294967297 is 2^32 +
// 1 and would look like 1 if cut to 32 bits.
TEST(IsFlagOneTest, Table)
{
    struct Case
    {
        const char *text;
        bool one;
    };
    const std::vector<Case> cases = {
        {"1", true},
        {"01", true},
        {"1x", true},
        {"  1", true},
        {"\t\n1 ", true},
        {"+1", true},
        {"", false},
        {"2", false},
        {"x1", false},
        {"0", false},
        {"-1", false},
        {"11", false},
        {" ", false},
        {"99999999999", false},
        {"4294967297", false},
        {"10000000000000000000000000001", false},
        {"00000000000000000000000001", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isFlagOne(c.text), c.one) << '"' << c.text << '"';
}

TEST(LocalIpAddressTest, HostEntries)
{
    // A hostent holds raw pointers to binary addresses, so the data behind the entries is static
    // and outlives each call of the reader.
    static in_addr v4;
    ::inet_pton(AF_INET, "192.168.3.7", &v4);
    static char *v4list[] = {reinterpret_cast<char *>(&v4), nullptr};
    static in6_addr v6;
    ::inet_pton(AF_INET6, "fe80::1", &v6);
    static char *v6list[] = {reinterpret_cast<char *>(&v6), nullptr};
    static char *noAddress[] = {nullptr};
    static char name[] = "h";
    static hostent entries[] = {
        {name, nullptr, AF_INET, 4, v4list},
        {name, nullptr, AF_INET6, 16, v6list},
        {name, nullptr, AF_INET, 4, noAddress},
    };
    std::size_t next = 0;
    // Hands out the entries in order, then nullptr as at the end of the database. It captures next
    // by reference, so it must be removed before this test returns.
    service::setHostEntryReader([&]() -> const hostent * { return next < 3 ? &entries[next++] : nullptr; });
    EXPECT_EQ(localIpAddress(), "192.168.3.7");
    EXPECT_EQ(localIpAddress(), "") << "an IPv6 entry is not printed as IPv4";
    EXPECT_EQ(localIpAddress(), "") << "an entry without address";
    EXPECT_EQ(localIpAddress(), "") << "an empty host database";
    service::setHostEntryReader(nullptr);
    // The real host database: whatever it holds, the text is IPv4 or empty.
    const std::string real = localIpAddress();
    // The machine's own entries are unknown here, so only the form of the text can be checked.
    in_addr parsed;
    EXPECT_TRUE(real.empty() || ::inet_pton(AF_INET, real.c_str(), &parsed) == 1) << real;
}
