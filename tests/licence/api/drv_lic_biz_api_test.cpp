// The licence business calls against the in-process fake service: the documents and headers
// each operation sends, how an accepted answer reaches the parser, and the outcome of refusals
// and transport failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biz_api_fixture.h"
#include "fakeservice/fault.h"
#include "licence/api/drv_lic_biz_api.h"
#include "service/vehicle_info_node.h"

namespace {

using bizapi_test::HeaderMembers;
using bizapi_test::kAbsent;
using Case = bizapi_test::RequestCase<DrvLicBiz_API>;

// The derived type gives these tests a suite name of their own, while login, device address and
// request runner come from the base.
class DrvLicBizApiTest : public bizapi_test::BizApiTest
{ };

// A full vehicle record whose owner is not the account, with an authority of its own.
VehicleInfoNode ownersVehicle()
{
    VehicleInfoNode record;
    record.HPHM = "B67890";
    record.HPZL = "01";
    // Differs from kAccountId, so a booking that took the account's identity number instead of the
    // owner's would fail the document comparison.
    record.SFZMHM = "990202198505051236";
    record.SYR = "李四";
    record.SJHM = "13900000002";
    // Kept different from SJHM because the expected booking document carries the mobile number and
    // has no key for this one.
    record.LXDH = "0851-66660000";
    // appointVehicleBiz is given no separate authority, so the 岵B expected in the header's Fzjg
    // has to come from this field.
    record.FZJG = "岵B";
    return record;
}

// Goes through a table in which every case pairs a call with the exact document and header members
// it must produce. Documents are compared byte for byte, so key order, empty members and the
// closing newline all count. A new request key therefore has to be added to the expected text at
// its sorted place.
TEST_F(DrvLicBizApiTest, EachOperationSendsItsDocumentAndHeader)
{
    const std::string id = bizapi_test::kAccountId;
    // Shared by all the SMS cases, because the reason never enters the document. It shows in the
    // header's Gnid instead: "A", "F" and "G" give DRV_A, DRV_F and DRV_G, while "" and "B" must
    // give no Gnid at all.
    const std::string smsDoc = "{\"SJHM\":\"13900000001\"}\n";
    auto sms = [](const char *reason) {
        return [reason](DrvLicBiz_API &api) { return api.getSMSCode("13900000001", reason, "岵A"); };
    };
    // The outer lambda fixes the reason and returns the callable the table stores. id is captured
    // by value, so the stored callable holds its own copy.
    auto reissue = [id](const char *reason) {
        return [id, reason](DrvLicBiz_API &api) {
            return api.applyLicenceReissue(
                id, reason, "澜阳市中城区示例路1号", "0851-12345678", "13900000001", "482193", "岵A");
        };
    };
    auto reissueDoc = [id](const std::string &reason) {
        return "{\"JFBJ\":\"0\",\"LQDMC\":\"\",\"LXDH\":\"0851-12345678\",\"LXDZ\":\"澜阳市中城区示例路1号\","
               "\"PZLQD\":\"\",\"SFZMHM\":\""
            + id + "\",\"SJLY\":\"04\",\"YWLX\":\"C\",\"YWYY\":\"" + reason + "\",\"ZDBH\":\"10.1.2.3\"}\n";
    };
    // The authority goes to both the document and the header. An empty one must still be sent as
    // an empty member, which is why that case expects "" for Fzjg and not kAbsent.
    auto places = [](const char *authority) {
        return [authority](DrvLicBiz_API &api) {
            const DrvLic_BLDDParser parser = api.queryBizPlaces(authority);
            return api._success && parser.code == "0" && parser.vc_info.empty();
        };
    };
    // Header members left out of a row keep the default kAbsent, so {"岵A"} also demands that Gnid,
    // Sjhm and VerificationCode are not sent. The reissue rows fill all four, since that call
    // passes on the mobile number and the SMS code.
    const std::vector<Case> cases = {
        {"appointments of a licence", "T066", "QueryData",
            [id](DrvLicBiz_API &api) {
                const BizAppointInfoParser parser = api.queryAppointments(id, "2", "岵A");
                // _success covers the call and code "0" the parsed reply; the empty list matches
                // the scripted answer, which has no rows.
                return api._success && parser.code == "0" && parser.vc_info.empty();
            },
            "{\"LX\":\"2\",\"SFZMHM\":\"" + id + "\"}\n", {"岵A"}},
        {"cancellation sends the address and source it is given", "T064", "WriteData",
            [id](DrvLicBiz_API &api) {
                return api.cancelAppointment("2", id, "520101", "2025-04-02", "01", "192.168.7.7", "03", "岵A");
            },
            "{\"CZIP\":\"192.168.7.7\",\"LX\":\"2\",\"SFZMHM\":\"" + id
                + "\",\"SJLY\":\"03\",\"YWBLDD\":\"520101\",\"YYCC\":\"01\",\"YYRQ\":\"2025-04-02\"}\n",
            {"岵A"}},
        {"SMS code for a renewal", "S001", "WriteData", sms("A"), smsDoc, {"岵A", "DRV_A"}},
        {"SMS code after loss", "S001", "WriteData", sms("F"), smsDoc, {"岵A", "DRV_F"}},
        {"SMS code after damage", "S001", "WriteData", sms("G"), smsDoc, {"岵A", "DRV_G"}},
        {"SMS code without a reason", "S001", "WriteData", sms(""), smsDoc, {"岵A", kAbsent}},
        {"SMS code for an unknown reason", "S001", "WriteData", sms("B"), smsDoc, {"岵A", kAbsent}},
        {"reissue after loss", "D022", "WriteData", reissue("F"), reissueDoc("F"),
            {"岵A", "DRV_F", "13900000001", "482193"}},
        {"renewal", "D022", "WriteData", reissue("A"), reissueDoc("A"), {"岵A", "DRV_A", "13900000001", "482193"}},
        {"application of an unknown reason", "D022", "WriteData", reissue("X"), reissueDoc("X"),
            {"岵A", kAbsent, "13900000001", "482193"}},
        {"places of an authority", "T070", "QueryData", places("岵B"), "{\"FZJG\":\"岵B\"}\n", {"岵B"}},
        {"places of an empty authority", "T070", "QueryData", places(""), "{\"FZJG\":\"\"}\n", {""}},
        {"time slots of a place", "T065", "QueryData",
            [](DrvLicBiz_API &api) {
                const DrvLic_YYCCParser parser = api.queryBizSessions("520101", "2", "岵A");
                return api._success && parser.code == "0";
            },
            "{\"FZJG\":\"岵A\",\"YWBLDD\":\"520101\",\"YWLX\":\"2\"}\n", {"岵A"}},
        {"licence booking", "T061", "WriteData",
            [id](DrvLicBiz_API &api) {
                // HPHM and HPZL have no argument here, yet the document must carry them as empty
                // strings rather than leave them out.
                return api.appointDriverBiz(
                    "岵A", "demo01", "", "520101", "2025-04-02", "02", "2", id, "张三", "13900000001");
            },
            "{\"CZIP\":\"10.1.2.3\",\"HPHM\":\"\",\"HPZL\":\"\",\"LX\":\"2\",\"SFZMHM\":\"" + id
                + "\",\"SJHM\":\"13900000001\",\"SJLY\":\"04\",\"XM\":\"张三\",\"YHDH\":\"demo01\","
                  "\"YWBLDD\":\"520101\",\"YWLX\":\"\",\"YYCC\":\"02\",\"YYRQ\":\"2025-04-02\"}\n",
            {"岵A"}},
        {"vehicle booking in the owner's name with the record's authority", "T061", "WriteData",
            [](DrvLicBiz_API &api) {
                // YHDH stays the account, demo01, while SFZMHM, SJHM and XM come from the vehicle
                // record.
                return api.appointVehicleBiz(ownersVehicle(), "demo01", "", "520201", "2025-04-03", "01", "1");
            },
            "{\"CZIP\":\"10.1.2.3\",\"HPHM\":\"B67890\",\"HPZL\":\"01\",\"LX\":\"1\","
            "\"SFZMHM\":\"990202198505051236\",\"SJHM\":\"13900000002\",\"SJLY\":\"04\",\"XM\":\"李四\","
            "\"YHDH\":\"demo01\",\"YWBLDD\":\"520201\",\"YWLX\":\"\",\"YYCC\":\"01\",\"YYRQ\":\"2025-04-03\"}\n",
            {"岵B"}},
        {"contact change", "D031", "WriteData",
            [id](DrvLicBiz_API &api) {
                // Both mobile numbers are plain strings, so swapping them would compile. The
                // differing last digits catch it: 13900000009 must arrive as SJHM and 13900000001
                // as YSJHM.
                return api.changeContactInfo("岵A", "10.9.9.9", "demo01", id, "澜垣省澜阳市中城区示例路2号", "550001",
                    "13900000009", "13900000001", "0851-7654321", "zs@example.com");
            },
            "{\"DZYX\":\"zs@example.com\",\"LXDH\":\"0851-7654321\",\"LXZS\":\"澜垣省澜阳市中城区示例路2号\","
            "\"SFZMHM\":\""
                + id
                + "\",\"SJHM\":\"13900000009\",\"SJLY\":\"04\",\"YHDH\":\"demo01\",\"YSJHM\":\"13900000001\","
                  "\"YZBM\":\"550001\",\"ZDBH\":\"10.9.9.9\"}\n",
            {"岵A"}},
        {"progress query writes capitals before the paging keys", "D020", "QueryData",
            [id](DrvLicBiz_API &api) {
                // No paging is passed, yet pagenum and pagesize are sent as the string "0". They
                // come last because keys are sorted by byte value, where capitals precede small
                // letters.
                const DrvFlowInfoParser parser = api.queryDrvFlow("岵A", id, "C", "F");
                return api._success && parser.code == "0";
            },
            "{\"SFZMHM\":\"" + id + "\",\"YWLX\":\"C\",\"YWYY\":\"F\",\"pagenum\":\"0\",\"pagesize\":\"0\"}\n",
            {"岵A"}},
    };
    checkRequests(cases);
}

TEST_F(DrvLicBizApiTest, AnAcceptedAnswerIsReadByTheReturnedParser)
{
    // The closing 2 is the number of rows the recording must give. Without it, two parsers that
    // both read nothing would still agree.
    checkRecordedAnswerIsRead<BizAppointInfoParser, DrvLicBiz_API>(
        "T066", "every-member-of-two-appointments",
        [](DrvLicBiz_API &api) { return api.queryAppointments(bizapi_test::kAccountId, "2", "岵A"); }, 2);
}

// Makes one query and one write fail in two ways, by refusal and by a dropped connection. A
// refusal must hand on the service's own message; a lost connection gives a query and a write
// different texts, so the expected error is stated per case.
TEST_F(DrvLicBizApiTest, FailedCallsGiveAnEmptyParserOrFalseWithTheCallLayersError)
{
    struct Outcome
    {
        // For a query this is the API's success flag, for a write the returned bool, so the write
        // cases check both against each other's outcome.
        bool accepted;
        std::string code; // the returned parser's code ("" for a write)
        std::size_t rows;
    };
    struct FailureCase
    {
        const char *name;
        const char *jkid;
        bool refuse; // a refusal by the service, else a dropped connection
        std::function<Outcome(DrvLicBiz_API &)> call;
        std::string error;
    };
    auto sessions = [](DrvLicBiz_API &api) {
        const DrvLic_YYCCParser parser = api.queryBizSessions("520101", "2", "岵A");
        return Outcome {api._success, parser.code, parser.vc_info.size()};
    };
    auto reissue = [](DrvLicBiz_API &api) {
        // A write has no parser; "" and 0 are filled in so that the code and row checks below hold
        // for it as well.
        return Outcome {
            api.applyLicenceReissue(bizapi_test::kAccountId, "F", "", "", "13900000001", "000000", "岵A"), "", 0};
    };
    const std::vector<FailureCase> cases = {
        {"refused time slots", "T065", true, sessions, "该地点暂停预约"},
        {"time slots without a connection", "T065", false, sessions, "网络或者服务器错误"},
        {"refused application", "D022", true, reissue, "该地点暂停预约"},
        {"application without a connection", "D022", false, reissue, "网络异常错误"},
    };
    for (const FailureCase &c : cases) {
        if (c.refuse)
            fake().scriptReply(c.jkid, R"({"Code":"1","Message":"该地点暂停预约"})");
        else
            fake().injectFault(c.jkid, fake::Fault::dropConnection());
        // A new object per case, so that an error or flag left by the previous call cannot satisfy
        // the checks.
        DrvLicBiz_API api;
        const Outcome outcome = c.call(api);
        EXPECT_FALSE(outcome.accepted) << c.name;
        EXPECT_FALSE(api._success) << c.name;
        EXPECT_EQ(api.error, c.error) << c.name;
        // The scripted refusal carries Code "1", and even that must not show in the returned
        // parser.
        EXPECT_EQ(outcome.code, "") << c.name;
        EXPECT_EQ(outcome.rows, 0u) << c.name;
    }
}

} // namespace
