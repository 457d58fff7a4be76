// The bytes the call layer puts on the wire, and how it reads what comes back, against a loopback
// listener of the test's own.
#include "service/aes.h"
#include "service/base_soap_action_api.h"
#include "service/base_soap_header.h"
#include "service/settings.h"

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/documents_folder.h"
#include "fakeservice/testing/file_text.h"
#include "loopback_server.h"

#include "soapH.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kNs = "http://standin.invalid/qvrOutService/";
const std::string kTooling = "http://standin.invalid/tooling";

std::string envelopeStart(const std::string &ns = kNs, const std::string &tooling = kTooling)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:ns3=\"http://schemas.microsoft.com/2003/10/Serialization/\" "
           "xmlns:ns4=\""
        + tooling + "\" xmlns:ns1=\"" + ns + "\">";
}

struct Operation
{
    const char *name;   // operation and element name
    const char *docTag; // QueryDoc or WriteDoc
    std::function<std::string(BaseSoapActionAPI &, const std::string &)> call;
    const char *failureText;
};

const std::vector<Operation> &operations()
{
    static const std::vector<Operation> ops = {
        {"QueryData_Res", "QueryDoc",
            [](BaseSoapActionAPI &a, const std::string &d) {
                return a.queryDataRes("04", "STANDIN0000001", "RES_T020", d);
            },
            "error"},
        {"WriteData_Res", "WriteDoc",
            [](BaseSoapActionAPI &a, const std::string &d) {
                return a.writeDataRes("04", "STANDIN0000001", "RES_T020", d);
            },
            "error"},
        {"QueryData", "QueryDoc",
            [](BaseSoapActionAPI &a, const std::string &d) {
                return a.queryData("04", "STANDIN0000001", "RES_T020", d);
            },
            "网络或者服务器错误"},
        {"WriteData", "WriteDoc",
            [](BaseSoapActionAPI &a, const std::string &d) {
                return a.writeData("04", "STANDIN0000001", "RES_T020", d);
            },
            "error"},
    };
    return ops;
}

class WireTest : public ::testing::Test
{
protected:
    void SetUp() override { fake::testing::installDemoSettings(m_server.endpoint()); }

    LoopbackServer m_server;
    fake::testing::TempDocuments m_docs;
};

} // namespace

TEST_F(WireTest, RequestBytesOfEachOperation)
{
    const std::string doc = "{\"YHDH\":\"demo01\"}\n";
    for (const Operation &op : operations()) {
        m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, op.name, "{\"Code\":\"0\"}")));
        BaseSoapActionAPI api(m_server.endpoint());
        BaseSoapHeader header;
        header.setFzjg("岵A");
        api.attachHeader(header);
        EXPECT_EQ(op.call(api, doc), "{\"Code\":\"0\"}") << op.name;
        EXPECT_TRUE(api._success);
        EXPECT_EQ(api.error, "");

        const std::string req = m_server.lastRequest();
        const std::string body = requestBody(req);
        const std::string expectedBody = envelopeStart() + "<SOAP-ENV:Header><ns1:header>" + header.headerText()
            + "</ns1:header></SOAP-ENV:Header><SOAP-ENV:Body><ns1:" + op.name
            + "><ns1:xtlb>04</ns1:xtlb><ns1:jkxlh>STANDIN0000001</ns1:jkxlh><ns1:jkid>RES_T020</ns1:jkid><ns1:"
            + op.docTag + ">9Ng6gHnMGxvSlJMsVgwck8QKLpBEYZea6E7NEX8x4Qs=</ns1:" + op.docTag + "></ns1:" + op.name
            + "></SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n";
        EXPECT_EQ(body, expectedBody) << op.name;
        const std::string expectedHead = "POST /qvrOutService/qvrOutService.svc?wsdl HTTP/1.1\r\n"
                                         "Host: 127.0.0.1:"
            + std::to_string(m_server.port())
            + "\r\n"
              "User-Agent: gSOAP/2.8\r\n"
              "Content-Type: text/xml; charset=utf-8\r\n"
              "Content-Length: "
            + std::to_string(body.size())
            + "\r\n"
              "Connection: close\r\n"
              "SOAPAction: \""
            + kNs + "IqvrOutService/" + op.name + "\"\r\n\r\n";
        EXPECT_EQ(req.substr(0, req.size() - body.size()), expectedHead) << op.name;
    }
    EXPECT_EQ(m_server.connections(), 4) << "one connection per call";
}

TEST_F(WireTest, HeaderOnlyWhenAttachedAndDetachedAfterTheCall)
{
    m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, "QueryData", "{}")));
    BaseSoapActionAPI api(m_server.endpoint());
    api.queryData("04", "S", "J", "d");
    EXPECT_EQ(requestBody(m_server.lastRequest()).find("SOAP-ENV:Header"), std::string::npos);
    {
        BaseSoapHeader header;
        api.attachHeader(header);
        api.queryData("04", "S", "J", "d");
        EXPECT_NE(requestBody(m_server.lastRequest()).find("<SOAP-ENV:Header><ns1:header>"), std::string::npos);
        EXPECT_EQ(api.m_soapProxy.header, nullptr) << "detached when the operation returns";
    }
    api.queryData("04", "S", "J", "d");
    EXPECT_EQ(requestBody(m_server.lastRequest()).find("SOAP-ENV:Header"), std::string::npos);

    api.setHeaderText("READY-MADE");
    api.queryData("04", "S", "J", "d");
    EXPECT_NE(requestBody(m_server.lastRequest()).find("<ns1:header>READY-MADE</ns1:header>"), std::string::npos);
}

TEST_F(WireTest, ProxyLeavesAbsentMembersOutAndEscapesContent)
{
    m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, "QueryData", "r")));
    BaseSoapActionAPI api(m_server.endpoint());
    std::string xtlb = "04", jkid = "J", doc = "a\nb\rc&<>\"'\t\x01中";
    _ns1__QueryData req;
    _ns1__QueryDataResponse resp;
    req.xtlb = &xtlb[0];
    req.jkid = &jkid[0];
    req.QueryDoc = &doc[0];
    EXPECT_EQ(api.m_soapProxy.QueryData(nullptr, nullptr, &req, &resp), SOAP_OK);
    const std::string body = requestBody(m_server.lastRequest());
    EXPECT_NE(body.find("<ns1:QueryData><ns1:xtlb>04</ns1:xtlb><ns1:jkid>J</ns1:jkid><ns1:QueryDoc>"
                        "a&#xA;b&#xD;c&amp;&lt;&gt;\"'\t&#x1;中</ns1:QueryDoc></ns1:QueryData>"),
        std::string::npos)
        << body;
    EXPECT_EQ(body.find("jkxlh"), std::string::npos);
    EXPECT_EQ(body.find("xsi:type"), std::string::npos);
    EXPECT_EQ(body.find("encodingStyle"), std::string::npos);
    EXPECT_EQ(requestHeader(m_server.lastRequest(), "Content-Length"), std::to_string(body.size()));
    ASSERT_NE(resp.QueryDataResult, nullptr);
    EXPECT_STREQ(resp.QueryDataResult, "r");
}

TEST_F(WireTest, NoResponseObjectSendsWithoutReadingAReply)
{
    m_server.setReply(httpResponse(500, "never read", "text/plain"));
    BaseSoapActionAPI api(m_server.endpoint());
    std::string jkid = "J";
    _ns1__WriteData req;
    req.jkid = &jkid[0];
    EXPECT_EQ(api.m_soapProxy.WriteData(nullptr, nullptr, &req, nullptr), SOAP_OK);
    ASSERT_TRUE(m_server.waitForRequests(1));
    EXPECT_NE(requestBody(m_server.lastRequest()).find("<ns1:WriteData><ns1:jkid>J</ns1:jkid></ns1:WriteData>"),
        std::string::npos);
}

TEST_F(WireTest, HostWithoutPortOnPort80)
{
    // The listener cannot take port 80, so it is reached as an HTTP proxy: the Host line still
    // names the endpoint's own host and port.
    m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, "QueryData", "r")));
    BaseSoapActionAPI api("http://127.0.0.1/qvrOutService/qvrOutService.svc?wsdl");
    api.m_soapProxy.proxy_host = "127.0.0.1";
    api.m_soapProxy.proxy_port = m_server.port();
    api.queryData("04", "S", "J", "d");
    EXPECT_EQ(requestHeader(m_server.lastRequest(), "Host"), "127.0.0.1");

    BaseSoapActionAPI other("http://127.0.0.1:8084/qvrOutService/qvrOutService.svc?wsdl");
    other.m_soapProxy.proxy_host = "127.0.0.1";
    other.m_soapProxy.proxy_port = m_server.port();
    other.queryData("04", "S", "J", "d");
    EXPECT_EQ(requestHeader(m_server.lastRequest(), "Host"), "127.0.0.1:8084");
}

TEST_F(WireTest, NamespacesAndActionsFollowTheSettings)
{
    std::string error;
    const std::string ns = "urn:other:service/";
    std::string text = fake::testing::readFile(std::string(TRAFFIC_SOURCE_DIR) + "/settings/demo.json");
    text.replace(text.find(kNs), kNs.size(), ns);
    text.replace(text.find(kTooling), kTooling.size(), "urn:other:tooling");
    Settings other;
    ASSERT_TRUE(Settings::loadText(text, other, error)) << error;
    Settings::install(other.withEndpoint(m_server.endpoint()));

    m_server.setReply(httpResponse(200, soapResultEnvelope(ns, "WriteData", "ok")));
    BaseSoapActionAPI api(m_server.endpoint());
    EXPECT_EQ(api.writeData("04", "S", "J", "d"), "ok");
    const std::string req = m_server.lastRequest();
    EXPECT_EQ(requestHeader(req, "SOAPAction"), "\"urn:other:service/IqvrOutService/WriteData\"");
    EXPECT_EQ(requestBody(req).rfind(envelopeStart(ns, "urn:other:tooling"), 0), 0u);

    // A reply in the namespace of other settings is not this service's answer.
    m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, "WriteData", "ok")));
    EXPECT_EQ(api.writeData("04", "S", "J", "d"), "error");
}

TEST_F(WireTest, RepliesAreReadByNamespaceAndFailuresTold)
{
    const std::string fault
        = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
          "<s:Fault><faultcode>s:Server</faultcode><faultstring>bad\x1b[31m thing</faultstring><detail>why</detail>"
          "</s:Fault></s:Body></s:Envelope>";
    const std::string env = "http://schemas.xmlsoap.org/soap/envelope/";
    struct Case
    {
        const char *what;
        std::string reply;
        bool ok;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"ns1 prefix", httpResponse(200, soapResultEnvelope(kNs, "QueryData_Res", "{\"Code\":\"0\"}")), true,
            "{\"Code\":\"0\"}"},
        {"default namespace", httpResponse(200, soapResultEnvelope(kNs, "QueryData_Res", "是 & <ok>", true)), true,
            "是 & <ok>"},
        {"other prefix, unknown sibling first, header children ignored",
            httpResponse(200,
                "<e:Envelope xmlns:e=\"" + env
                    + "\"><e:Header><x:h xmlns:x=\"urn:x\">1</x:h>"
                      "<q:header xmlns:q=\""
                    + kNs
                    + "\">theirs</q:header></e:Header><e:Body>"
                      "<q:QueryData_ResResponse xmlns:q=\""
                    + kNs
                    + "\"><q:other>1</q:other>"
                      "<q:QueryData_ResResult>r</q:QueryData_ResResult></q:QueryData_ResResponse></e:Body></"
                      "e:Envelope>"),
            true, "r"},
        {"two result elements: the first counts",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse xmlns=\"" + kNs
                    + "\"><QueryData_ResResult>first</QueryData_ResResult><QueryData_ResResult>second"
                      "</QueryData_ResResult></QueryData_ResResponse></s:Body></s:Envelope>"),
            true, "first"},
        {"chunked body",
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                [&] {
                    const std::string b = soapResultEnvelope(kNs, "QueryData_Res", "c");
                    char size[16];
                    std::snprintf(size, sizeof size, "%zx", b.size());
                    return std::string(size) + "\r\n" + b + "\r\n0\r\n\r\n";
                }(),
            true, "c"},
        {"missing result element",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse xmlns=\"" + kNs
                    + "\"/></s:Body></s:Envelope>"),
            false, "error"},
        {"SOAP fault", httpResponse(500, fault), false, "error"},
        {"HTTP 500 without XML", httpResponse(500, "oops", "text/plain"), false, "error"},
        {"mustUnderstand header child",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env
                    + "\"><s:Header><x:h xmlns:x=\"urn:x\" s:mustUnderstand=\"1\">"
                      "1</x:h></s:Header><s:Body><QueryData_ResResponse xmlns=\""
                    + kNs
                    + "\"><QueryData_ResResult>r</QueryData_ResResult></QueryData_ResResponse></s:Body></s:Envelope>"),
            false, "error"},
        {"SOAP 1.2 envelope",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                "<QueryData_ResResponse xmlns=\""
                    + kNs
                    + "\"><QueryData_ResResult>r</QueryData_ResResult>"
                      "</QueryData_ResResponse></s:Body></s:Envelope>"),
            false, "error"},
        {"response element of another operation", httpResponse(200, soapResultEnvelope(kNs, "WriteData", "r")), false,
            "error"},
        {"not XML", httpResponse(200, "hello"), false, "error"},
        // The runtime would allocate the announced length of an error body before reading it.
        {"an error status announcing a negative length",
            "HTTP/1.1 404 Not Found\r\nContent-Length: -50\r\nConnection: close\r\n\r\nnot found", false, "error"},
        {"an error status announcing more than a message may hold",
            "HTTP/1.1 404 Not Found\r\nContent-Length: 99999999999999\r\nConnection: close\r\n\r\nnot found", false,
            "error"},
        // The messages are literal XML: SOAP-encoding ids are never resolved, and a reply naming an
        // empty id or one id twice is no message of the service.
        {"one empty id on two elements",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse id=\"\" xmlns=\"" + kNs
                    + "\"><QueryData_ResResult id=\"\">r</QueryData_ResResult></QueryData_ResResponse>"
                      "</s:Body></s:Envelope>"),
            false, "error"},
        {"one id on two elements",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse id=\"a\" xmlns=\"" + kNs
                    + "\"><QueryData_ResResult id='a'>r</QueryData_ResResult></QueryData_ResResponse>"
                      "</s:Body></s:Envelope>"),
            false, "error"},
        {"an empty id once",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse xmlns=\"" + kNs
                    + "\"><QueryData_ResResult id = \"\">r</QueryData_ResResult></QueryData_ResResponse>"
                      "</s:Body></s:Envelope>"),
            false, "error"},
        {"two different ids are plain attributes",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse id=\"a\" xmlns=\"" + kNs
                    + "\"><QueryData_ResResult id=\"b\">r</QueryData_ResResult></QueryData_ResResponse>"
                      "</s:Body></s:Envelope>"),
            true, "r"},
        // Not followed, the reference leaves an empty result element: no answer, as a missing one.
        {"a reference is not followed",
            httpResponse(200,
                "<s:Envelope xmlns:s=\"" + env + "\"><s:Body><QueryData_ResResponse xmlns=\"" + kNs
                    + "\"><QueryData_ResResult href=\"#x\"/></QueryData_ResResponse><m id=\"x\">v</m>"
                      "</s:Body></s:Envelope>"),
            false, "error"},
    };
    for (const Case &c : cases) {
        m_server.setReply(c.reply);
        BaseSoapActionAPI api(m_server.endpoint());
        BaseSoapHeader header;
        api.attachHeader(header);
        const std::string sent = header.headerText();
        EXPECT_EQ(api.queryDataRes("04", "S", "J", "d"), c.result) << c.what;
        EXPECT_EQ(api._success, c.ok) << c.what;
        EXPECT_EQ(api.error, c.ok ? "" : "网络异常错误") << c.what;
        EXPECT_EQ(std::string(header.ns1__header), sent) << c.what << ": the reply never writes the caller's header";
    }
}

TEST_F(WireTest, ProxyStatusForAMissingResult)
{
    m_server.setReply(httpResponse(200,
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<QueryDataResponse xmlns=\""
            + kNs + "\"></QueryDataResponse></s:Body></s:Envelope>"));
    BaseSoapActionAPI api(m_server.endpoint());
    _ns1__QueryData req;
    _ns1__QueryDataResponse resp;
    EXPECT_EQ(api.m_soapProxy.QueryData(nullptr, nullptr, &req, &resp), SOAP_OK);
    EXPECT_EQ(resp.QueryDataResult, nullptr);
    // A fault gives a non-zero status with the fault's texts.
    m_server.setReply(httpResponse(500,
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<s:Fault><faultcode>s:Server</faultcode><faultstring>bad thing</faultstring>"
        "<detail>why</detail></s:Fault></s:Body></s:Envelope>"));
    EXPECT_NE(api.m_soapProxy.QueryData(nullptr, nullptr, &req, &resp), SOAP_OK);
    ASSERT_NE(api.m_soapProxy.soap_fault_string(), nullptr);
    EXPECT_STREQ(api.m_soapProxy.soap_fault_string(), "bad thing");
}

TEST_F(WireTest, TransportFailureTextsAndTheirCheck)
{
    // Nothing listens on the port of a listener that has gone.
    std::string deadEndpoint;
    {
        LoopbackServer gone;
        deadEndpoint = gone.endpoint();
    }
    for (const Operation &op : operations()) {
        BaseSoapActionAPI api(deadEndpoint);
        const std::string result = op.call(api, "doc");
        EXPECT_EQ(result, op.failureText) << op.name;
        EXPECT_FALSE(api._success);
        EXPECT_EQ(api.error, "网络异常错误");
        EXPECT_EQ(api.checkResult(result), 0);
        EXPECT_EQ(api.error, op.failureText == std::string("error") ? "网络异常错误" : "网络或者服务器错误") << op.name;
    }
}

TEST_F(WireTest, PeerClosingWhileWeSendFailsTheCall)
{
    m_server.setMode(LoopbackServer::Mode::CloseAtOnce);
    BaseSoapActionAPI api(m_server.endpoint());
    // A document large enough that the send is still running when the peer has closed: without
    // MSG_NOSIGNAL this would end the test program with SIGPIPE.
    const std::string big(4 << 20, 'x');
    EXPECT_EQ(api.writeData("04", "S", "J", big), "error");
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.writeData("04", "S", "J", big), "error");
}

TEST_F(WireTest, TheProxyOnItsOwnAndAfterResetSpeaksTheServiceWire)
{
    const Settings &settings = Settings::current();
    const std::string endpoint = m_server.endpoint();
    BasicHttpBinding_USCOREIqvrOutServiceProxy proxy(endpoint.c_str());
    auto speaksTheWire = [&](const char *when) {
        SCOPED_TRACE(when);
        ASSERT_NE(proxy.soap_endpoint, nullptr);
        EXPECT_EQ(std::string(proxy.soap_endpoint), endpoint);
        EXPECT_EQ(proxy.socket_flags, MSG_NOSIGNAL);
        EXPECT_NE(proxy.imode & SOAP_C_UTFSTRING, 0);
        EXPECT_NE(proxy.omode & SOAP_C_UTFSTRING, 0);
        EXPECT_EQ(proxy.imode & SOAP_IO_KEEPALIVE, 0);
        EXPECT_EQ(proxy.omode & SOAP_IO_KEEPALIVE, 0);
        EXPECT_EQ(proxy.connect_timeout, settings.serviceConnectTimeout());
        EXPECT_EQ(proxy.send_timeout, settings.serviceSendTimeout());
        EXPECT_EQ(proxy.recv_timeout, settings.serviceReceiveTimeout());
        EXPECT_EQ(proxy.recv_maxlength, static_cast<ULONG64>(settings.serviceMaxReplyBytes()));

        // The namespaces of the settings on the envelope, texts as raw UTF-8 both ways.
        m_server.setReply(httpResponse(200, soapResultEnvelope(kNs, "QueryData", "答复")));
        std::string jkid = "J", doc = "文档";
        _ns1__QueryData req;
        _ns1__QueryDataResponse resp;
        req.jkid = &jkid[0];
        req.QueryDoc = &doc[0];
        ASSERT_EQ(proxy.QueryData(nullptr, nullptr, &req, &resp), SOAP_OK);
        ASSERT_NE(resp.QueryDataResult, nullptr);
        EXPECT_STREQ(resp.QueryDataResult, "答复");
        const std::string request = m_server.lastRequest();
        EXPECT_EQ(requestBody(request).rfind(envelopeStart(), 0), 0u) << requestBody(request);
        EXPECT_NE(requestBody(request).find("<ns1:QueryDoc>文档</ns1:QueryDoc>"), std::string::npos);
        EXPECT_EQ(requestHeader(request, "SOAPAction"), "\"" + kNs + "IqvrOutService/QueryData\"");
        EXPECT_EQ(requestHeader(request, "Connection"), "close");

        // Only SOAP 1.1 is this service's answer.
        m_server.setReply(httpResponse(200,
            "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
            "<QueryDataResponse xmlns=\""
                + kNs
                + "\"><QueryDataResult>r</QueryDataResult>"
                  "</QueryDataResponse></s:Body></s:Envelope>"));
        EXPECT_NE(proxy.QueryData(nullptr, nullptr, &req, &resp), SOAP_OK);
        proxy.destroy();
    };
    speaksTheWire("constructed");
    proxy.reset();
    speaksTheWire("after reset");

    // The call's deadline holds after a reset too: a connection never answered ends the call.
    Json::Value root = fake::testing::demoSettingsJson();
    root["service"]["timeouts"]["call"] = 1;
    Settings::install(fake::testing::settingsFrom(root));
    FullListener full;
    ASSERT_NE(full.port(), 0);
    const std::string unanswered = full.endpoint();
    proxy.reset();
    proxy.soap_endpoint = unanswered.c_str();
    proxy.connect_timeout = 60000;
    std::string jkid = "J";
    _ns1__QueryData req;
    _ns1__QueryDataResponse resp;
    req.jkid = &jkid[0];
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(proxy.QueryData(nullptr, nullptr, &req, &resp), SOAP_OK);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}
