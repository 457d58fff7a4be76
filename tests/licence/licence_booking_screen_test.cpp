// The licence appointment booking, entered as the licence selection enters it, in the running
// application against the in-process fake service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/storyboard_ids.h"
#include "appointment_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/world.h"
#include "licence/drv_license_biz_appoint_controller2.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/text_field.h"
#include "service/net_data_recv.h"
#include "service/net_sys_user_veh.h"

namespace {

using businesstest::kDay1;
using businesstest::kDay2;

using businesstest::kP001Row;
using businesstest::kP002Row;

// Drives the booking screen through its two dependent picks and its submission, checking both what
// is shown and what reaches the fake service. A tap on the place row sends T070 and opens the
// places; a tap on the date row sends T065 for the picked place and opens its slots; submit sends
// T061. The helpers must therefore run in that order: openBooking, pickPlace, pickSlot, submit.
// The call log is emptied when the screen opens, so call counts in a test start from zero there.
class LicenceBookingScreenTest : public businesstest::AppointmentScreenTest
{
protected:
    void SetUp() override
    {
        // The base class has to prepare the application first. A failed ASSERT there only leaves
        // the base's own SetUp, so the fatal state is checked before going on.
        businesstest::AppointmentScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        // openBooking takes front() of this list, which is undefined on an empty one.
        ASSERT_FALSE(NetSysUserVeh::instance()->driverLicences().empty());
    }

    // The booking for demo01's licence, as the selection hands it over, above `standIns` screens.
    std::shared_ptr<DrvLicenseBizAppointController2> openBooking(int standIns = 1)
    {
        // The cast gives null if the scene holds another class, and the callers' ASSERT_TRUE then
        // ends the test instead of crashing on a null screen.
        auto screen = std::dynamic_pointer_cast<DrvLicenseBizAppointController2>(
            ui::Storyboard::named(app::scenes::kMainStoryboard)
                .instantiateViewControllerWithIdentifier(licence::scenes::kBizAppoint2));
        if (!screen)
            return nullptr;
        // A copy, so the screen is not given a reference into the shared list.
        const JZ_Info chosen = NetSysUserVeh::instance()->driverLicences().front();
        // The licence is handed over before the push, so the screen already has it when it
        // appears.
        screen->loadInfo(chosen);
        if (!businesstest::pushOnTabs(*tabs, screen, standIns))
            return nullptr;
        // Drops calls made while starting and opening, so that later counts cover the test's own
        // actions only.
        app.fake().clearCalls();
        return screen;
    }

    // Taps the row of the place (row 0) or of the date (row 1) like a user.
    void tapRow(DrvLicenseBizAppointController2 &screen, int row)
    {
        ASSERT_TRUE(ui::testing::tapRow(screen.tableView(), ui::IndexPath::forRow(row, 0)));
    }

    // Taps the place row and picks place `row` of the dialog.
    void pickPlace(DrvLicenseBizAppointController2 &screen, int row)
    {
        // A fatal failure inside tapRow returns only from tapRow. The dialog check below then
        // stops this helper, and callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as
        // well.
        tapRow(screen, 0);
        auto dialog = businesstest::openedDialog();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->title(), QStringLiteral("请选择办理地点"));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
    }

    // Taps the date row and picks slot `row` of the dialog; the dialog's rows.
    std::vector<QString> pickSlot(DrvLicenseBizAppointController2 &screen, int row)
    {
        tapRow(screen, 1);
        auto dialog = businesstest::openedDialog();
        // ASSERT macros need a void function, so a missing or wrong dialog is reported as a marker
        // row that equals no real slot text. Callers that ignore the result notice the failure
        // through their later checks.
        if (!dialog || dialog->title() != QStringLiteral("请选择预约场次"))
            return {QStringLiteral("<no slot dialog>")};
        std::vector<QString> rows = dialog->rowTexts();
        EXPECT_TRUE(ui::testing::pickTableAlertRow(row));
        return rows;
    }

    // Submits and waits until the booking's completion has run.
    void submit(DrvLicenseBizAppointController2 &screen)
    {
        // Taken before submitting, so the wait is for one more call than before. Use this helper
        // only when the screen will really send: a submission refused for missing picks makes no
        // T061 call, and the wait would fail.
        const std::size_t before = app.callsOf("T061").size();
        screen.submit(nullptr);
        ASSERT_TRUE(ui::testing::waitUntil([&] { return app.callsOf("T061").size() == before + 1; }));
        // The call is logged before the screen has dealt with the reply; the message shows that it
        // has. A message left over from earlier would end this wait too soon.
        ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    }

    QString dateText(DrvLicenseBizAppointController2 &screen) { return screen.YYRQ->text(); }
};

// Follows the normal path through both dialogs and checks the request behind each one.
TEST_F(LicenceBookingScreenTest, ThePlacesOfTheLicencesAuthorityAndTheirOpenSlots)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    tapRow(*screen, 0);
    auto places = businesstest::openedDialog();
    ASSERT_TRUE(places);
    EXPECT_EQ(places->rowTexts(), (std::vector<QString> {kP001Row, kP002Row}));
    EXPECT_EQ(places->tableView()->tag(), DrvLicenseBizAppointController2::kPlaceDialogTag);
    // Three lines of a place are shown whole.
    EXPECT_GE(places->tableView()->rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)).height(), 3 * 20.0);
    app.screenshot(QStringLiteral("licence_booking_places"));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(screen->YWBLDD->text(), QStringLiteral("澜阳市车管所中城业务大厅"));
    EXPECT_EQ(screen->selectedPlace().LQDDM, "P001");
    const auto t070 = app.callsOf("T070");
    ASSERT_EQ(t070.size(), 1u);
    EXPECT_EQ(t070[0].document, "{\"FZJG\":\"岵A\"}\n");
    EXPECT_EQ(fake::testing::headerMember(t070[0], "Fzjg"), "岵A");

    // The first slot of the first day is full and is not offered.
    tapRow(*screen, 1);
    auto slotDialog = businesstest::openedDialog();
    ASSERT_TRUE(slotDialog);
    EXPECT_EQ(slotDialog->tableView()->tag(), DrvLicenseBizAppointController2::kSlotDialogTag);
    const QString d1 = QString::fromLatin1(kDay1);
    const QString d2 = QString::fromLatin1(kDay2);
    // Each row is the day, the slot text and two counts, such as 5/20. Two days with two slots
    // each would make four rows; the full one is left out, so three remain.
    EXPECT_EQ(slotDialog->rowTexts(),
        (std::vector<QString> {d1 + QStringLiteral(" 下午(13:30-17:00) 5/20"),
            d2 + QStringLiteral(" 上午(09:00-12:00) 3/20"), d2 + QStringLiteral(" 下午(13:30-17:00) 0/20")}));
    app.screenshot(QStringLiteral("licence_booking_slots"));
    const auto t065 = app.callsOf("T065");
    ASSERT_EQ(t065.size(), 1u);
    EXPECT_EQ(t065[0].document, "{\"FZJG\":\"岵A\",\"YWBLDD\":\"P001\",\"YWLX\":\"2\"}\n");
    // Row 1 of the dialog is the morning of the second day. Used as an index into the unfiltered
    // slots, 1 would give the afternoon of the first day, so the checks below also prove the
    // mapping from row to slot.
    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    // The field joins day and slot text without the space and the counts of the dialog row.
    EXPECT_EQ(dateText(*screen), d2 + QStringLiteral("上午(09:00-12:00)"));
    EXPECT_EQ(screen->selectedSlot().DAY, kDay2);
    EXPECT_EQ(screen->selectedSlot().YYCC, "01");
    app.screenshot(QStringLiteral("licence_booking_picked"));
}

TEST_F(LicenceBookingScreenTest, OneOpenSlotBetweenFullOnesIsTheOneRowAndItsPickNamesTheSecondSlot)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    // Scripted after the place pick but before the date row is tapped, because that tap sends
    // T065. The first and third slots have KYYRS 0 and 20 of 20 taken; the second has 3 left,
    // shown as 17/20.
    app.fake().scriptReply("T065",
        fake::testing::acceptedReply(
            R"json({"total":3,"rows":[)json"
            R"json({"C_YYCC":"上午(09:00-12:00)","DAY":"2030-03-11","KYYRS":"0","YYCC":"01","YYRS":"20","YYYRS":"20"},)json"
            R"json({"C_YYCC":"下午(13:30-17:00)","DAY":"2030-03-11","KYYRS":"3","YYCC":"02","YYRS":"20","YYYRS":"17"},)json"
            R"json({"C_YYCC":"上午(09:00-12:00)","DAY":"2030-03-12","KYYRS":"0","YYCC":"01","YYRS":"20","YYYRS":"20"}]})json"));
    EXPECT_EQ(pickSlot(*screen, 0), std::vector<QString> {QStringLiteral("2030-03-11 下午(13:30-17:00) 17/20")});
    // Dialog row 0 has to lead to index 1 of the full reply, which the query keeps unfiltered.
    EXPECT_EQ(screen->selectedSlot(), screen->slotQuery().vc_info.at(1));
    EXPECT_EQ(dateText(*screen), QStringLiteral("2030-03-11下午(13:30-17:00)"));
}

TEST_F(LicenceBookingScreenTest, NothingIsSentBeforeAPlaceAndASlotArePicked)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    // Before a place: the slot row and submit answer with notices.
    tapRow(*screen, 1);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择业务办理地点"));
    screen->submit(nullptr);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请完整填写预约信息!"));
    EXPECT_FALSE(ui::testing::visibleTableAlert());

    // Place A and a slot, then place B: the date goes, and submit asks for it again.
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    pickSlot(*screen, 0);
    ASSERT_FALSE(dateText(*screen).isEmpty());
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 1));
    EXPECT_EQ(screen->YWBLDD->text(), QStringLiteral("澜阳市车管所东城服务站"));
    EXPECT_EQ(dateText(*screen), QString());
    // The same notice was already shown above, so without clearing, the check below would pass on
    // the old one.
    ui::Notice::clearHistory();
    screen->submit(nullptr);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请完整填写预约信息!"));
    app.screenshot(QStringLiteral("licence_booking_incomplete"));
    // Each of the two place picks queried the places again. The date row tapped before any place
    // sent nothing, which leaves one T065.
    EXPECT_EQ(app.callsOf("T070").size(), 2u);
    EXPECT_EQ(app.callsOf("T065").size(), 1u);
    EXPECT_TRUE(app.callsOf("T061").empty());
}

TEST_F(LicenceBookingScreenTest, ABookingSendsTheLicenceAndTheUsersMobileAndReturnsToTheMenu)
{
    auto screen = openBooking(1);
    ASSERT_TRUE(screen);
    auto navigation = tabs->navigationController();
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    pickSlot(*screen, 0);
    ASSERT_NO_FATAL_FAILURE(submit(*screen));

    const auto booking = app.callsOf("T061");
    ASSERT_EQ(booking.size(), 1u);
    const fake::CallRecord &call = booking[0];
    EXPECT_EQ(call.operation, "WriteData");
    EXPECT_EQ(fake::testing::headerMember(call, "Fzjg"), "岵A");
    // The address is computed here because it depends on the machine running the test. Row 0 of
    // the slots is the first day's afternoon, hence YYCC 02. The 2 goes in LX while YWLX stays
    // empty, unlike T065, which carries it in YWLX.
    const std::vector<std::pair<const char *, std::string>> expected {{"CZIP", localIpAddress()}, {"HPHM", ""},
        {"HPZL", ""}, {"LX", "2"}, {"SFZMHM", "990102199001011234"}, {"SJHM", "13900000001"}, {"SJLY", "04"},
        {"XM", "张三"}, {"YHDH", "demo01"}, {"YWBLDD", "P001"}, {"YWLX", ""}, {"YYCC", "02"}, {"YYRQ", kDay1}};
    for (const auto &member : expected)
        EXPECT_EQ(fake::testing::documentMember(call, member.first), member.second) << member.first;

    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("业务预约提交成功"));
    app.screenshot(QStringLiteral("licence_booking_done"));
    // The test dismisses nothing first, so the return must come without a tap on the message.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
    EXPECT_EQ(navigation->topViewController(), tabs);
    EXPECT_EQ(app.fake().world().value("SELECT count(*) FROM appointments WHERE LX = '2' AND YWBLDD = 'P001' AND "
                                       "YYRQ = ?1 AND YYCC = '02'",
                  {kDay1}),
        "1");
}

TEST_F(LicenceBookingScreenTest, TheReturnGoesThreeScreensBackOrToTheRootOfAShorterStack)
{
    struct Case
    {
        int standIns;
        std::size_t left; // screens on the stack afterwards
        // Row in the slot dialog. It differs per case because the service refuses a second booking
        // of the same slot.
        int slot;
    };
    // Each case books another open slot of the first place.
    for (const Case c : {Case {0, 1, 0}, Case {2, 2, 1}}) {
        auto screen = openBooking(c.standIns);
        ASSERT_TRUE(screen);
        auto navigation = tabs->navigationController();
        // Kept from before the return, to check which screen ends up on top and not just how many
        // are left.
        const auto stack = navigation->viewControllers();
        ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
        pickSlot(*screen, c.slot);
        ASSERT_NO_FATAL_FAILURE(submit(*screen));
        EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("业务预约提交成功")) << c.standIns;
        // Otherwise the first case's message would satisfy the wait inside the second case's
        // submit.
        app::testing::AppHarness::dismissMessages();
        ASSERT_TRUE(ui::testing::waitUntil([&] { return navigation->viewControllers().size() == c.left; }))
            << c.standIns;
        EXPECT_EQ(navigation->topViewController(), stack[c.left - 1]) << c.standIns;
    }
}

TEST_F(LicenceBookingScreenTest, ARefusedBookingShowsTheServicesTextAndKeepsThePicks)
{
    // Occupies the slot that row 0 offers below. It is booked but not full, so the dialog still
    // lists it and the refusal comes from the service.
    businesstest::addAppointment(app.fake().world(),
        {{"LX", "2"}, {"YWBLDD", "P001"}, {"C_YWBLDD", "澜阳市车管所中城业务大厅"}, {"YYRQ", kDay1}, {"YYCC", "02"},
            {"C_YYCC", "下午(13:30-17:00)"}});
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    pickSlot(*screen, 0);
    const QString date = dateText(*screen);
    ASSERT_NO_FATAL_FAILURE(submit(*screen));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("已预约该场次"));
    EXPECT_EQ(tabs->navigationController()->topViewController(), screen);
    EXPECT_EQ(screen->YWBLDD->text(), QStringLiteral("澜阳市车管所中城业务大厅"));
    EXPECT_EQ(dateText(*screen), date);
}

TEST_F(LicenceBookingScreenTest, AFailedPlaceQueryShowsTheErrorAndOffersNothing)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    // Set before the tap, which sends the query. pickPlace cannot be used here, since it requires
    // a dialog to open.
    app.fake().injectFault("T070", fake::Fault::dropConnection());
    tapRow(*screen, 0);
    app::testing::AppHarness::settle();
    ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("网络或者服务器错误"));
    EXPECT_FALSE(ui::testing::visibleTableAlert());
    EXPECT_TRUE(screen->placeQuery().vc_info.empty());
    EXPECT_EQ(screen->YWBLDD->text(), QString());
}

TEST_F(LicenceBookingScreenTest, ASecondActionWhileACallRunsIsIgnored)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    // The completion of the first cannot run before control is back in the event loop.
    screen->select_BLDD_action(nullptr);
    screen->select_BLDD_action(nullptr);
    // With nothing picked, an idle screen would answer this with a notice. The absence of one
    // below shows that the running call is checked before the picks are.
    screen->submit(nullptr);
    auto dialog = businesstest::openedDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ui::TableAlert::visibleAlerts().size(), 1u);
    EXPECT_EQ(app.callsOf("T070").size(), 1u);
    EXPECT_TRUE(ui::Notice::messages().empty()) << "the submit was ignored, not refused";
    // Once the call is back, the screen takes actions again.
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    screen->select_BLDD_action(nullptr);
    ASSERT_TRUE(businesstest::openedDialog());
    // The places are queried afresh at each opening, not kept from the first reply.
    EXPECT_EQ(app.callsOf("T070").size(), 2u);
}

} // namespace
