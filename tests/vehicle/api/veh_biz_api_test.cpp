// The vehicle business calls against the in-process fake service: the documents and headers each
// operation sends, how an accepted answer reaches the parser, and the outcome of failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biz_api_fixture.h"
#include "fakeservice/fault.h"
#include "service/cl_info.h"
#include "service/net_sys_user_veh.h"
#include "service/user_info.h"
#include "service/vehicle_info_node.h"
#include "vehicle/api/veh_biz_api.h"

namespace {

using bizapi_test::kAbsent;
using Case = bizapi_test::RequestCase<VehBizAPI>;

// Adds nothing to the shared base. The name only groups these tests; fake() comes from the base.
class VehBizApiTest : public bizapi_test::BizApiTest
{ };

// The account's vehicle as the vehicle selection hands it on, with an engine number of the given
// length and contact data that differ from the account's.
VehicleInfoNode accountVehicle(const std::string &fdjh)
{
    // The authority 岵B is set apart from the 岵A passed to getSMSCode and the 岵C of boundVehicle,
    // so a header shows which source it was filled from. The two phone numbers differ for the same
    // reason: a reissue must send SJHM, 13900000005, as its LXDH, not the record's own LXDH.
    VehicleInfoNode record;
    record.HPHM = "A12345";
    record.HPZL = "02";
    record.FDJH = fdjh;
    record.SFZMHM = bizapi_test::kAccountId;
    record.SYR = "张三";
    record.SJHM = "13900000005";
    record.LXDH = "0851-55555555";
    record.ZSXXDZ = "澜阳市中城区登记路5号";
    record.FZJG = "岵B";
    return record;
}

// The vehicle for the queries, which send its HPHM and HPZL in the document and its FZJG, 岵C, in
// the header.
CL_Info boundVehicle()
{
    CL_Info vehicle;
    vehicle.YHDH = bizapi_test::kAccount;
    vehicle.HPHM = "A12345";
    vehicle.HPZL = "02";
    vehicle.FZJG = "岵C";
    return vehicle;
}

// The reissue document of type ywyy for a record whose engine number ends in tail.
std::string reissueDoc(
    const std::string &tail, const std::string &jfbj, const std::string &qhp, const std::string &ywyy)
{
    // The keys stand in alphabetical order and the text ends in a newline. LXDH and LXDZ hold the
    // record's SJHM and ZSXXDZ, and PZSQYY holds the "B" that the reissue cases pass as their
    // third argument. Only FDJH, JFBJ, QHP and YWYY vary between cases.
    return "{\"FDJH\":\"" + tail + "\",\"HPHM\":\"A12345\",\"HPZL\":\"02\",\"JFBJ\":\"" + jfbj
        + "\",\"LQDMC\":\"\",\"LXDH\":\"13900000005\",\"LXDZ\":\"澜阳市中城区登记路5号\",\"PZLQD\":\"\","
          "\"PZSQYY\":\"B\",\"QHP\":\""
        + qhp + "\",\"SFZMHM\":\"990102199001011234\",\"SJLY\":\"04\",\"YHDH\":\"demo01\",\"YWLX\":\"K\",\"YWYY\":\""
        + ywyy + "\",\"ZDBH\":\"10.1.2.3\"}\n";
}

TEST_F(VehBizApiTest, EachOperationSendsItsDocumentAndHeader)
{
    // Each helper returns a call to be run later on an api object. The captured pointers refer to
    // string literals, so they are still valid then.
    auto reissue = [](char type, const char *fdjh) {
        return [type, fdjh](VehBizAPI &api) { return api.reissuePlate(type, accountVehicle(fdjh), "B", "630915"); };
    };
    auto sms = [](const char *type) {
        return [type](VehBizAPI &api) { return api.getSMSCode("13900000001", type, "岵A"); };
    };
    const std::string smsDoc = "{\"SJHM\":\"13900000001\"}\n";
    // The contact change names its user: one who is not the holder's current user.
    NetSysUserVeh::UserInfo other = NetSysUserVeh::instance()->userInfo();
    // other is a copy, so these changes leave the holder's current user as it was. A document
    // built from the holder instead of the argument would show demo01 and fail.
    other.YHDH = "demo02";
    other.SFZMHM = "990202198505051236";
    auto contact = [other](const char *fdjh) {
        return [other, fdjh](VehBizAPI &api) {
            // The two mobiles are easily swapped: the record's 13900000005 must arrive as YSJHM
            // and the last argument, 13900000001, as SJHM. The empty argument arrives as LXDH,
            // although the record has a landline of its own.
            return api.changeOwnerContact(other, accountVehicle(fdjh), "澜垣省澜阳市东城区新路3号", "990103", "550002",
                "13900000005", "zs@example.com", "", "13900000001");
        };
    };
    auto contactDoc = [](const std::string &tail) {
        return "{\"DZYX\":\"zs@example.com\",\"FDJH\":\"" + tail
            + "\",\"HPHM\":\"A12345\",\"HPZL\":\"02\",\"LXDH\":\"\",\"SFZMHM\":\"990202198505051236\","
              "\"SJHM\":\"13900000001\",\"SJLY\":\"04\",\"YHDH\":\"demo02\",\"YSJHM\":\"13900000005\","
              "\"YZBM1\":\"550002\",\"ZDBH\":\"10.1.2.3\",\"ZZXXDZ\":\"澜垣省澜阳市东城区新路3号\","
              "\"ZZXZQH\":\"990103\"}\n";
    };
    auto flow = [](const char *code) {
        return [code](VehBizAPI &api) {
            // The query hands back a parser instead of a result, so success is read from two
            // places: the api's flag and the code the parser took from the answer.
            const VehFlowInfoParser parser = api.queryVehFlow(boundVehicle(), code);
            return api._success && parser.code == "0";
        };
    };
    // "ALL" is not sent as such: it becomes an empty YWYY, while a single type such as "D" goes
    // out unchanged. The page is fixed at number 1 with size 0.
    auto flowDoc = [](const std::string &ywyy) {
        return "{\"HPHM\":\"A12345\",\"HPZL\":\"02\",\"YWLX\":\"K\",\"YWYY\":\"" + ywyy
            + "\",\"pagenum\":\"1\",\"pagesize\":\"0\"}\n";
    };
    // The reissue header: the record's authority, the account's mobile and the code typed.
    auto reissueHeaderOf = [](const char *gnid) {
        return bizapi_test::HeaderMembers {"岵B", gnid, bizapi_test::kAccountMobile, "630915"};
    };
    // Engine numbers are cut to their last six characters: E1234567890 gives 567890, AB1234 is
    // exactly six and stays whole, and 1234 is shorter and must also pass whole. JFBJ is 2 for
    // type H and 0 for A and B, and QHP is 3 for plates alone. An SMS type other than A, B or H
    // still sends its request, but without the second header member.
    const std::vector<Case> cases = {
        {"plates", "V022", "WriteData", reissue('A', "E1234567890"), reissueDoc("567890", "0", "3", "A"),
            reissueHeaderOf("VEH_A")},
        {"vehicle licence", "V022", "WriteData", reissue('B', "E1234567890"), reissueDoc("567890", "0", "", "B"),
            reissueHeaderOf("VEH_B")},
        {"inspection mark", "V022", "WriteData", reissue('H', "E1234567890"), reissueDoc("567890", "2", "", "H"),
            reissueHeaderOf("VEH_H")},
        {"reissue with a six-character engine number", "V022", "WriteData", reissue('B', "AB1234"),
            reissueDoc("AB1234", "0", "", "B"), reissueHeaderOf("VEH_B")},
        {"reissue with a short engine number", "V022", "WriteData", reissue('B', "1234"),
            reissueDoc("1234", "0", "", "B"), reissueHeaderOf("VEH_B")},
        {"SMS code for plates", "S001", "WriteData", sms("A"), smsDoc, {"岵A", "VEH_A"}},
        {"SMS code for a vehicle licence", "S001", "WriteData", sms("B"), smsDoc, {"岵A", "VEH_B"}},
        {"SMS code for an inspection mark", "S001", "WriteData", sms("H"), smsDoc, {"岵A", "VEH_H"}},
        {"SMS code for an unknown type", "S001", "WriteData", sms("C"), smsDoc, {"岵A", kAbsent}},
        {"SMS code without a type", "S001", "WriteData", sms(""), smsDoc, {"岵A", kAbsent}},
        {"owner contact", "V031", "WriteData", contact("E1234567890"), contactDoc("567890"), {"岵B"}},
        {"owner contact with a six-character engine number", "V031", "WriteData", contact("AB1234"),
            contactDoc("AB1234"), {"岵B"}},
        {"progress of every type", "V020", "QueryData", flow("ALL"), flowDoc(""), {"岵C"}},
        {"progress of one type", "V020", "QueryData", flow("D"), flowDoc("D"), {"岵C"}},
        {"appointments of a vehicle", "T067", "QueryData",
            [](VehBizAPI &api) {
                // The answer must be accepted and still list nothing, so an empty list here means
                // no appointments, not a failed call; the failure test below covers the other
                // meaning.
                const Veh_YWYY_InfoParser parser = api.queryVehAppointments(boundVehicle());
                return api._success && parser.code == "0" && parser.vc_info.empty();
            },
            "{\"HPHM\":\"A12345\",\"HPZL\":\"02\"}\n", {"岵C"}},
        {"cancellation sends no address and source 04", "T064", "WriteData",
            [](VehBizAPI &api) {
                Veh_YWYY_InfoNode appointment;
                appointment.CZIP = "10.1.2.9";
                appointment.SJLY = "03";
                appointment.LX = "1";
                appointment.SFZMHM = bizapi_test::kAccountId;
                appointment.YWBLDD = "520101";
                appointment.YYCC = "01";
                appointment.YYRQ = "2025-04-08";
                appointment.HPHM = "A12345";
                return api.cancelAppointment(appointment, "岵C");
            },
            "{\"CZIP\":\"\",\"LX\":\"1\",\"SFZMHM\":\"990102199001011234\",\"SJLY\":\"04\",\"YWBLDD\":\"520101\","
            "\"YYCC\":\"01\",\"YYRQ\":\"2025-04-08\"}\n",
            {"岵C"}},
    };
    checkRequests(cases);
}

TEST_F(VehBizApiTest, AnAcceptedAnswerIsReadByTheReturnedParser)
{
    // The recorded reply holds two appointments, which is the count given as the last argument.
    checkRecordedAnswerIsRead<Veh_YWYY_InfoParser, VehBizAPI>(
        "T067", "every-member-of-two-appointments",
        [](VehBizAPI &api) { return api.queryVehAppointments(boundVehicle()); }, 2);
}

TEST_F(VehBizApiTest, AFailedAppointmentQueryGivesAnEmptyParser)
{
    struct FailureCase
    {
        // Appended to each expectation, since both cases run through the same lines.
        const char *name;
        // True scripts an answer with Code 1; false drops the connection, so that no answer
        // arrives at all.
        bool refuse;
        // A refusal passes on the service's own Message, while a dropped connection has a fixed
        // text. Because the two differ, a failure left over from the other case would be noticed.
        std::string error;
    };
    const std::vector<FailureCase> cases = {
        {"refusal", true, "车辆信息不存在"},
        {"dropped connection", false, "网络或者服务器错误"},
    };
    for (const FailureCase &c : cases) {
        if (c.refuse)
            fake().scriptReply("T067", R"({"Code":"1","Message":"车辆信息不存在"})");
        else
            fake().injectFault("T067", fake::Fault::dropConnection());
        // A new object for each case, so neither _success nor error can be carried over from the
        // previous one. The failure is armed before the call that meets it.
        VehBizAPI api;
        const Veh_YWYY_InfoParser parser = api.queryVehAppointments(boundVehicle());
        EXPECT_FALSE(api._success) << c.name;
        EXPECT_EQ(api.error, c.error) << c.name;
        // A refusal does carry Code 1, but the returned parser must not show it: callers get an
        // empty code, a zero total and no records, and must look to the api for the reason.
        EXPECT_EQ(parser.code, "") << c.name;
        EXPECT_EQ(parser.total, 0) << c.name;
        EXPECT_TRUE(parser.vc_info.empty()) << c.name;
    }
}

} // namespace
