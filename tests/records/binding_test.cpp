// Full records, binding and unbinding, and the bound lists, end to end against the in-process
// fake service: what it logged (documents, header members) and each refusal of the API classes.
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "fakeservice/testing/api_test.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/testing/running_fake.h"
#include "fakeservice/world.h"
#include "service/clcx_api.h"
#include "service/code_table_db.h"
#include "service/driver_license_api.h"
#include "service/json_read.h"
#include "service/jzcx_api.h"
#include "service/user_info.h"
#include "service/vehicle_info_api.h"

namespace {

// Scripted vehicle rows carry this as the owner's number, so it must equal the identity number of
// the demo01 account for a binding to go through.
const std::string kZhangSanId = "990102199001011234";
const std::string kLiSiId = "990202198505051236";

// Starts each test with a running fake service, an open code table and demo01 logged in without a
// bound licence. Logging in leaves nothing in the call log, so calls() and interfacesCalled() show
// just what the test itself sent.
class BindingTest : public fake::testing::ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the service is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(CodeTableDB::instance()->open(RECORDS_CODE_DB));
        // The demo world binds 张三's licence to demo01; these tests bind it afresh.
        m_fake.service().world().execute("DELETE FROM drv_bindings WHERE YHDH = 'demo01'");
        logIn("demo01");
    }

    void TearDown() override
    {
        // The code table is a shared instance that outlives the test, so it is closed here for the
        // next SetUp to open again. The base class, set up first, is torn down last.
        CodeTableDB::instance()->close();
        ApiTest::TearDown();
    }
};

using Ids = std::vector<std::string>;

// ---- D010 and the licence binding ------------------------------------------------------------

TEST_F(BindingTest, QueryLicenseReadsTheRecordWithoutAResultCheck)
{
    // One API object serves several calls in a row, which also shows that _success and error are
    // set anew by each call and not left over from the one before.
    DriverLicense_API api;
    const JZXX_Info record = api.queryLicense(kZhangSanId, "岵A");
    EXPECT_TRUE(api._success);
    EXPECT_EQ(api.error, "");
    EXPECT_EQ(record.Code, "0");
    EXPECT_EQ(record.DABH, "990100123456");
    EXPECT_EQ(record.XM, "张三");
    EXPECT_EQ(record.FZJG, "岵A");
    // This check is fatal because front() on an empty log would be undefined.
    ASSERT_EQ(calls().size(), 1u);
    const fake::CallRecord call = calls().front();
    EXPECT_EQ(call.operation, "QueryData");
    EXPECT_EQ(call.xtlb, "04");
    // The document is compared byte for byte, including the line feed at its end.
    EXPECT_EQ(call.document, "{\"SFZMHM\":\"" + kZhangSanId + "\"}\n");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(call, "LoginUser"), "demo01");

    // No such licence: only Code, and the flag stays true.
    const JZXX_Info none = api.queryLicense("000000000000000000", "岵A");
    EXPECT_EQ(none.Code, "0");
    // Comparing with a record that holds nothing but Code proves that no field of the first answer
    // has leaked into the second.
    JZXX_Info onlyCode;
    onlyCode.Code = "0";
    EXPECT_EQ(none, onlyCode);
    EXPECT_TRUE(api._success);

    // A transport failure gives back a default record and a false flag, while an accepted answer
    // without rows still sets Code and leaves the flag true.
    m_fake.service().injectFault("D010", fake::Fault::http500());
    EXPECT_EQ(api.queryLicense(kZhangSanId, "岵A"), JZXX_Info());
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "网络异常错误");
}

TEST_F(BindingTest, BindLicenseSendsTheRecordsValuesWithItsAuthority)
{
    DriverLicense_API api;
    // Binding takes two steps: D010 fetches the record, then RES_T021 sends the binding built from
    // it.
    ASSERT_TRUE(api.bindLicense(kZhangSanId, "990100123456")) << api.error;
    EXPECT_TRUE(api._success);
    EXPECT_EQ(api.error, "");
    ASSERT_EQ(interfacesCalled(), (Ids {"D010", "RES_T021"}));
    const fake::CallRecord d010 = calls()[0];
    const fake::CallRecord bind = calls()[1];
    // The authority found from the archive number's first four characters.
    EXPECT_EQ(fake::testing::headerMember(d010, "Fzjg"), "岵A");
    EXPECT_EQ(bind.operation, "WriteData_Res");
    EXPECT_EQ(fake::testing::headerMember(bind, "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(bind, "LoginUser"), "demo01");
    // The caller gave two numbers; XM and FZJG, for example, come from the D010 record, and YHDH
    // from the logged-in account. The members are in alphabetical order because a jsoncpp object
    // keeps its keys sorted, so a new member changes this text at its sorted place.
    EXPECT_EQ(bind.document,
        "{\"BZ\":\"\",\"DABH\":\"990100123456\",\"FZJG\":\"岵A\",\"SFZMHM\":\"" + kZhangSanId
            + "\",\"SFZMMC\":\"1\",\"XH\":\"L0001\",\"XM\":\"张三\",\"YHDH\":\"demo01\","
              "\"YHLX\":\"1\"}\n");

    // Reading the list back from the service shows that the binding was stored there, not merely
    // accepted.
    const std::vector<JZ_Info> &licences = NetSysUserVeh::instance()->refreshDriverLicences();
    ASSERT_EQ(licences.size(), 1u);
    EXPECT_EQ(licences[0].DABH, "990100123456");
    EXPECT_EQ(licences[0].YHDH, "demo01");

    // Bound already: the service's refusal text.
    EXPECT_FALSE(api.bindLicense(kZhangSanId, "990100123456"));
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "该驾驶证已绑定");
}

TEST_F(BindingTest, AGivenAuthorityIsUsedForTheQueryAndTheRecordsForTheBinding)
{
    DriverLicense_API api;
    // The two headers differ: the given 岵C goes out with the query, and the binding then carries
    // the 岵A found in the record.
    ASSERT_TRUE(api.bindLicense(kZhangSanId, "990100123456", std::string("岵C"))) << api.error;
    ASSERT_EQ(interfacesCalled(), (Ids {"D010", "RES_T021"}));
    EXPECT_EQ(fake::testing::headerMember(calls()[0], "Fzjg"), "岵C");
    EXPECT_EQ(fake::testing::headerMember(calls()[1], "Fzjg"), "岵A");
}

TEST_F(BindingTest, ArchiveNumberOfNoAuthorityNeedsAChosenOne)
{
    logIn("demo02");
    DriverLicense_API api;
    // No authority and an empty one mean the same. The number starts with 9900, which leads to no
    // authority, while the 9901 of the earlier tests leads to 岵A. The refusal comes before
    // anything is sent.
    for (const std::optional<std::string> &authority : {std::optional<std::string>(), std::optional<std::string>("")}) {
        EXPECT_FALSE(api.bindLicense(kLiSiId, "990000654321", authority));
        EXPECT_FALSE(api._success);
        EXPECT_EQ(api.error, "未找到档案编号对应的发证机关");
        EXPECT_TRUE(calls().empty());
    }
    ASSERT_TRUE(api.bindLicense(kLiSiId, "990000654321", std::string("岵B"))) << api.error;
    EXPECT_EQ(interfacesCalled(), (Ids {"D010", "RES_T021"}));
    EXPECT_EQ(api.error, "");
}

// The typed archive number is compared with the record's after D010 and before RES_T021, so each
// refusal here leaves D010 as the only call.
TEST_F(BindingTest, ArchiveNumberMustEqualTheRecordsAndNeverBeEmpty)
{
    struct Case
    {
        const char *name;
        std::string dabh;
        std::string scriptedD010; // "" for the world's answer
    };
    // The empty numbers need a rule of their own: with a record whose DABH is empty, a plain
    // comparison of two empty texts would succeed and bind. The last row shows that the comparison
    // respects letter case.
    const std::vector<Case> cases = {
        {"other digits", "990100123457", ""},
        {"a prefix only", "9901001234", ""},
        {"typed empty", "", ""},
        {"no record, typed empty", "", fake::testing::acceptedReply(R"({"total":0,"rows":[]})")},
        {"record without archive number", "", fake::testing::acceptedReply(R"({"total":1,"rows":[{"DABH":""}]})")},
        {"refused, typed empty", "", R"({"Code":"1","Message":"无此驾驶证"})"},
        {"letter case only", "99010012345a",
            fake::testing::acceptedReply(R"({"total":1,"rows":[{"DABH":"99010012345A","FZJG":"岵A"}]})")},
    };
    DriverLicense_API api;
    for (const Case &c : cases) {
        // The log is emptied so that the check below sees this case's calls alone.
        m_fake.service().clearCalls();
        if (!c.scriptedD010.empty())
            m_fake.service().scriptReply("D010", c.scriptedD010);
        // The authority is given outright, since an empty or shortened number might already fail
        // in the lookup and never reach the comparison under test.
        EXPECT_FALSE(api.bindLicense(kZhangSanId, c.dabh, std::string("岵A"))) << c.name;
        EXPECT_FALSE(api._success) << c.name;
        // The service's own refusal text does not come through; a refused query ends in the same
        // message as a wrong number.
        EXPECT_EQ(api.error, "档案编号输入有误") << c.name;
        EXPECT_EQ(interfacesCalled(), (Ids {"D010"})) << c.name;
    }
}

TEST_F(BindingTest, TransportFailureOfTheRecordEndsAsAnArchiveNumberRefusal)
{
    // bindLicense does not stop on the failed query. The default record it gets has no matching
    // archive number, so the network message of queryLicense gives way to the archive number
    // refusal.
    m_fake.service().injectFault("D010", fake::Fault::dropConnection());
    DriverLicense_API api;
    EXPECT_FALSE(api.bindLicense(kZhangSanId, "990100123456"));
    EXPECT_EQ(api.error, "档案编号输入有误");
    EXPECT_EQ(interfacesCalled(), (Ids {"D010"}));
}

TEST_F(BindingTest, TransportFailureOfTheBinding)
{
    // D010 succeeds here and the second step fails, and in that case the network message does
    // reach the caller.
    m_fake.service().injectFault("RES_T021", fake::Fault::soapFault());
    DriverLicense_API api;
    EXPECT_FALSE(api.bindLicense(kZhangSanId, "990100123456"));
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "网络异常错误");
}

TEST_F(BindingTest, UnbindLicense)
{
    // SetUp removed the bindings of demo01 alone, so demo03 still has its licence from the demo
    // world.
    logIn("demo03");
    ASSERT_EQ(NetSysUserVeh::instance()->refreshDriverLicences().size(), 1u);
    // This is a copy because the reloads below change the list it comes from; a reference would be
    // left dangling once the list is empty.
    const JZ_Info bound = NetSysUserVeh::instance()->driverLicences().front();
    // The reload above logged a call of its own, which would break the check for a single
    // RES_T022.
    m_fake.service().clearCalls();

    DriverLicense_API api;
    ASSERT_TRUE(api.unbindLicense(bound.YHDH, bound.SXH, bound.FZJG)) << api.error;
    ASSERT_EQ(interfacesCalled(), (Ids {"RES_T022"}));
    const fake::CallRecord call = calls().front();
    EXPECT_EQ(call.operation, "WriteData_Res");
    // SXH and YHDH pick out the binding; the authority travels in the header and not in the
    // document.
    EXPECT_EQ(call.document, "{\"SXH\":\"103\",\"YHDH\":\"demo03\"}\n");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(call, "LoginUser"), "demo03");
    EXPECT_TRUE(NetSysUserVeh::instance()->refreshDriverLicences().empty());

    // Repeating the call is refused by the service, so unbinding twice is reported as a failure
    // and not taken as done.
    EXPECT_FALSE(api.unbindLicense(bound.YHDH, bound.SXH, bound.FZJG));
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "绑定记录不存在");
}

// ---- V010 and the vehicle binding ------------------------------------------------------------

TEST_F(BindingTest, QueryVehicleOutcomes)
{
    VehicleInfo_API api;
    VehicleInfoParser parser = api.queryVehicle("02", "A12345", "岵A");
    EXPECT_TRUE(api._success);
    ASSERT_EQ(parser.vc_vehicle.size(), 1u);
    EXPECT_EQ(parser.vc_vehicle[0].FDJH, "ENG0123456");
    EXPECT_EQ(parser.vc_vehicle[0].SYR, "张三");
    const fake::CallRecord call = calls().front();
    EXPECT_EQ(call.operation, "QueryData");
    EXPECT_EQ(call.document, "{\"HPHM\":\"A12345\",\"HPZL\":\"02\"}\n");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");

    // Accepted, but not exactly one row: no record, flag true.
    for (const char *name : {"total-zero", "two-rows"}) {
        // Two rows are treated like none: the query does not settle for the first row, because it
        // could belong to another vehicle.
        fake::testing::scriptRecordedReply(fake(), "V010", name);
        EXPECT_TRUE(api.queryVehicle("02", "A12345", "岵A").vc_vehicle.empty()) << name;
        EXPECT_TRUE(api._success) << name;
        EXPECT_EQ(api.error, "") << name;
    }
    // A refusal differs from an accepted answer without a usable row: the flag turns false and the
    // service's message is passed on.
    m_fake.service().scriptReply("V010", R"({"Code":"1","Message":"车辆不存在"})");
    EXPECT_TRUE(api.queryVehicle("02", "A12345", "岵A").vc_vehicle.empty());
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "车辆不存在");

    // The network message here is not the one the licence query gives for the same fault, so the
    // two texts cannot be checked with one constant.
    m_fake.service().injectFault("V010", fake::Fault::http500());
    EXPECT_TRUE(api.queryVehicle("02", "A12345", "岵A").vc_vehicle.empty());
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "网络或者服务器错误");
}

TEST_F(BindingTest, BindVehicleSendsTheRecordsValuesWithThePlatesAuthority)
{
    VehicleInfo_API api;
    // The authority is 岵 followed by the plate's first character, so A67890 goes out under 岵A. The
    // last argument is the end of the engine number, and the result is 1 for success and 0 for
    // failure.
    ASSERT_EQ(api.bindVehicle("02", "A67890", "654321"), 1) << api.error;
    EXPECT_EQ(api.error, "");
    ASSERT_EQ(interfacesCalled(), (Ids {"V010", "RES_T031"}));
    const fake::CallRecord v010 = calls()[0];
    const fake::CallRecord bind = calls()[1];
    EXPECT_EQ(fake::testing::headerMember(v010, "Fzjg"), "岵A");
    EXPECT_EQ(bind.operation, "WriteData_Res");
    EXPECT_EQ(fake::testing::headerMember(bind, "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(bind, "LoginUser"), "demo01");
    // The typed engine digits serve the check alone and are not part of the document. The owner
    // and the phone number are sent although the caller did not give them.
    EXPECT_EQ(bind.document,
        "{\"BZ\":\"\",\"FZJG\":\"岵A\",\"HPHM\":\"A67890\",\"HPZL\":\"02\",\"JDCSYR\":\"张三\","
        "\"JDCXH\":\"V0002\",\"SJHM\":\"13900000001\",\"YHDH\":\"demo01\",\"YHLX\":\"1\"}\n");

    const std::vector<CL_Info> &vehicles = NetSysUserVeh::instance()->refreshVehicles();
    // The demo world already gives demo01 one vehicle and SetUp leaves it alone, so the new one is
    // second.
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_EQ(vehicles[1].HPHM, "A67890");
    EXPECT_EQ(vehicles[1].C_HPZL, "小型汽车");
}

// The refusals come in a fixed order: no record, then another owner, then a wrong engine number. A
// record of one empty row fails both later checks and reports the owner. None of the cases gets as
// far as RES_T031.
TEST_F(BindingTest, BindVehicleRefusals)
{
    const std::string owner = "不能添加，该机动车所有人身份证号与你的注册身份证号不同！";
    const std::string engine = "不能添加，该机动车发动机号与输入的发动机号不同！";
    const std::string noRecord = "查询不到该号牌信息!";
    struct Case
    {
        const char *name;
        std::string hphm, tail, scriptedV010, error, authority;
    };
    // Typed 12345 equals this whole engine number and is still refused, because six characters are
    // required.
    const std::string shortEngine = fake::testing::acceptedReply(
        "{\"total\":1,\"rows\":[{\"SFZMHM\":\"" + kZhangSanId + "\",\"FDJH\":\"12345\"}]}");
    // BindVehicle accepts 654321 for this plate, yet one digit more or less is refused, so the
    // length must be exactly six. The plate is used as typed: a67890 asks under 岵a, an empty plate
    // under 岵 alone, and 京67890 under 岵京, which shows that a whole character is taken and not one
    // byte. A reply with a total of 1 and no rows counts as one empty row.
    const std::vector<Case> cases = {
        {"another owner", "A99999", "999999", "", owner, "岵A"},
        {"wrong tail", "A67890", "654320", "", engine, "岵A"},
        {"tail of seven", "A67890", "0654321", "", engine, "岵A"},
        {"tail of five", "A67890", "54321", "", engine, "岵A"},
        {"empty tail", "A67890", "", "", engine, "岵A"},
        {"lower-case plate", "a67890", "654321", "", noRecord, "岵a"},
        {"empty plate", "", "654321", "", noRecord, "岵"},
        {"non-ASCII first character", "京67890", "654321", "", noRecord, "岵京"},
        {"engine number shorter than six", "A67890", "12345", shortEngine, engine, "岵A"},
        {"record without owner", "A67890", "654321",
            fake::testing::acceptedReply(R"({"total":1,"rows":[{"FDJH":"ENG0654321"}]})"), owner, "岵A"},
        {"record of one empty row", "A67890", "654321", fake::testing::acceptedReply(R"({"total":1})"), owner, "岵A"},
        {"no record", "A67890", "654321", fake::testing::acceptedReply(R"({"total":0,"rows":[]})"), noRecord, "岵A"},
        {"refused", "A67890", "654321", R"({"Code":"1","Message":"车辆不存在"})", noRecord, "岵A"},
    };
    VehicleInfo_API api;
    for (const Case &c : cases) {
        m_fake.service().clearCalls();
        if (!c.scriptedV010.empty())
            m_fake.service().scriptReply("V010", c.scriptedV010);
        EXPECT_EQ(api.bindVehicle("02", c.hphm, c.tail), 0) << c.name;
        EXPECT_FALSE(api._success) << c.name;
        EXPECT_EQ(api.error, c.error) << c.name;
        // This is fatal because the next line reads the first call.
        ASSERT_EQ(interfacesCalled(), (Ids {"V010"})) << c.name;
        EXPECT_EQ(fake::testing::headerMember(calls().front(), "Fzjg"), c.authority) << c.name;
    }
}

TEST_F(BindingTest, BindVehicleOwnerNumbersMustMatchExactlyAndNeverBeEmpty)
{
    struct Case
    {
        const char *name;
        std::string accountNumber, recordNumber;
    };
    // In the first case both numbers are empty and therefore equal, and the binding must still be
    // refused. In the second they differ only in the case of the final X.
    const std::vector<Case> cases = {
        {"account without an identity number", "", ""},
        {"letter case only", "99010219900101123X", "99010219900101123x"},
    };
    for (const Case &c : cases) {
        // The account is set directly instead of by a login, so that it can hold whatever identity
        // number the case needs.
        NetSysUserVeh::UserInfo account;
        account.YHDH = "nobody";
        account.SFZMHM = c.accountNumber;
        NetSysUserVeh::instance()->setUserInfo(account);
        m_fake.service().clearCalls();
        // The scripted engine number ends in the typed 654321, so the owner's number is the sole
        // reason for the refusal.
        m_fake.service().scriptReply("V010",
            fake::testing::acceptedReply(
                "{\"total\":1,\"rows\":[{\"SFZMHM\":\"" + c.recordNumber + "\",\"FDJH\":\"ENG0654321\"}]}"));
        VehicleInfo_API api;
        EXPECT_EQ(api.bindVehicle("02", "A67890", "654321"), 0) << c.name;
        EXPECT_EQ(api.error, "不能添加，该机动车所有人身份证号与你的注册身份证号不同！") << c.name;
        EXPECT_EQ(interfacesCalled(), (Ids {"V010"})) << c.name;
    }
}

TEST_F(BindingTest, BindVehicleHeaderAuthorityIsThePlatesEvenWhenTheRecordNamesAnother)
{
    // The scripted record names 岵B while the plate gives 岵A. The header keeps the plate's
    // authority and the document carries the record's. A licence binding behaves differently: its
    // header takes the authority from the record.
    m_fake.service().scriptReply("V010",
        fake::testing::acceptedReply("{\"total\":1,\"rows\":[{\"HPHM\":\"A67890\",\"HPZL\":\"02\","
                                     "\"XH\":\"V0002\",\"SYR\":\"张三\",\"SJHM\":\"13900000001\","
                                     "\"FZJG\":\"岵B\",\"SFZMHM\":\""
            + kZhangSanId + "\",\"FDJH\":\"X654321\"}]}"));
    VehicleInfo_API api;
    ASSERT_EQ(api.bindVehicle("02", "A67890", "654321"), 1) << api.error;
    ASSERT_EQ(interfacesCalled(), (Ids {"V010", "RES_T031"}));
    const fake::CallRecord bind = calls()[1];
    EXPECT_EQ(fake::testing::headerMember(bind, "Fzjg"), "岵A");
    EXPECT_NE(bind.document.find("\"FZJG\":\"岵B\""), std::string::npos) << bind.document;
}

TEST_F(BindingTest, TransportFailuresOfTheVehicleBinding)
{
    VehicleInfo_API api;
    // A failure in the first step looks to the caller like an unknown plate; below, a failure in
    // the second step gives the network message.
    m_fake.service().injectFault("V010", fake::Fault::missingResult());
    EXPECT_EQ(api.bindVehicle("02", "A67890", "654321"), 0);
    EXPECT_EQ(api.error, "查询不到该号牌信息!");

    m_fake.service().injectFault("RES_T031", fake::Fault::dropConnection());
    EXPECT_EQ(api.bindVehicle("02", "A67890", "654321"), 0);
    EXPECT_EQ(api.error, "网络异常错误");
}

TEST_F(BindingTest, UnbindVehicleSendsTheGivenUserAsLoginUser)
{
    // The current user is set to a stranger, so that the LoginUser seen below can have come only
    // from the argument.
    NetSysUserVeh::UserInfo other;
    other.YHDH = "someone-else";
    NetSysUserVeh::instance()->setUserInfo(other);
    VehicleInfo_API api;
    ASSERT_EQ(api.unbindVehicle("demo01", "101", "岵A"), 1) << api.error;
    const fake::CallRecord call = calls().front();
    EXPECT_EQ(call.jkid, "RES_T032");
    EXPECT_EQ(call.operation, "WriteData_Res");
    EXPECT_EQ(call.document, "{\"SXH\":\"101\",\"YHDH\":\"demo01\"}\n");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(call, "LoginUser"), "demo01");

    // refreshVehicles asks for the current account, so demo01 must be logged in again before its
    // list can show that the vehicle is gone.
    logIn("demo01");
    EXPECT_TRUE(NetSysUserVeh::instance()->refreshVehicles().empty());
    EXPECT_EQ(api.unbindVehicle("demo01", "101", "岵A"), 0);
    EXPECT_EQ(api.error, "绑定记录不存在");
}

// ---- bound lists ------------------------------------------------------------------------------

TEST_F(BindingTest, BoundListHeaderCarriesTheCurrentUsersAuthority)
{
    // The current user is demo01 (岵A); the list asked for is demo02's.
    CLCX_API api;
    // The header mixes two users: LoginUser is the account asked about, demo02, while Fzjg stays
    // that of the current user, 岵A and not 岵B.
    const std::vector<CL_Info> vehicles = api.query("demo02");
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0].HPHM, "B22222");
    EXPECT_EQ(vehicles[0].FZJG, "岵B");
    const fake::CallRecord call = calls().front();
    EXPECT_EQ(call.jkid, "RES_T030");
    EXPECT_EQ(call.operation, "QueryData_Res");
    EXPECT_EQ(call.document, "{\"YHDH\":\"demo02\"}\n");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(call, "LoginUser"), "demo02");
}

TEST_F(BindingTest, BoundListAnswers)
{
    JZCX_API api;
    // No licence bound: an accepted empty list.
    EXPECT_TRUE(api.query("demo01").empty());
    EXPECT_TRUE(api._success);

    m_fake.service().scriptReply("RES_T020", R"({"Code":"1","Message":"查询失败"})");
    EXPECT_TRUE(api.query("demo01").empty());
    EXPECT_FALSE(api._success);
    EXPECT_EQ(api.error, "查询失败");

    // The total decides the length of the list: with a total of 3 and two rows, the third entry is
    // a default record. A member missing from a row is read as an empty text.
    m_fake.service().scriptReply(
        "RES_T020", fake::testing::acceptedReply(R"({"total":3,"rows":[{"SXH":"1"},{"SXH":"2","FZJG":"岵B"}]})"));
    const std::vector<JZ_Info> padded = api.query("demo01");
    ASSERT_EQ(padded.size(), 3u);
    EXPECT_EQ(padded[0].SXH, "1");
    EXPECT_EQ(padded[0].FZJG, "");
    EXPECT_EQ(padded[1].FZJG, "岵B");
    EXPECT_EQ(padded[2], JZ_Info());

    // A malformed answer is a failed query, with no text of the service to show.
    fake::testing::scriptRecordedReply(fake(), "RES_T020", "number-in-a-row");
    EXPECT_TRUE(api.query("demo01").empty());
    EXPECT_FALSE(api._success);
    // The error text can be empty after a failure, so callers have to look at _success and not at
    // the text.
    EXPECT_EQ(api.error, "");
}

TEST_F(BindingTest, FailedReloadKeepsBothListsAndSaysWhy)
{
    NetSysUserVeh &holder = *NetSysUserVeh::instance();
    // These references are taken before the login and used to the end of the test. The holder
    // refills the same two vectors, so code that keeps such a reference sees later reloads.
    std::vector<JZ_Info> &licences = holder.driverLicences();
    std::vector<CL_Info> &vehicles = holder.vehicles();
    logIn("demo03");
    ASSERT_EQ(holder.refreshDriverLicences().size(), 1u);
    ASSERT_EQ(holder.refreshVehicles().size(), 1u);
    EXPECT_TRUE(holder.driverLicencesReload().success);
    EXPECT_TRUE(holder.vehiclesReload().success);
    // Copies are needed here, as the references above would follow any change and the comparison
    // below could not fail.
    const std::vector<JZ_Info> boundLicences = licences;
    const std::vector<CL_Info> boundVehicles = vehicles;

    struct Case
    {
        const char *what;
        // The interface is a parameter so that one case can break both the licence and the vehicle
        // reload.
        std::function<void(fake::FakeService &, const char *jkid)> arrange;
        std::string error;
    };
    // Two of the four failures leave an empty error, which is why the reload state has a success
    // flag beside the text.
    const std::vector<Case> cases = {
        {"no answer", [](fake::FakeService &f, const char *jkid) { f.injectFault(jkid, fake::Fault::http500()); },
            "网络异常错误"},
        {"refused",
            [](fake::FakeService &f, const char *jkid) { f.scriptReply(jkid, R"({"Code":"1","Message":"查询失败"})"); },
            "查询失败"},
        {"refused without a text",
            [](fake::FakeService &f, const char *jkid) { f.scriptReply(jkid, R"({"Code":"1","Message":""})"); }, ""},
        {"malformed",
            [](fake::FakeService &f, const char *jkid) {
                f.scriptReply(jkid, fake::testing::acceptedReply(R"({"total":1,"rows":[{"SXH":1}]})"));
            },
            ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(m_fake.service(), "RES_T020");
        c.arrange(m_fake.service(), "RES_T030");
        // The addresses are compared to show that a failed reload still returns the holder's own
        // vector and not a temporary empty one.
        EXPECT_EQ(&holder.refreshDriverLicences(), &licences);
        EXPECT_EQ(&holder.refreshVehicles(), &vehicles);
        EXPECT_EQ(licences, boundLicences);
        EXPECT_EQ(vehicles, boundVehicles);
        EXPECT_FALSE(holder.driverLicencesReload().success);
        EXPECT_EQ(holder.driverLicencesReload().error, c.error);
        EXPECT_FALSE(holder.vehiclesReload().success);
        EXPECT_EQ(holder.vehiclesReload().error, c.error);
    }

    // An accepted empty list is a success that empties the list.
    m_fake.service().scriptReply("RES_T030", fake::testing::acceptedReply(R"({"total":0,"rows":[]})"));
    EXPECT_TRUE(holder.refreshVehicles().empty());
    EXPECT_TRUE(holder.vehiclesReload().success);
    EXPECT_EQ(holder.vehiclesReload().error, "");

    // A failed reload for another account never shows the former account's lists.
    logIn("demo02");
    // The lists kept after a failure belong to one account. Since demo02 has logged in, the
    // licences of demo03 must be gone even though this reload fails too.
    m_fake.service().injectFault("RES_T020", fake::Fault::dropConnection());
    EXPECT_TRUE(holder.refreshDriverLicences().empty());
    EXPECT_FALSE(holder.driverLicencesReload().success);
    // A new login's reload fills the same list object.
    holder.refreshVehicles();
    // The vehicle list was emptied for demo03 above and now holds demo02's vehicle, seen through
    // the reference taken at the start.
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0].HPHM, "B22222");
    EXPECT_TRUE(holder.vehiclesReload().success);
}

TEST_F(BindingTest, ReloadBeforeAnyLoginAsksForTheEmptyAccount)
{
    // With a default account the reload does not stop early: it sends the request with an empty
    // user in both document and header, and the answer is an empty list.
    NetSysUserVeh::instance()->setUserInfo(NetSysUserVeh::UserInfo());
    EXPECT_TRUE(NetSysUserVeh::instance()->refreshDriverLicences().empty());
    const fake::CallRecord call = calls().front();
    EXPECT_EQ(call.jkid, "RES_T020");
    EXPECT_EQ(call.document, "{\"YHDH\":\"\"}\n");
    EXPECT_EQ(fake::testing::headerMember(call, "LoginUser"), "");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "");
}

} // namespace
