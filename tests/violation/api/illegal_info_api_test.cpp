// The violation queries and the online processing, end to end against the in-process fake
// service: the documents and headers it received, the pages of the demo world, and every failure
// the API object reports.
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "fakeservice/fault.h"
#include "fakeservice/testing/api_test.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/testing/running_fake.h"
#include "fakeservice/world.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/net_sys_user_veh.h"
#include "service/user_info.h"
#include "violation/api/illegal_info_api.h"

namespace {

// Runs IllegalInfo_API against a fake service and checks both ends of a call: what the caller gets
// back, with _success and error left on the API object, and the interface, header and document the
// service recorded. Queries go to X011 by licence or X020 by plate and fill a parser. Processing
// reads the licence through D010 first and goes on to X021 only when the typed archive number
// matches that record. Failures are staged before the call, by a scripted reply or a dropped
// connection for one interface. Tests that write, or must not write, also look into the fake's
// world afterwards.
const std::string kZhangSanId = "990102199001011234";
const std::string kZhangSanArchive = "990100123456";
// Reported for each way the archive check can fail, even when D010 gave no answer at all.
const char *const kMismatch = "输入的档案编号与数据库中的不一致";

class IllegalInfoApiTest : public fake::testing::ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // A fatal assertion inside the base SetUp returns from that function only, so the failure
        // has to be checked here before going on.
        if (HasFatalFailure())
            return;
        // The address text sent as CZIP comes from a fixed host database.
        useFixedHostAddress();
        logIn("demo01");
    }

    // The bound licence of 张三 as the licence pick list holds it.
    static JZ_Info zhangSanLicence()
    {
        JZ_Info licence;
        licence.YHDH = "demo01";
        licence.SFZMHM = kZhangSanId;
        // A matching DABH here is not enough: the check needs the record D010 returns, and fails
        // when that call fails.
        licence.DABH = kZhangSanArchive;
        licence.XM = "张三";
        // Becomes the Fzjg header of the D010 call, whatever authority is passed for the violation
        // itself.
        licence.FZJG = "岵A";
        return licence;
    }

    // Keeps the order of the rows, so one comparison covers count, content and order.
    static std::vector<std::string> serials(const IllegalInfoParser &parser)
    {
        std::vector<std::string> xh;
        for (const IllegalInfoNode &node : parser.vc_info)
            xh.push_back(node.XH);
        return xh;
    }
};

// Twelve violations at ten a page give pages of 10, 2 and 0 rows.
TEST_F(IllegalInfoApiTest, LicenceQueryReadsPagesOfTen)
{
    IllegalInfo_API api;
    // 岵B differs from the licence's own 岵A, so the header check below passes only if this argument
    // is what goes out.
    const IllegalInfoParser first = api.queryByLicence(1, "岵B", kZhangSanId);
    EXPECT_TRUE(api._success);
    EXPECT_EQ(api.error, "");
    EXPECT_EQ(first.getTotal(), 12) << "total counts every violation of the licence";
    ASSERT_EQ(first.vc_info.size(), 10u);
    EXPECT_EQ(first.vc_info[0].XH, "W0001") << "newest first";
    EXPECT_EQ(first.vc_info[0].C_WFXW, "违反禁止标线指示");
    EXPECT_EQ(first.vc_info[0].FKJE, "200");
    // An empty CLSJ marks a violation not yet processed; processing fills it.
    EXPECT_EQ(first.vc_info[0].CLSJ, "");
    EXPECT_EQ(first.vc_info[1].CLSJ, "2025-02-25 10:00:00");

    const IllegalInfoParser second = api.queryByLicence(2, "岵B", kZhangSanId);
    EXPECT_EQ(serials(second), (std::vector<std::string> {"W0011", "W0012"}));
    EXPECT_EQ(second.getTotal(), 12);

    // An empty page past the end is a success, unlike the answer with total 0 in the plate query
    // below.
    const IllegalInfoParser third = api.queryByLicence(3, "岵B", kZhangSanId);
    EXPECT_TRUE(api._success) << "an accepted page past the end reads no row";
    EXPECT_TRUE(third.vc_info.empty());

    const std::vector<fake::CallRecord> log = calls();
    // The fixture's login is not in this log, so log[0] is the first query.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].operation, "QueryData");
    EXPECT_EQ(log[0].jkid, "X011");
    EXPECT_EQ(log[0].xtlb, "04");
    EXPECT_EQ(fake::testing::headerMember(log[0], "Fzjg"), "岵B");
    // Compared byte for byte: numbers travel as strings, keys are sorted and a newline ends the
    // text. The blank v_jkbj leaves paid and unpaid violations in, where the plate query sends
    // "0".
    EXPECT_EQ(log[0].document,
        "{\"pagenum\":\"1\",\"pagesize\":\"10\",\"v_clbj\":\"\",\"v_jkbj\":\"\",\"v_jszh\":\"" + kZhangSanId + "\"}\n");
    EXPECT_EQ(log[2].document,
        "{\"pagenum\":\"3\",\"pagesize\":\"10\",\"v_clbj\":\"\",\"v_jkbj\":\"\",\"v_jszh\":\"" + kZhangSanId + "\"}\n");
}

TEST_F(IllegalInfoApiTest, PlateQueryAsksForUnpaidViolationsOnly)
{
    IllegalInfo_API api;
    const IllegalInfoParser parser = api.queryByPlate(1, "岵A", "A12345", "02");
    EXPECT_TRUE(api._success);
    // W0013 comes before W0001, so the rows keep the service's order and are not sorted by serial.
    EXPECT_EQ(
        serials(parser), (std::vector<std::string> {"W0013", "W0001", "W0002", "W0005", "W0007", "W0010", "W0012"}));
    EXPECT_EQ(parser.getTotal(), 7);
    for (const IllegalInfoNode &node : parser.vc_info)
        EXPECT_EQ(node.JKBJ, "0") << node.XH;

    const fake::CallRecord call = calls().at(0);
    EXPECT_EQ(call.jkid, "X020");
    EXPECT_EQ(call.operation, "QueryData");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");
    EXPECT_EQ(call.document,
        "{\"pagenum\":\"1\",\"pagesize\":\"10\",\"v_clbj\":\"\",\"v_hphm\":\"A12345\","
        "\"v_hpzl\":\"02\",\"v_jkbj\":\"0\"}\n");

    // A vehicle without violations: the service accepts with total 0, which reads as a failure.
    const IllegalInfoParser none = api.queryByPlate(1, "岵A", "A00000", "02");
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "JSON解析失败");
    // The code still says accepted although the call failed, so callers must go by _success and
    // not by the parser's code.
    EXPECT_EQ(none.code, "0");
    EXPECT_EQ(none.getTotal(), 0);
    EXPECT_TRUE(none.vc_info.empty());
}

// One staged answer and what both queries must make of it. When drop is set, reply is not used.
struct QueryFailure
{
    const char *name;
    std::string reply; // scripted answer, or "" for the fault below
    bool drop;
    std::string error;
    // Stays empty on a refusal as well: the service's "3" does not reach the returned parser.
    std::string code; // of the returned parser
    // Nonzero only where the total was read before a bad row spoiled the page.
    int total;        // of the returned parser
};

TEST_F(IllegalInfoApiTest, QueryFailuresLeaveTheParserEmpty)
{
    // A refusal reports the service's message, or the whole reply text when there is none. An
    // accepted page that cannot be read reports the parse error instead.
    const std::vector<QueryFailure> cases = {
        {"transport failure", "", true, "网络或者服务器错误", "", 0},
        {"refusal", "{\"Code\":\"3\",\"Message\":\"驾驶证号码有误\"}", false, "驾驶证号码有误", "", 0},
        {"refusal without a message", "{\"Code\":\"3\"}", false, "{\"Code\":\"3\"}", "", 0},
        // Recorded pages of the violation queries (both answer alike).
        {"accepted without violations", fake::testing::replyFixture("X011", "total-0-with-no-rows"), false,
            "JSON解析失败", "0", 0},
        {"accepted, message not JSON", fake::testing::replyFixture("X011", "a-message-that-is-not-json"), false,
            "JSON解析失败", "0", 0},
        {"accepted, a numeric row member", fake::testing::replyFixture("X011", "a-row-member-that-is-a-number"), false,
            "JSON解析失败", "0", 2},
    };
    for (const QueryFailure &c : cases) {
        // Both queries share one set of expectations, so a change to the error handling of either
        // must keep them alike.
        for (const bool byPlate : {false, true}) {
            const char *jkid = byPlate ? "X020" : "X011";
            if (c.drop)
                m_fake.service().injectFault(jkid, fake::Fault::dropConnection());
            else
                m_fake.service().scriptReply(jkid, c.reply);
            // A new object for each run, so no error or flag is left over from the run before.
            IllegalInfo_API api;
            const IllegalInfoParser parser
                = byPlate ? api.queryByPlate(1, "岵A", "A12345", "02") : api.queryByLicence(1, "岵A", kZhangSanId);
            EXPECT_FALSE(api._success) << c.name << ' ' << jkid;
            EXPECT_EQ(api.error, c.error) << c.name << ' ' << jkid;
            EXPECT_TRUE(parser.vc_info.empty()) << c.name << ' ' << jkid;
            EXPECT_EQ(parser.code, c.code) << c.name << ' ' << jkid;
            EXPECT_EQ(parser.getTotal(), c.total) << c.name << ' ' << jkid;
        }
    }
}

// The caller passes the licence, the typed archive number, the serial and the violation's
// authority; the remaining members of the X021 document are filled in by the API.
TEST_F(IllegalInfoApiTest, ProcessingSendsTheLicenceRecordAndReturnsTheDecisionNumber)
{
    IllegalInfo_API api;
    const std::string decision = api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0001", "岵C");
    EXPECT_TRUE(api._success) << api.error;
    EXPECT_EQ(api.error, "");
    EXPECT_EQ(decision, "990100000501");

    // The order matters: the record read by D010 supplies the address and mobile number that X021
    // sends.
    EXPECT_EQ(interfacesCalled(), (std::vector<std::string> {"D010", "X021"}));
    const std::vector<fake::CallRecord> log = calls();
    EXPECT_EQ(fake::testing::headerMember(log[0], "Fzjg"), "岵A") << "the licence is read with its own authority";
    EXPECT_EQ(log[0].document, "{\"SFZMHM\":\"" + kZhangSanId + "\"}\n");
    EXPECT_EQ(log[1].operation, "WriteData");
    // The write carries the authority given as the last argument, while the FZJG inside the
    // document remains the licence's 岵A.
    EXPECT_EQ(fake::testing::headerMember(log[1], "Fzjg"), "岵C");
    // The record's contact address goes out twice and its mobile number as DH.
    EXPECT_EQ(log[1].document,
        "{\"CZIP\":\"10.1.2.3\",\"DABH\":\"990100123456\",\"DH\":\"13900000001\","
        "\"DSR\":\"张三\",\"FZJG\":\"岵A\",\"JSZH\":\"990102199001011234\","
        "\"LXFS\":\"澜垣省澜阳市中城区示例路1号\",\"SJLY\":\"04\",\"XH\":\"W0001\","
        "\"YHDH\":\"demo01\",\"ZJCX\":\"C1\",\"ZSXXDZ\":\"澜垣省澜阳市中城区示例路1号\","
        "\"ZSXZQH\":\"990102\"}\n");

    // The service now holds the violation as processed under that decision.
    const IllegalInfoParser page = api.queryByLicence(1, "岵A", kZhangSanId);
    ASSERT_FALSE(page.vc_info.empty());
    EXPECT_EQ(page.vc_info[0].XH, "W0001");
    EXPECT_EQ(page.vc_info[0].JDSBH, decision);
    EXPECT_NE(page.vc_info[0].CLSJ, "");

    // Processing it again is refused by the service.
    EXPECT_EQ(api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0001", "岵A"), "");
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "该违法已处理");
}

TEST_F(IllegalInfoApiTest, CameraViolationIsProcessedForTheChosenLicence)
{
    IllegalInfo_API api;
    const std::string decision = api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0013", "岵A");
    EXPECT_TRUE(api._success) << api.error;
    EXPECT_FALSE(decision.empty());
    // Joining both columns with a slash lets one comparison prove that the violation now belongs
    // to this licence and carries the returned decision number.
    EXPECT_EQ(
        world().value("SELECT JSZH || '/' || JDSBH FROM violations WHERE XH = 'W0013'"), kZhangSanId + "/" + decision);
}

// One typed archive number with the D010 answer it is checked against. The drop takes precedence
// over a scripted reply.
struct ArchiveCase
{
    const char *name;
    std::string typed;
    std::string d010Reply; // scripted D010 answer; "" for the world's record
    bool dropD010;
};

// The comparison is exact: no trimming and no folding of case, and an empty entry never matches.
TEST_F(IllegalInfoApiTest, ArchiveNumberMustMatchTheRecordBeforeAnythingIsWritten)
{
    // Message is itself JSON text inside a JSON string, hence the doubled escaping.
    const std::string letters
        = "{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1,\\\"rows\\\":[{\\\"DABH\\\":\\\"ab1234\\\"}]}\"}";
    // Typed and recorded numbers are both empty here. Plain equality would let the pair through,
    // so emptiness has to be refused separately.
    const std::string emptyArchive
        = "{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1,\\\"rows\\\":[{\\\"DABH\\\":\\\"\\\"}]}\"}";
    const std::vector<ArchiveCase> cases = {
        {"another number", "990100123457", "", false},
        {"a trailing blank", kZhangSanArchive + " ", "", false},
        {"a leading blank", " " + kZhangSanArchive, "", false},
        {"letter case", "AB1234", letters, false},
        {"nothing typed", "", "", false},
        {"licence query failed in transport", kZhangSanArchive, "", true},
        {"licence query failed, nothing typed", "", "", true},
        {"licence query refused", kZhangSanArchive, "{\"Code\":\"1\",\"Message\":\"无此驾驶证\"}", false},
        {"record without archive number, nothing typed", "", emptyArchive, false},
    };
    for (const ArchiveCase &c : cases) {
        // The service outlives the loop's cases. Without clearing, the second case would find two
        // D010 calls in the log and fail.
        m_fake.service().clearCalls();
        if (c.dropD010)
            m_fake.service().injectFault("D010", fake::Fault::dropConnection());
        else if (!c.d010Reply.empty())
            m_fake.service().scriptReply("D010", c.d010Reply);
        IllegalInfo_API api;
        EXPECT_EQ(api.processViolation(zhangSanLicence(), c.typed, "W0001", "岵A"), "") << c.name;
        EXPECT_FALSE(api._success) << c.name;
        EXPECT_EQ(api.error, kMismatch) << c.name;
        // D010 alone in the log proves that X021 was not even tried.
        EXPECT_EQ(interfacesCalled(), std::vector<std::string> {"D010"}) << c.name;
    }
    EXPECT_EQ(world().value("SELECT CLSJ FROM violations WHERE XH = 'W0001'"), "");
}

// In these blocks the archive number matches, so the outcome depends on X021 alone.
TEST_F(IllegalInfoApiTest, ProcessingAnswersOfTheService)
{
    {
        // The fault is used up by one call; the next block already gets the service's own answer.
        m_fake.service().injectFault("X021", fake::Fault::dropConnection());
        IllegalInfo_API api;
        EXPECT_EQ(api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0001", "岵A"), "");
        EXPECT_FALSE(api._success);
        // The text differs from the one the queries give for a lost connection.
        EXPECT_EQ(api.error, "网络异常错误");
    }
    {
        // The violation belongs to another driver's licence.
        IllegalInfo_API api;
        EXPECT_EQ(api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0018", "岵A"), "");
        EXPECT_FALSE(api._success);
        EXPECT_EQ(api.error, "该违法记录不属于此驾驶证");
    }
    {
        m_fake.service().scriptReply("X021", "{\"Code\":\"0\"}");
        IllegalInfo_API api;
        // An empty return is not proof of failure: here it comes with _success true, so callers
        // must test the flag.
        EXPECT_EQ(api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0001", "岵A"), "");
        EXPECT_TRUE(api._success) << "accepted without a message";
    }
    {
        m_fake.service().scriptReply("X021", "{\"Code\":\"0\",\"Message\":\"  JD-0042 \"}");
        IllegalInfo_API api;
        EXPECT_EQ(api.processViolation(zhangSanLicence(), kZhangSanArchive, "W0001", "岵A"), "  JD-0042 ")
            << "the message exactly as sent";
    }
    // The scripted acceptances bypass the world, so W0001 is still unprocessed after all four
    // blocks.
    EXPECT_EQ(world().value("SELECT CLSJ FROM violations WHERE XH = 'W0001'"), "");
}

// Queries the fake service refuses: a missing key would match other people's violations.
TEST_F(IllegalInfoApiTest, ServiceRefusesIncompleteQueries)
{
    IllegalInfo_API api;
    api.queryByLicence(1, "岵A", "");
    EXPECT_EQ(api.error, "查询条件错误");
    api.queryByPlate(1, "岵A", "", "02");
    EXPECT_EQ(api.error, "查询条件错误");
    // Pages count from 1.
    api.queryByLicence(0, "岵A", kZhangSanId);
    EXPECT_EQ(api.error, "分页参数错误");
    EXPECT_FALSE(api._success);
}

} // namespace
