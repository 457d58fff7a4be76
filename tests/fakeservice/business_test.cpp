// The licence and vehicle businesses against the in-process fake service: the rows each query
// answers (with the record fields the client's parsers read), bookings that take and free places,
// SMS-confirmed applications, contact changes, and what each of them refuses.

#include "fake_fixture.h"
#include "fakeservice/world.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace fakeservice_test;
using Fields = std::map<std::string, std::string>;
using Keys = std::vector<std::string>;

// The licence number demo01 may book and apply for. The same number sent by demo03 is refused, so
// the ownership cases need only a change of user or of number.
const std::string kZhangSan = "990102199001011234";
// A licence that belongs to demo03: a contact change for it is accepted from demo03, while a
// booking or change for it from demo01 is refused as another person's.
const std::string kWangWu = "990103197001011111";

// The record fields of each answer, as the client's records name them.
const Keys kPlaceKeys = {"FZJG", "LQDDM", "LQDMC", "LXDH", "LXDZ", "XZQH", "YYMS", "ZT"};
// YYRS is the size of a slot, KYYRS what is left and YYYRS what is taken: the full slot below
// shows 0 left and 20 taken of 20, and a booking moves one from the first to the second.
const Keys kSlotKeys = {"C_YYCC", "DAY", "KYYRS", "YYCC", "YYRS", "YYYRS"};
// Shared by T066 and T067: licence and vehicle appointments carry the same members, so HPHM and
// HPZL must be present in a licence's row too.
const Keys kAppointmentKeys
    = {"CZIP", "CZSJ", "C_HPZL", "C_JLZT", "C_LX", "C_SJLY", "C_YWBLDD", "C_YYCC", "DXYZM", "HPHM", "HPZL", "JLZT",
        "LX", "QDBJ", "QDLSH", "QDSJ", "SFZMHM", "SJHM", "SJLY", "XM", "YHDH", "YWBLDD", "YWLX", "YYCC", "YYRQ"};
// The order within these lists is free, because the query test sorts a copy before comparing.
// Completeness matters, since a member missing from the list fails the test just as one missing
// from the row does.
const Keys kDrvFlowKeys = {"C_JFBJ", "C_PAY", "C_SHJG", "C_SJLY", "C_SLBJ", "C_YWLX", "C_YWYY", "DABH", "FZJG", "GLBM",
    "GXSJ", "ID", "JFBJ", "KDDH", "KDGS", "LQDMC", "LXDH", "LXDZ", "PZLQD", "PZSQYY", "RN", "SFZMHM", "SHJG", "SHR",
    "SHRQ", "SJLY", "SLBJ", "SMS", "SQRQ", "XH", "XM", "XZQH", "YHDH", "YWLSH", "YWLX", "YWYY", "ZDBH", "ZJCX"};
// Not simply the licence list with more members: HPHM, QHP and SYR are added, but DABH, XM and
// ZJCX are absent, so a member added to one list does not belong in the other by default.
const Keys kVehFlowKeys = {"CLLX", "CLPP1", "CLSBDH", "CLXH", "C_HPZL", "C_JFBJ", "C_PAY", "C_PZSQYY", "C_SHJG",
    "C_SJLY", "C_SLBJ", "C_YWLX", "C_YWYY", "FZJG", "GLBM", "GXSJ", "HPHM", "HPZL", "ID", "JFBJ", "KDDH", "KDGS",
    "LQDMC", "LXDH", "LXDZ", "PZLQD", "PZSQYY", "QHP", "RN", "SFZMHM", "SHJG", "SHR", "SHRQ", "SJLY", "SLBJ", "SMS",
    "SQRQ", "STD", "SYR", "XH", "XZQH", "YHDH", "YWLSH", "YWLX", "YWYY", "ZDBH"};

// Noon of 2030-06-10 (UTC): the service's today in these tests, so slots fall on known days.
std::time_t testToday()
{
    // Zeroed first, because timegm reads the minutes and seconds as well; they stay 0, which gives
    // the exact 12:00:00 that the reissue test expects in SQRQ.
    std::tm t {};
    // tm_year counts from 1900, so 2030 is stored as 130.
    t.tm_year = 2030 - 1900;
    // tm_mon counts from 0, so 5 is June.
    t.tm_mon = 5;
    t.tm_mday = 10;
    t.tm_hour = 12;
    // timegm takes the fields as UTC where mktime would take them as local time, so the result
    // does not depend on the time zone of the machine running the tests.
    return timegm(&t);
}

// What differs between a row and the expected fields, "" when none does.
std::string fieldDifference(const Json::Value &row, const Fields &expected)
{
    // Gathers every difference, one per line, so a single failure shows them all. Members that
    // expected does not name are ignored, and a member absent from the row reads as "", so it
    // cannot be told from an empty one.
    std::string diff;
    for (const auto &[key, value] : expected) {
        if (row[key].asString() != value)
            diff += key + " is \"" + row[key].asString() + "\", not \"" + value + "\"\n";
    }
    return diff;
}

// Takes doc by value, so the caller's document stays as it was and one valid document can serve
// many cases. A key that is already there is replaced and a new one is added:
// with(licenceBooking(), {{"LX", "3"}}) differs from the booking in LX alone.
Json::Value with(Json::Value doc, const Fields &changes)
{
    for (const auto &[key, value] : changes)
        doc[key] = value;
    return doc;
}

// Fixes the service's date for each test here. The dates written in the bookings and expected rows
// hold only with this clock.
class BusinessTest : public FakeServiceFixture
{
protected:
    void SetUp() override
    {
        FakeServiceFixture::SetUp();
        // Set before the test body makes its first call, so the first bookable day is 2030-06-11
        // whenever the tests run.
        fake.service().setClock(testToday);
    }
};

// A licence booking of 张三 at P002, tomorrow morning, and a vehicle booking of A12345 at P001,
// tomorrow afternoon.
Json::Value licenceBooking()
{
    // LX 2 makes this a licence booking, with the vehicle members sent empty rather than left out.
    // The place matters: P002 has room in this slot, while the same slot at P001 is full, which
    // the refusal test uses.
    return document({{"CZIP", "10.0.0.5"}, {"HPHM", ""}, {"HPZL", ""}, {"LX", "2"}, {"SFZMHM", kZhangSan},
        {"SJHM", "13900000001"}, {"SJLY", "04"}, {"XM", "张三"}, {"YHDH", "demo01"}, {"YWBLDD", "P002"}, {"YWLX", ""},
        {"YYCC", "01"}, {"YYRQ", "2030-06-11"}});
}

Json::Value vehicleBooking()
{
    // Keeps the person, telephone, account and date of the licence booking. YYCC has to be 02,
    // because the morning slot for vehicles at P001 is full. The empty CZIP lets the booking test
    // check that an empty value comes back empty.
    return with(licenceBooking(),
        {{"CZIP", ""}, {"HPHM", "A12345"}, {"HPZL", "02"}, {"LX", "1"}, {"YWBLDD", "P001"}, {"YYCC", "02"}});
}

// Each query is checked in three ways: the number of rows, the exact set of members in every row,
// and selected values of the first row, which also pins the order of the answer.
TEST_F(BusinessTest, QueriesAnswerTheRecordsTheClientReads)
{
    struct Case
    {
        const char *name;
        const char *jkid;
        Json::Value doc;
        // Refers to one of the constant lists above, which outlive the cases.
        const Keys &keys;
        unsigned rows;
        // Only the values worth pinning in the first row; left empty for the cases that expect no
        // rows.
        Fields first;
    };
    // An empty YWYY asks for every reason, and a pagesize of 0 still brings both applications
    // back. The case for one reason is derived from this by setting YWYY to A.
    const Json::Value drvFlows
        = document({{"SFZMHM", kZhangSan}, {"YWLX", "C"}, {"YWYY", ""}, {"pagenum", "0"}, {"pagesize", "0"}});
    // Pages start at 1 here, unlike the 0 of the licence query, and a pagesize of 0 again returns
    // both applications.
    const Json::Value vehFlows = document(
        {{"HPHM", "A12345"}, {"HPZL", "02"}, {"YWLX", "K"}, {"YWYY", ""}, {"pagenum", "1"}, {"pagesize", "0"}});
    // YWLX in the T065 documents selects the business line, 2 for licences and 1 for vehicles, so
    // the same place P001 answers 4 slots for one and 3 for the other. A place of another
    // authority, or an authority without places, gives an empty list and not a refusal.
    const Case cases[] = {
        {"places of an authority", "T070", document({{"FZJG", "岵A"}}), kPlaceKeys, 2,
            {{"FZJG", "岵A"}, {"LQDDM", "P001"}, {"LQDMC", "澜阳市车管所中城业务大厅"}, {"LXDH", "0999-1230001"}}},
        {"an authority without places", "T070", document({{"FZJG", "岵C"}}), kPlaceKeys, 0, {}},
        {"licence slots from tomorrow, the full one first", "T065",
            document({{"FZJG", "岵A"}, {"YWBLDD", "P001"}, {"YWLX", "2"}}), kSlotKeys, 4,
            {{"DAY", "2030-06-11"}, {"YYCC", "01"}, {"C_YYCC", "上午(09:00-12:00)"}, {"KYYRS", "0"}, {"YYRS", "20"},
                {"YYYRS", "20"}}},
        {"vehicle slots of the same place", "T065", document({{"FZJG", "岵A"}, {"YWBLDD", "P001"}, {"YWLX", "1"}}),
            kSlotKeys, 3, {{"DAY", "2030-06-11"}, {"KYYRS", "0"}, {"YYRS", "10"}}},
        {"a place of another authority", "T065", document({{"FZJG", "岵A"}, {"YWBLDD", "P101"}, {"YWLX", "2"}}),
            kSlotKeys, 0, {}},
        {"appointments of a licence", "T066", document({{"LX", "2"}, {"SFZMHM", kZhangSan}}), kAppointmentKeys, 1,
            {{"LX", "2"}, {"YWBLDD", "P002"}, {"C_YWBLDD", "澜阳市车管所东城服务站"}, {"C_JLZT", "已预约"},
                {"YHDH", "demo01"}}},
        {"appointments of a vehicle", "T067", document({{"HPHM", "A12345"}, {"HPZL", "02"}}), kAppointmentKeys, 1,
            {{"LX", "1"}, {"HPHM", "A12345"}, {"C_HPZL", "小型汽车"}, {"YWBLDD", "P001"}}},
        {"licence applications of every reason", "D020", drvFlows, kDrvFlowKeys, 2,
            {{"ID", "DF0001"}, {"RN", "1"}, {"JFBJ", "0"}, {"C_PAY", "10"}, {"C_YWLX", "驾驶证遗失补证"},
                {"FZJG", "岵A"}}},
        {"licence applications of one reason", "D020", with(drvFlows, {{"YWYY", "A"}}), kDrvFlowKeys, 1,
            {{"ID", "DF0002"}, {"JFBJ", "1"}, {"C_JFBJ", "已缴费"}}},
        {"vehicle applications, newest first", "V020", vehFlows, kVehFlowKeys, 2,
            {{"ID", "VF0002"}, {"SLBJ", "1"}, {"C_YWYY", "补领行驶证"}}},
        {"vehicle applications of one type", "V020", with(vehFlows, {{"YWYY", "A"}}), kVehFlowKeys, 1,
            {{"ID", "VF0001"}, {"JFBJ", "0"}, {"SHJG", "0"}, {"SLBJ", "0"}, {"C_PAY", "15"}, {"HPHM", "A12345"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // rows() itself fails the test on a refusal, so a count of 0 below means an accepted
        // answer with an empty list.
        const Json::Value answer = rows(c.jkid, c.doc);
        // Fatal, so answer[0] is not read from a list of the wrong length; it also ends the test
        // without running the remaining cases.
        ASSERT_EQ(answer.size(), c.rows);
        for (const Json::Value &row : answer) {
            // JsonCpp returns member names in sorted order, which is why only the expected list
            // has to be sorted.
            Keys names = row.getMemberNames();
            Keys expected = c.keys;
            std::sort(expected.begin(), expected.end());
            // Compares the whole lists, so an unexpected extra member fails as well as a missing
            // one.
            EXPECT_EQ(names, expected);
        }
        if (c.rows > 0) {
            EXPECT_EQ(fieldDifference(answer[0], c.first), "");
        }
    }
}

// Follows one booking through its life: the slot's counters and the person's list are read before
// it, after it and after its cancellation, with a repeat of each step refused in between.
TEST_F(BusinessTest, BookingTakesAPlaceOfTheSlotAndCancellingFreesIt)
{
    struct Case
    {
        const char *name;
        Json::Value booking;
        // How the booking is found again: T066 lists by licence number and T067 by plate, each
        // with its own document.
        const char *listJkid;
        Json::Value listDoc;
    };
    const Case cases[] = {
        {"licence", licenceBooking(), "T066", document({{"LX", "2"}, {"SFZMHM", kZhangSan}})},
        {"vehicle", vehicleBooking(), "T067", document({{"HPHM", "A12345"}, {"HPZL", "02"}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value &b = c.booking;
        // The booking's LX is sent as YWLX here, so the counters read are those of the booked
        // business line and not of the other line at the same place.
        const Json::Value slots
            = document({{"FZJG", "岵A"}, {"YWBLDD", b["YWBLDD"].asString()}, {"YWLX", b["LX"].asString()}});
        // Asks the service anew on each call and returns the places left and the places taken for
        // the booked day and session.
        auto slot = [&] {
            for (const Json::Value &row : rows("T065", slots)) {
                if (row["DAY"] == b["YYRQ"] && row["YYCC"] == b["YYCC"])
                    return std::make_pair(std::stoi(row["KYYRS"].asString()), std::stoi(row["YYYRS"].asString()));
            }
            // Reached when no row matches; the pair fails the check for a free place below instead
            // of passing as a full slot.
            return std::make_pair(-1, -1);
        };
        const auto before = slot();
        // The test needs a free place to begin with, otherwise the booking would be refused and
        // the counters would not move.
        ASSERT_GT(before.first, 0);
        ASSERT_EQ(rows(c.listJkid, c.listDoc).size(), 1u);

        EXPECT_EQ(refusal("T061", b), "(accepted)");
        // Both counters must move together: a slot read as (5, 3) has to read (4, 4) after one
        // booking.
        EXPECT_EQ(slot(), std::make_pair(before.first - 1, before.second + 1));
        const Json::Value booked = rows(c.listJkid, c.listDoc);
        // One appointment is already in the demo world, so the new one makes two; fatal because
        // booked[1] is read next.
        ASSERT_EQ(booked.size(), 2u);
        EXPECT_EQ(fieldDifference(booked[1],
                      {{"YYRQ", "2030-06-11"}, {"YYCC", b["YYCC"].asString()},
                          {"C_YYCC", b["YYCC"] == "01" ? "上午(09:00-12:00)" : "下午(13:30-17:00)"},
                          {"LX", b["LX"].asString()}, {"HPHM", b["HPHM"].asString()}, {"CZIP", b["CZIP"].asString()},
                          {"SJLY", "04"}}),
            "");
        // The identical booking is refused while the first one stands, even though the slot may
        // still have places.
        EXPECT_EQ(refusal("T061", b), "已预约该场次");

        // A cancellation carries no number of the appointment. It is identified by these members,
        // copied from the booking so that they cannot drift apart from it.
        Json::Value cancel(Json::objectValue);
        for (const char *key : {"CZIP", "LX", "SFZMHM", "SJLY", "YWBLDD", "YYCC", "YYRQ"})
            cancel[key] = b[key];
        // Another account is refused and the booking survives it, since the same document from
        // demo01 is accepted next.
        EXPECT_EQ(refusal("T064", cancel, "demo03"), "只能解除本人的预约");
        EXPECT_EQ(refusal("T064", cancel), "(accepted)");
        // Equal to the first reading in both counters, so the place is given back exactly once.
        EXPECT_EQ(slot(), before);
        EXPECT_EQ(rows(c.listJkid, c.listDoc).size(), 1u);
        // The booking is gone after the first cancellation, so repeating it finds nothing to
        // cancel.
        EXPECT_EQ(refusal("T064", cancel), "预约信息不存在");
    }
}

// Every case changes a single member of a booking that would otherwise be accepted, so the message
// can be traced to that member. Keep it so when adding cases, or the order of the service's checks
// decides the answer.
TEST_F(BusinessTest, BookingRefusals)
{
    struct Case
    {
        const char *name;
        Json::Value booking;
        const char *message;
    };
    // The clock stands at 2030-06-10, so "today" is refused because slots begin tomorrow, with the
    // same message as a day that has no slots at all.
    const Case cases[] = {
        {"full licence slot", with(licenceBooking(), {{"YWBLDD", "P001"}}), "该场次已约满"},
        {"full vehicle slot", with(vehicleBooking(), {{"YYCC", "01"}}), "该场次已约满"},
        {"a day without slots", with(licenceBooking(), {{"YYRQ", "2030-06-20"}}), "预约场次不存在"},
        {"today", with(licenceBooking(), {{"YYRQ", "2030-06-10"}}), "预约场次不存在"},
        {"another person's licence", with(licenceBooking(), {{"SFZMHM", kWangWu}}), "只能预约本人的业务"},
        {"another owner's vehicle", with(vehicleBooking(), {{"HPHM", "A55555"}}), "只能预约本人机动车的业务"},
        {"an unknown place", with(licenceBooking(), {{"YWBLDD", "P999"}}), "业务办理地点不存在"},
        {"an unknown business line", with(licenceBooking(), {{"LX", "3"}}), "预约业务类型错误"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refusal("T061", c.booking), c.message) << c.name;
    // Reads the table directly instead of through a query: the demo world holds one licence and
    // one vehicle appointment, so 2 means that no refused booking was stored.
    EXPECT_EQ(fake.service().world().value("SELECT count(*) FROM appointments"), "2");
}

// An application is accepted only with the code, mobile number and Gnid for which the code was
// issued. Each of these is made wrong in turn before the correct call, which must still succeed
// afterwards.
TEST_F(BusinessTest, ReissueApplicationsNeedTheCodeSentForThem)
{
    struct Case
    {
        const char *name;
        const char *jkid;
        // What the code is issued for. In both cases its last letter equals the YWYY of the
        // application, as in DRV_F with F and VEH_A with A.
        const char *gnid;
        // The mobile number the code is sent to: the licence's, or the account's for a vehicle.
        const char *phone;
        Json::Value application;
        const char *listJkid;
        Json::Value listDoc;
        // Expected in the new row, including values the application did not send, such as the fee
        // in C_PAY and the date in SQRQ, which comes from the fixed clock.
        Fields added;
    };
    const Case cases[] = {
        {"licence lost", "D022", "DRV_F", "13900000001",
            document({{"JFBJ", "0"}, {"LQDMC", ""}, {"LXDH", "13900000001"}, {"LXDZ", "澜垣省澜阳市中城区示例路1号"},
                {"PZLQD", ""}, {"SFZMHM", kZhangSan}, {"SJLY", "04"}, {"YWLX", "C"}, {"YWYY", "F"},
                {"ZDBH", "10.0.0.5"}}),
            "D020",
            document({{"SFZMHM", kZhangSan}, {"YWLX", "C"}, {"YWYY", "F"}, {"pagenum", "0"}, {"pagesize", "0"}}),
            {{"YWYY", "F"}, {"C_YWYY", "遗失补证"}, {"JFBJ", "0"}, {"C_PAY", "10"}, {"YHDH", "demo01"},
                {"DABH", "990100123456"}, {"SQRQ", "2030-06-10 12:00:00"}}},
        {"number plates", "V022", "VEH_A", "13900000001",
            document({{"FDJH", "123456"}, {"HPHM", "A12345"}, {"HPZL", "02"}, {"JFBJ", "0"}, {"LQDMC", ""},
                {"LXDH", "13900000001"}, {"LXDZ", "澜垣省澜阳市中城区示例路1号"}, {"PZLQD", ""}, {"PZSQYY", "B"},
                {"QHP", "3"}, {"SFZMHM", kZhangSan}, {"SJLY", "04"}, {"YHDH", "demo01"}, {"YWLX", "K"}, {"YWYY", "A"},
                {"ZDBH", ""}}),
            "V020",
            document({{"HPHM", "A12345"}, {"HPZL", "02"}, {"YWLX", "K"}, {"YWYY", "A"}, {"pagenum", "1"},
                {"pagesize", "0"}}),
            {{"YWYY", "A"}, {"C_YWYY", "补领号牌"}, {"C_PZSQYY", "丢失"}, {"QHP", "3"}, {"JFBJ", "0"}, {"SHJG", "0"},
                {"SLBJ", "0"}, {"C_PAY", "15"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The service ties the code to this Gnid, so the application has to send the same one.
        const std::map<std::string, std::string> smsHeader = {{"Fzjg", "岵A"}, {"Gnid", c.gnid}};
        ASSERT_EQ(refusal("S001", document({{"SJHM", c.phone}}), "demo01", smsHeader), "(accepted)");
        // Read from the running service object, in place of receiving the message on a telephone.
        const std::string code = fake.service().lastSmsCode(c.phone);
        // Fatal, because lastSmsCode answers "" when no code is outstanding and the attempts below
        // would then prove nothing.
        ASSERT_EQ(code.size(), 6u);
        const unsigned before = rows(c.listJkid, c.listDoc).size();

        // emplace does not overwrite, so a value passed by the caller wins over the default.
        // apply({}) sends everything but the code, while passing Sjhm replaces only the telephone
        // number.
        auto apply = [&](std::map<std::string, std::string> header) {
            header.emplace("Fzjg", "岵A");
            header.emplace("Gnid", c.gnid);
            header.emplace("Sjhm", c.phone);
            return refusal(c.jkid, c.application, "demo01", header);
        };
        EXPECT_EQ(apply({}), "请输入短信验证码");
        // A fixed wrong code could by chance be the real one, so 111111 is used when the code is
        // 000000.
        EXPECT_EQ(apply({{"VerificationCode", code == "000000" ? "111111" : "000000"}}), "短信验证码错误");
        EXPECT_EQ(apply({{"VerificationCode", code}, {"Sjhm", "13900000002"}}), "接收短信验证码的手机号码不符");
        // Keeps the first four characters and changes the last, turning DRV_F into DRV_G and VEH_A
        // into VEH_G.
        EXPECT_EQ(
            apply({{"VerificationCode", code}, {"Gnid", std::string(c.gnid, 4) + "G"}}), "短信验证码的业务类型错误");
        // None of the four refused attempts stored an application.
        EXPECT_EQ(rows(c.listJkid, c.listDoc).size(), before);

        // The same code still works, so the failed attempts above did not use it up.
        EXPECT_EQ(apply({{"VerificationCode", code}}), "(accepted)");
        const Json::Value after = rows(c.listJkid, c.listDoc);
        // Fatal, because after[0] is read next. For the vehicle, one application of type A is held
        // beforehand, so two are expected.
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_EQ(fieldDifference(after[0], c.added), "") << "the newest application comes first";
        EXPECT_EQ(apply({{"VerificationCode", code}}), "短信验证码错误") << "the code is used up";
    }
}

// Covers two earlier stages: a code is not issued without knowing both the authority and the
// business, and an application for someone else's licence or vehicle is refused whatever code it
// carries.
TEST_F(BusinessTest, CodesAndApplicationsForNoneOrAnotherPersonAreRefused)
{
    // The first request lacks Gnid and the second lacks Fzjg; both get the same message.
    EXPECT_EQ(
        refusal("S001", document({{"SJHM", "13900000001"}}), "demo01", {{"Fzjg", "岵A"}}), "短信验证码的业务类型错误");
    EXPECT_EQ(refusal("S001", document({{"SJHM", "13900000001"}}), "demo01", {{"Gnid", "DRV_B"}}),
        "短信验证码的业务类型错误");
    // An empty answer means that no code was issued by either refused request.
    EXPECT_EQ(fake.service().lastSmsCode("13900000001"), "");

    // No code has been issued in this test, so this one cannot be right. The message about
    // ownership below therefore shows that ownership is checked before the code.
    const std::map<std::string, std::string> header
        = {{"Gnid", "DRV_F"}, {"Sjhm", "13900000001"}, {"VerificationCode", "123456"}};
    const Json::Value licence
        = document({{"JFBJ", "0"}, {"SFZMHM", kZhangSan}, {"SJLY", "04"}, {"YWLX", "C"}, {"YWYY", "F"}});
    EXPECT_EQ(refusal("D022", licence, "demo03", header), "只能申请本人驾驶证的业务");
    const Json::Value vehicle = document({{"FDJH", "555555"}, {"HPHM", "A55555"}, {"HPZL", "02"}, {"PZSQYY", "A"},
        {"SFZMHM", kZhangSan}, {"YHDH", "demo01"}, {"YWLX", "K"}, {"YWYY", "B"}});
    // The code "1" is not even of the right length, yet the refusal is about the owner of the
    // vehicle.
    EXPECT_EQ(
        refusal("V022", vehicle, "demo01", {{"Gnid", "VEH_B"}, {"Sjhm", "13900000001"}, {"VerificationCode", "1"}}),
        "只能申请本人机动车的业务");
}

// Sends a change through one interface and reads it back through the record query, because the two
// do not always use the same member names.
TEST_F(BusinessTest, ContactChangesUpdateTheRecordsTheRecordQueriesShow)
{
    struct Case
    {
        const char *name;
        const char *jkid;
        const char *user;
        Json::Value change;
        const char *recordJkid;
        Json::Value recordDoc;
        Fields shown;
    };
    // YSJHM is the number held so far and must match the licence's. LXZS and YZBM are the names
    // used for sending; the licence record shows the same values as LXZSXXDZ and LXZSYZBM.
    const Json::Value licenceChange = document({{"DZYX", "new@example.com"}, {"LXDH", "0999-5550001"},
        {"LXZS", "澜垣省澜阳市东城区示例巷10号2单元"}, {"SFZMHM", kZhangSan}, {"SJHM", "13900000001"}, {"SJLY", "04"},
        {"YHDH", "demo01"}, {"YSJHM", "13900000001"}, {"YZBM", "999009"}, {"ZDBH", ""}});
    // An empty LXDH keeps the telephone already held and does not clear it, as the second case
    // shows. The vehicle case sends an empty YSJHM and is accepted, while a wrong number there is
    // refused in the next test.
    const Case cases[] = {
        {"licence", "D031", "demo01", licenceChange, "D010", document({{"SFZMHM", kZhangSan}}),
            {{"LXZSXXDZ", "澜垣省澜阳市东城区示例巷10号2单元"}, {"LXZSYZBM", "999009"}, {"DZYX", "new@example.com"},
                {"LXDH", "0999-5550001"}, {"SJHM", "13900000001"}}},
        {"licence, empty telephone keeps the one held", "D031", "demo03",
            with(licenceChange,
                {{"LXDH", ""}, {"SFZMHM", kWangWu}, {"SJHM", "13900000009"}, {"YHDH", "demo03"},
                    {"YSJHM", "13900000009"}}),
            "D010", document({{"SFZMHM", kWangWu}}), {{"LXDH", "0999-1111111"}, {"DZYX", "new@example.com"}}},
        {"vehicle", "V031", "demo01",
            document({{"DZYX", "car@example.com"}, {"FDJH", "123456"}, {"HPHM", "A12345"}, {"HPZL", "02"}, {"LXDH", ""},
                {"SFZMHM", kZhangSan}, {"SJHM", "13900000001"}, {"SJLY", "04"}, {"YHDH", "demo01"}, {"YSJHM", ""},
                {"YZBM1", "999008"}, {"ZDBH", ""}, {"ZZXXDZ", "澜垣省澜阳市西城区示例街3号"}, {"ZZXZQH", "990104"}}),
            "V010", document({{"HPHM", "A12345"}, {"HPZL", "02"}}),
            {{"ZZXXDZ", "澜垣省澜阳市西城区示例街3号"}, {"ZZXZQH", "990104"}, {"YZBM1", "999008"},
                {"DZYX", "car@example.com"}, {"SJHM", "13900000001"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(c.jkid, c.change, c.user), "(accepted)");
        const Json::Value record = rows(c.recordJkid, c.recordDoc);
        // Fatal, because the comparison reads record[0].
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(fieldDifference(record[0], c.shown), "");
    }
}

// Both documents would be accepted as they stand, and each case spoils one member, so the message
// belongs to that member. The tables are compared as a whole, which also catches a change to a
// field or record that no case names.
TEST_F(BusinessTest, ContactChangeRefusalsChangeNoRecord)
{
    const Json::Value licence = document({{"DZYX", "x@example.com"}, {"LXDH", ""},
        {"LXZS", "澜垣省澜阳市东城区示例巷10号"}, {"SFZMHM", kZhangSan}, {"SJHM", "13900000001"}, {"SJLY", "04"},
        {"YHDH", "demo01"}, {"YSJHM", "13900000001"}, {"YZBM", "999009"}, {"ZDBH", ""}});
    const Json::Value vehicle
        = document({{"DZYX", "x@example.com"}, {"FDJH", "123456"}, {"HPHM", "A12345"}, {"HPZL", "02"}, {"LXDH", ""},
            {"SFZMHM", kZhangSan}, {"SJHM", "13900000001"}, {"SJLY", "04"}, {"YHDH", "demo01"}, {"YSJHM", ""},
            {"YZBM1", "999008"}, {"ZDBH", ""}, {"ZZXXDZ", "澜垣省澜阳市西城区示例街3号"}, {"ZZXZQH", "990104"}});
    struct Case
    {
        const char *name;
        const char *jkid;
        Json::Value change;
        const char *message;
    };
    // The two refusals about a former number share one message, but only a non-empty wrong number
    // is tried for the vehicle, since an empty one is accepted there.
    const Case cases[] = {
        {"former number not the licence's", "D031", with(licence, {{"YSJHM", "13900000002"}}), "原手机号码不符"},
        {"another person's licence", "D031", with(licence, {{"SFZMHM", kWangWu}}), "只能变更本人驾驶证的联系方式"},
        {"no address", "D031", with(licence, {{"LXZS", ""}}), "联系方式不完整"},
        {"wrong engine-number tail", "V031", with(vehicle, {{"FDJH", "654321"}}), "发动机号不符"},
        {"another owner's vehicle", "V031", with(vehicle, {{"HPHM", "A55555"}}), "只能变更本人机动车的联系方式"},
        {"former number not the vehicle's", "V031", with(vehicle, {{"YSJHM", "13900000002"}}), "原手机号码不符"},
    };
    // Takes a snapshot of both tables, licences first. The ORDER BY clauses keep the rows in a
    // fixed order, so two snapshots differ only when the data does.
    const auto records = [&] {
        fake::World &world = fake.service().world();
        std::vector<fake::Row> all = world.query("SELECT * FROM licences ORDER BY SFZMHM");
        const std::vector<fake::Row> vehicles = world.query("SELECT * FROM vehicles ORDER BY HPHM, HPZL");
        all.insert(all.end(), vehicles.begin(), vehicles.end());
        return all;
    };
    const auto before = records();
    for (const Case &c : cases)
        EXPECT_EQ(refusal(c.jkid, c.change), c.message) << c.name;
    // Compared once after all cases, so a failure shows that some refused change was stored but
    // not which one.
    EXPECT_EQ(records(), before);
}

} // namespace
