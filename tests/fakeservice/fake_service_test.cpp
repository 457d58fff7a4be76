// The fake service against calls of the generated client proxy: what it logs, how it checks and
// refuses, each injected fault as a client sees it, and handlers that change the world.

#include "fake_fixture.h"
#include "fakeservice/fake_service.h"
#include "fakeservice/reply.h"
#include "fakeservice/request.h"
#include "fakeservice/testing/file_text.h"
#include "fakeservice/testing/running_fake.h"
#include "fakeservice/world.h"

#include "service/settings.h"

#include "soapBasicHttpBinding_USCOREIqvrOutServiceProxy.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

using fake::Fault;
using fake::Operation;

namespace {

using namespace fakeservice_test;

using FakeServiceTest = FakeServiceFixture;

// Follows one accepted call from both ends: the answer as the client decodes it, and the record
// the service keeps of it, which must hold the same texts in plain form.
TEST_F(FakeServiceTest, AnswersAProxyCallFromTheWorldAndLogsItsDecryptedTexts)
{
    // The trailing newline is part of the document and has to appear in the log as sent.
    const std::string document = "{\"YHDH\":\"demo01\"}\n";
    // Kept in a variable so that the logged header can be compared with exactly the text that was
    // sent.
    const std::string header = client->header();
    const Reply reply = client->call(Operation::QueryDataRes, "RES_T030", document, header);

    ASSERT_EQ(reply.status, SOAP_OK);
    EXPECT_EQ(codeOf(reply), "0");
    const Json::Value rows = rowsOf(reply);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["HPHM"].asString(), "A12345");
    EXPECT_EQ(rows[0]["C_HPZL"].asString(), "小型汽车");

    const auto calls = fake.service().calls();
    // Fatal, because calls[0] is read next; it also shows that one client call makes one record.
    ASSERT_EQ(calls.size(), 1u);
    const fake::CallRecord &call = calls[0];
    EXPECT_EQ(call.operation, "QueryData_Res");
    // The quotation marks belong to the value: SOAP 1.1 sends the action as a quoted string, and
    // the log keeps it as received.
    EXPECT_EQ(call.soapAction, "\"" + fake.settings().serviceNamespace() + "IqvrOutService/QueryData_Res\"");
    EXPECT_EQ(call.target, "/qvrOutService/qvrOutService.svc?wsdl");
    EXPECT_EQ(call.host, "127.0.0.1:" + std::to_string(fake.service().port()));
    EXPECT_EQ(call.xtlb, "04");
    EXPECT_TRUE(call.jkxlhPresent);
    EXPECT_EQ(call.jkid, "RES_T030");
    EXPECT_TRUE(call.headerPresent);
    EXPECT_EQ(call.header, header);
    EXPECT_EQ(call.document, document);
    // The log holds the reply as the client sees it after decoding, not the encoded text that
    // travelled.
    EXPECT_EQ(call.reply, *reply.result);
    // rfind with position 0 matches only at the start, so this checks how the raw request begins
    // without searching the rest.
    EXPECT_EQ(call.request.rfind("POST /qvrOutService/qvrOutService.svc?wsdl HTTP/1.1\r\n", 0), 0u);
}

// Each case spoils one thing in a call that is otherwise the accepted one of the test above, so
// each message belongs to one check.
TEST_F(FakeServiceTest, RefusesCallsThatFailTheChecks)
{
    const std::string doc = "{\"YHDH\":\"demo01\"}\n";
    struct Case
    {
        const char *name;
        // The call is made while the table is being built, so all the replies have arrived before
        // the loop starts.
        Reply reply;
        const char *message;
    };
    // Initialisers run in order, so the calls reach the service in the order written here.
    // Interface and operation are checked together: RES_T030 exists but is refused when sent
    // through WriteData.
    const Case cases[] = {
        {"system category", client->call(Operation::QueryDataRes, "RES_T030", doc, client->header(), "05"),
            "系统类别错误"},
        {"serial number",
            client->call(Operation::QueryDataRes, "RES_T030", doc, client->header(), "04", "WRONG000000000"),
            "接口序列号错误"},
        {"no header", client->call(Operation::QueryDataRes, "RES_T030", doc, std::nullopt), "请求头无效"},
        {"account password",
            client->call(Operation::QueryDataRes, "RES_T030", doc, client->header("demo01", {{"PassWord", "guess"}})),
            "服务账号错误"},
        {"document not encrypted",
            client->call(Operation::QueryDataRes, "RES_T030", doc, client->header(), "04", std::nullopt, false),
            "请求数据无效"},
        {"unknown interface", client->call(Operation::QueryDataRes, "X999", doc), "未知接口"},
        {"wrong operation", client->call(Operation::WriteData, "RES_T030", doc), "接口调用方式错误"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is an ordinary reply with Code -1, so the SOAP status is still OK; only a
        // broken exchange changes the status.
        ASSERT_EQ(c.reply.status, SOAP_OK);
        EXPECT_EQ(codeOf(c.reply), "-1");
        EXPECT_EQ(messageOf(c.reply), c.message);
    }
    // Refused calls are logged as well: one record for each of the seven cases.
    EXPECT_EQ(fake.service().calls().size(), std::size(cases));
}

// Every fault is set for one call and followed by a plain call, which shows both what the client
// makes of the fault and that nothing of it remains.
TEST_F(FakeServiceTest, EachFaultReachesTheClient)
{
    const std::string doc = "{\"YHDH\":\"demo01\"}\n";
    const std::string ns = fake.settings().serviceNamespace();
    // The response elements take their namespace from xmlns instead of a prefix. The client must
    // read the result from this form too, and Code 7 shows that the text came from here and not
    // from the world.
    const std::string defaultNamespaceReply
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
          "<s:Body><QueryData_ResResponse xmlns=\""
        + ns
        + "\"><QueryData_ResResult>{\"Code\":\"7\"}"
          "</QueryData_ResResult></QueryData_ResResponse></s:Body></s:Envelope>";
    struct Case
    {
        const char *name;
        Fault fault;
        bool callSucceeds;
        // Empty when the client gets no result. That is possible in a successful call as well, as
        // the missing result case shows.
        std::optional<std::string> result;
        // How long the call waits for more of the reply (0: the settings' time-out).
        int recvTimeoutMicroseconds = 0;
    };
    // The answer without a fault, taken first, so that the trickled reply can be compared with it
    // in full.
    const std::optional<std::string> usual = client->call(Operation::QueryDataRes, "RES_T030", doc).result;
    ASSERT_TRUE(usual);
    // The text around the filler is 23 characters before and 2 after, so 100000 - 25 of x make the
    // whole exactly 100000 long, the size then asked of the oversize fault.
    const std::string large = "{\"Code\":\"0\",\"Message\":\"" + std::string(100000 - 25, 'x') + "\"}";
    const Case cases[] = {
        {"HTTP 500", Fault::http500(), false, std::nullopt},
        {"SOAP fault", Fault::soapFault("服务维护中"), false, std::nullopt},
        {"dropped connection", Fault::dropConnection(), false, std::nullopt},
        {"mustUnderstand header", Fault::mustUnderstandHeader(), false, std::nullopt},
        {"missing result", Fault::missingResult(), true, std::nullopt},
        {"raw body", Fault::rawBody(defaultNamespaceReply), true, std::string("{\"Code\":\"7\"}")},
        // The client gives up after a while without a byte (and so ends the fault that holds it).
        {"never answered", Fault::neverAnswer(), false, std::nullopt, 200000},
        {"trickled: the usual answer, slowly", Fault::trickle(std::chrono::milliseconds(1)), true, usual},
        {"oversize", Fault::oversize(large.size()), true, large},
        {"truncated", Fault::truncated(), false, std::nullopt},
        {"dropped during the reply", Fault::dropDuringReply(), false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set inside the loop, just before its call, because a fault is spent by the next call to
        // that interface.
        fake.service().injectFault("RES_T030", c.fault);
        // Only the unanswered case sets a limit, 200000 microseconds or 0.2 seconds; without it
        // the call would wait for the time-out of the settings.
        client->recvTimeoutMicroseconds = c.recvTimeoutMicroseconds;
        const Reply faulty = client->call(Operation::QueryDataRes, "RES_T030", doc);
        // Put back before the plain call below, so a short limit cannot make that one fail.
        client->recvTimeoutMicroseconds = 0;
        EXPECT_EQ(faulty.status == SOAP_OK, c.callSucceeds) << "status " << faulty.status;
        EXPECT_EQ(faulty.result, c.result);
        // For a faulty call the log names the fault in place of a reply text.
        EXPECT_EQ(fake.service().calls().back().reply, std::string("fault:") + fake::faultName(c.fault.kind));
        // The fault was for one call only.
        EXPECT_EQ(codeOf(client->call(Operation::QueryDataRes, "RES_T030", doc)), "0");
    }
}

// A scripted reply and a fault can both apply to the same call: the first is delayed and answers
// the script, the second is back to the world's own answer.
TEST_F(FakeServiceTest, ScriptedRepliesAndDelaysServeTheNextCallOnly)
{
    const std::string doc = "{\"YHDH\":\"demo01\"}\n";
    // Claims two billion rows and carries none. The service has to pass a scripted text on
    // unchanged, however inconsistent it is.
    const std::string lying = "{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":2000000000,\\\"rows\\\":[]}\"}";
    fake.service().scriptReply("RES_T030", lying);
    // "*" stands for whichever interface is called next, here the one that also has the scripted
    // reply.
    fake.service().injectFault("*", Fault::delayed(std::chrono::milliseconds(20)));

    EXPECT_EQ(client->call(Operation::QueryDataRes, "RES_T030", doc).result, lying);
    // One row again, the demo world's own binding, so neither the script nor the delay outlived
    // its call.
    EXPECT_EQ(rowsOf(client->call(Operation::QueryDataRes, "RES_T030", doc)).size(), 1u);
    EXPECT_EQ(fake.service().calls().front().reply, lying);
}

TEST_F(FakeServiceTest, AClientThatHangsUpBeforeTheReplyLeavesTheServiceRunning)
{
    // The reply is far larger than the socket buffers and is sent after the client gave up and
    // closed, so writing it meets a closed connection (a signal would end this test process).
    const std::string doc = "{\"YHDH\":\"demo01\"}\n";
    // 4u << 20 is 4194304 characters of filler.
    fake.service().scriptReply("RES_T030", "{\"Code\":\"0\",\"Message\":\"" + std::string(4u << 20, 'x') + "\"}");
    // The reply waits for releaseHeldCalls, which fixes the order: the client gives up first, and
    // only then does the service write.
    fake.service().injectFault("RES_T030", Fault::held());
    // A tenth of a second, after which the client closes its end.
    client->recvTimeoutMicroseconds = 100000;
    EXPECT_NE(client->call(Operation::QueryDataRes, "RES_T030", doc).status, SOAP_OK);
    fake.service().releaseHeldCalls();

    client->recvTimeoutMicroseconds = 0;
    // A new call is answered normally, so the failed write did not harm the service.
    EXPECT_EQ(rowsOf(client->call(Operation::QueryDataRes, "RES_T030", doc)).size(), 1u);
    EXPECT_TRUE(fake.service().running());
}

// stop must wake a waiting call and not sit out its delay: with the one-hour fault, a stop that
// waited would hold the test for an hour.
TEST_F(FakeServiceTest, StopReturnsWhileACallIsHeldByADelayOrUntilReleased)
{
    for (const Fault &hold : {Fault::delayed(std::chrono::hours(1)), Fault::held()}) {
        // Each kind of hold gets a service of its own, since stop ends it; the fixture's service
        // is not used.
        fake::testing::RunningFake running;
        ASSERT_TRUE(running.ok()) << running.error();
        running.service().injectFault("RES_T030", hold);
        Client caller(running.settings());
        // Written by the thread and read only after the join. It is declared before the thread so
        // that it outlives it.
        Reply reply;
        // The call blocks until it is answered, so it needs its own thread while this one stops
        // the service.
        std::thread call([&] { reply = caller.call(Operation::QueryDataRes, "RES_T030", "{\"YHDH\":\"demo01\"}\n"); });
        // A call is logged on arrival, before it is held, so once the log is not empty, stop is
        // certain to meet a call in progress.
        while (running.service().calls().empty())
            std::this_thread::yield();
        running.service().stop();
        call.join();
        EXPECT_FALSE(running.service().running()) << fake::faultName(hold.kind);
        // The interrupted call still gets its normal answer: stop ends the wait, not the call.
        EXPECT_EQ(codeOf(reply), "0") << fake::faultName(hold.kind);
    }
}

TEST_F(FakeServiceTest, AHeldCallIsAnsweredOnceReleased)
{
    fake.service().injectFault("RES_T030", Fault::held());
    Reply reply;
    std::thread caller([&] { reply = client->call(Operation::QueryDataRes, "RES_T030", "{\"YHDH\":\"demo01\"}\n"); });
    // Waits for the call to arrive; releasing earlier could come before there is anything to
    // release.
    while (fake.service().calls().empty())
        std::this_thread::yield();
    EXPECT_EQ(fake.service().calls().front().jkid, "RES_T030"); // in the log while it waits
    fake.service().releaseHeldCalls();
    caller.join();
    EXPECT_EQ(codeOf(reply), "0");
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(reply.result);
    // The record that was logged on arrival is completed with the reply once the call has been
    // answered.
    EXPECT_EQ(fake.service().calls().front().reply, *reply.result);
}

// Binds a vehicle in one run of the service, then lists and unbinds it in a second run on the same
// world file, so the binding must have been stored and not just kept in memory.
TEST_F(FakeServiceTest, VehicleBindingPersistsAcrossRunsOfTheService)
{
    const std::string bind = "{\"BZ\":\"\",\"FZJG\":\"岵A\",\"HPHM\":\"A67890\",\"HPZL\":\"02\",\"JDCSYR\":\"张三\","
                             "\"JDCXH\":\"V0002\",\"SJHM\":\"13900000001\",\"YHDH\":\"demo01\",\"YHLX\":\"1\"}\n";
    EXPECT_EQ(codeOf(client->call(Operation::WriteDataRes, "RES_T031", bind)), "0");
    const Reply again = client->call(Operation::WriteDataRes, "RES_T031", bind);
    EXPECT_EQ(messageOf(again), "该机动车已绑定");
    // The plate belongs to someone else, so it is refused although the account is the same.
    const std::string foreign
        = "{\"BZ\":\"\",\"HPHM\":\"A99999\",\"HPZL\":\"02\",\"YHDH\":\"demo01\",\"YHLX\":\"1\"}\n";
    EXPECT_EQ(messageOf(client->call(Operation::WriteDataRes, "RES_T031", foreign)), "只能绑定本人的机动车");

    fake.service().stop();
    fake::FakeService second;
    Settings demo;
    std::string error;
    ASSERT_TRUE(fake::testing::loadDemoSettings(demo, error)) << error;
    // Started on the world of the stopped service, not on a fresh one; a fresh world would list
    // one binding only.
    ASSERT_TRUE(second.start(demo, fake.worldPath())) << second.lastError();
    // The second service has its own port, so the client needs settings that point there.
    const Settings pointed = demo.withLoopbackPort(second.port());
    const Reply list = Client(pointed).call(Operation::QueryDataRes, "RES_T030", "{\"YHDH\":\"demo01\"}\n");
    const Json::Value rows = rowsOf(list);
    // The demo world's binding and the new one, which is listed last; fatal because rows[1] is
    // read next.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["HPHM"].asString(), "A67890");
    EXPECT_EQ(rows[1]["JDCSYR"].asString(), "张三");

    // Unbinding names the record by the SXH that the list returned, not by its plate, so the list
    // has to be read first.
    const std::string unbind = "{\"SXH\":\"" + rows[1]["SXH"].asString() + "\",\"YHDH\":\"demo01\"}\n";
    EXPECT_EQ(codeOf(Client(pointed).call(Operation::WriteDataRes, "RES_T032", unbind)), "0");
    EXPECT_EQ(messageOf(Client(pointed).call(Operation::WriteDataRes, "RES_T032", unbind)), "绑定记录不存在");
}

// Asks for a code, registers with a wrong one and then with the right one, and finally logs in
// with the new account to show that it was stored with its password.
TEST_F(FakeServiceTest, RegistrationNeedsTheSmsCodeIssuedForThatPhone)
{
    const std::string phone = "13900000077";
    // Used for both the SMS request and the registration, because the code is valid only for the
    // business it was issued for.
    const std::map<std::string, std::string> registrationMembers = {{"Fzjg", "岵A"}, {"Gnid", "USER_REG"}};
    const Reply sms = client->call(
        Operation::WriteData, "S001", "{\"SJHM\":\"" + phone + "\"}\n", client->header("IIS", registrationMembers));
    ASSERT_EQ(codeOf(sms), "0");
    const std::string code = fake.service().lastSmsCode(phone);
    ASSERT_EQ(code.size(), 6u);

    // Works on a copy of the shared members and adds the telephone and the typed code, so the two
    // attempts differ in the code alone.
    auto registration = [&](const std::string &typedCode) {
        auto members = registrationMembers;
        members["Sjhm"] = phone;
        members["VerificationCode"] = typedCode;
        const std::string doc
            = "{\"DZYX\":\"new@example.com\",\"FZJG\":\"岵A\",\"LXZSXXDZ\":\"澜阳市东城区示例巷10号\","
              "\"LXZSXZQH\":\"990103\",\"MM\":\"secret7\",\"SFZMHM\":\"990103199202021238\","
              "\"SFZMMC\":\"1\",\"SJHM\":\""
            + phone
            + "\",\"XM\":\"王小明\",\"YHDH\":\"newuser\","
              "\"YHLX\":\"1\",\"ZT\":\"1\"}\n";
        return client->call(Operation::WriteDataRes, "RES_T011", doc, client->header("IIS", members));
    };
    // Chosen to differ from the real code even when that happens to be 000000.
    const std::string wrong = code == "000000" ? "111111" : "000000";
    EXPECT_EQ(messageOf(registration(wrong)), "短信验证码错误");
    // Accepted after a wrong attempt, so one mistake does not cancel the code.
    EXPECT_EQ(codeOf(registration(code)), "0");
    EXPECT_EQ(fake.service().lastSmsCode(phone), "") << "the code is used up";

    const Reply login
        = client->call(Operation::QueryDataRes, "RES_L000", "{\"MM\":\"secret7\",\"YHDH\":\"newuser\"}\n");
    const Json::Value rows = rowsOf(login);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["XM"].asString(), "王小明");
    // A new account starts at -1; the photo submission in the next test moves demo02's value to 0.
    EXPECT_EQ(rows[0]["SMBJ"].asString(), "-1");
}

// Two records of a call are compared: the one in memory keeps the whole document, while the log
// line must leave out the account, the serial number and the photos but still show who sent what.
TEST_F(FakeServiceTest, RealNameSubmissionTakesLargePhotosAndKeepsSecretsOutOfTheLog)
{
    std::vector<std::string> lines;
    fake.service().setLogSink([&](fake::FakeService::LogKind, const std::string &line) { lines.push_back(line); });
    // 409600 characters, sent twice, so the request is larger than 800000 characters.
    const std::string photo(400 * 1024, 'Q');
    const std::string doc = "{\"FZJG\":\"岵B\",\"SFZMHM\":\"990202198505051236\",\"XM\":\"李四\",\"YHDH\":\"demo02\","
                            "\"ZP1BASE64\":\""
        + photo + "\",\"ZP2BASE64\":\"" + photo + "\"}\n";
    const Reply reply = client->call(Operation::WriteDataRes, "RES_T041", doc, client->header("demo02"));
    ASSERT_EQ(reply.status, SOAP_OK);
    EXPECT_EQ(codeOf(reply), "0") << messageOf(reply);
    EXPECT_EQ(fake.service().world().value("SELECT SMBJ FROM users WHERE YHDH = 'demo02'"), "0");
    EXPECT_EQ(fake.service().calls().back().document, doc);

    ASSERT_EQ(lines.size(), 1u);
    Json::Value line;
    // A log line has to be one complete JSON object, also after the secrets have been taken out.
    ASSERT_TRUE(fake::parseJsonObject(lines[0], line)) << lines[0];
    EXPECT_EQ(line["jkid"].asString(), "RES_T041");
    EXPECT_EQ(line["document"]["XM"].asString(), "李四");
    EXPECT_EQ(line["header"]["LoginUser"].asString(), "demo02");
    // The real values to compare with, read from a header that the client makes.
    const Json::Value account = parsed(client->header());
    EXPECT_NE(line["header"]["Name"], account["Name"]);
    EXPECT_NE(line["header"]["PassWord"], account["PassWord"]);
    // Searches the raw line and not single members, so a secret is found wherever it ends up. The
    // failure message is cut to 700 characters because a leaked photo would fill it.
    for (const std::string &secret : {account["PassWord"].asString(), fake.settings().interfaceSerial(), photo})
        EXPECT_EQ(lines[0].find(secret), std::string::npos) << lines[0].substr(0, 700);
}

// A login carries the password in both directions, in the request's MM and in the record of the
// reply, so both parts of the line have to be cleared of it.
TEST_F(FakeServiceTest, UserPasswordsStayOutOfTheLog)
{
    std::vector<std::string> lines;
    fake.service().setLogSink([&](fake::FakeService::LogKind, const std::string &line) { lines.push_back(line); });
    const Reply login = client->call(Operation::QueryDataRes, "RES_L000", "{\"MM\":\"demo456\",\"YHDH\":\"demo02\"}\n");
    ASSERT_EQ(rowsOf(login).size(), 1u) << "the reply's record carries the password";
    ASSERT_EQ(lines.size(), 1u);
    // Looks through the whole line, so one check covers the document and the reply.
    EXPECT_EQ(lines[0].find("demo456"), std::string::npos) << lines[0];
    Json::Value line;
    ASSERT_TRUE(fake::parseJsonObject(lines[0], line)) << lines[0];
    EXPECT_EQ(line["document"]["YHDH"].asString(), "demo02");
    EXPECT_NE(line["reply"].asString().find("李四"), std::string::npos) << "the rest of the reply is logged";
}

// The client's settings differ from the service's in the namespace alone, so the call arrives but
// names an operation the service does not know.
TEST_F(FakeServiceTest, RequestInAnotherNamespaceGetsAFaultAndIsStillLogged)
{
    std::string json = fake::testing::readFile(std::string(TRAFFIC_SOURCE_DIR) + "/settings/demo.json");
    const std::string ns = fake.settings().serviceNamespace();
    // Changes the settings text before it is loaded, replacing the first occurrence of the
    // namespace.
    json.replace(json.find(ns), ns.size(), "http://elsewhere.invalid/");
    Settings other;
    std::string error;
    ASSERT_TRUE(Settings::loadText(json, other, error)) << error;
    // Points the altered settings at the running service; otherwise the call would not reach it.
    other = other.withLoopbackPort(fake.service().port());

    const Reply reply = Client(other).call(Operation::QueryData, "D010", "{\"SFZMHM\":\"990102199001011234\"}\n");
    EXPECT_NE(reply.status, SOAP_OK);
    const auto calls = fake.service().calls();
    ASSERT_EQ(calls.size(), 1u);
    // Empty because no operation was recognised, while the action in the next check comes from the
    // HTTP header and is recorded all the same.
    EXPECT_EQ(calls[0].operation, "");
    EXPECT_EQ(calls[0].soapAction, "\"http://elsewhere.invalid/IqvrOutService/QueryData\"");
    // The reply text in the log starts with this prefix when SOAP processing failed, as opposed to
    // the "fault:" of an injected fault.
    EXPECT_EQ(calls[0].reply.rfind("soap error", 0), 0u) << calls[0].reply;
}

} // namespace
