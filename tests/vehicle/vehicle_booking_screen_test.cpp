// The vehicle appointment booking, entered as the vehicle selection enters it (with the full
// record the selection read), in the running application against the in-process fake service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appointment_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/label.h"
#include "service/net_data_recv.h"
#include "service/vehicle_info_api.h"
#include "vehicle/biz_appoint_controller.h"

namespace {

using businesstest::kDay1;
using businesstest::kDay2;

using businesstest::kP001Row;
using businesstest::kP002Row;

// Each test opens the booking with openBooking, drives its cells through the helpers below and
// then compares the fake service's call log with what the screen shows. The helpers that assert
// return void, as gtest's ASSERT macros require, and a fatal failure leaves just the helper, so
// the tests wrap those calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class VehicleBookingScreenTest : public businesstest::AppointmentScreenTest
{
protected:
    // The booking for A12345 with the record "V010" gives now, as the selection hands it over.
    std::shared_ptr<BizAppointController> openBooking()
    {
        // The test makes this lookup itself, in place of the selection screen, so the booking
        // starts from a record the service really answered with and reflects any UPDATE a test ran
        // on the world beforehand.
        VehicleInfo_API api;
        const VehicleInfoParser found = api.queryVehicle("02", "A12345", "岵A");
        // front() below needs an element, and more than one match would leave it open which
        // vehicle is meant. Both cases give null, which the caller's ASSERT_TRUE(screen) turns
        // into a failure.
        if (found.vc_vehicle.size() != 1)
            return nullptr;
        auto screen = BizAppointController::create();
        if (!screen)
            return nullptr;
        // The record goes in before the push, so the screen already has its vehicle when it is
        // first shown.
        screen->loadInfoWithVehicle(found.vc_vehicle.front());
        if (!businesstest::pushOnTabs(*tabs, screen, 1))
            return nullptr;
        // Drops the lookup above from the log, so that the counts the tests expect start at the
        // opened screen.
        app.fake().clearCalls();
        return screen;
    }

    // Taps a cell like a user; the dialog it opened, or null.
    std::shared_ptr<ui::TableAlert> tapCell(ui::TableViewCell *cell)
    {
        ui::testing::tap(cell);
        return businesstest::openedDialog();
    }

    // Opens the place dialog and picks by row, counted from 0: row 0 is P001 and row 1 is P002. A
    // cell that opens no dialog fails here rather than at a later check.
    void pickPlace(BizAppointController &screen, int row)
    {
        auto dialog = tapCell(screen.select_bldd_Cell);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
    }

    // Needs a picked place: without one the tap gives a notice and no dialog, and the assertion on
    // the dialog fails. For P001, row 0 is the morning of kDay1, row 1 its afternoon and row 2 the
    // morning of kDay2.
    void pickSlot(BizAppointController &screen, int row)
    {
        auto dialog = tapCell(screen.select_yycc_Cell);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
    }

    // Submits and waits until the booking was answered and its completion has run.
    void submit(BizAppointController &screen)
    {
        // The log grows over a test, so the wait is for one call more than before. A second submit
        // in the same test starts with 1 and waits for 2, instead of being satisfied by the first
        // booking.
        const std::size_t before = app.callsOf("T061").size();
        screen.submitAction(nullptr);
        ASSERT_TRUE(ui::testing::waitUntil([&] { return app.callsOf("T061").size() == before + 1; }));
        app::testing::AppHarness::settle();
    }
};

// Follows the two queries in their order: the places come from the authority of the record, and
// the slots need the place picked from them. Each pick is checked twice, as the text on its cell
// and as the record the screen keeps.
TEST_F(VehicleBookingScreenTest, ThePlacesOfTheVehiclesAuthorityAndEveryOneOfTheirSlots)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), QStringLiteral("车辆业务预约"));
    EXPECT_EQ(screen->businessLine(), "1");
    EXPECT_EQ(screen->vehicleInfo().HPHM, "A12345");
    app.screenshot(QStringLiteral("vehicle_booking"));

    auto places = tapCell(screen->select_bldd_Cell);
    ASSERT_TRUE(places);
    EXPECT_EQ(places->title(), QString());
    EXPECT_EQ(places->rowTexts(), (std::vector<QString> {kP001Row, kP002Row}));
    // The dialog opens when the answer is in, so the activity sign has to be gone by then.
    EXPECT_FALSE(ui::Notice::activityShown(screen->view()));
    app.screenshot(QStringLiteral("vehicle_booking_places"));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(screen->select_bldd_Cell->textLabel()->text(), kP001Row);
    EXPECT_EQ(screen->selectedPlace().LQDDM, "P001");
    const auto t070 = app.callsOf("T070");
    ASSERT_EQ(t070.size(), 1u);
    // The authority is the single member sent, which is what limits the places to that of the
    // vehicle. The newline at the end is part of the compared document.
    EXPECT_EQ(t070[0].document, "{\"FZJG\":\"岵A\"}\n");

    // The full slot is offered too.
    auto slotDialog = tapCell(screen->select_yycc_Cell);
    ASSERT_TRUE(slotDialog);
    EXPECT_EQ(slotDialog->title(), QString());
    const QString d1 = QString::fromLatin1(kDay1);
    const QString d2 = QString::fromLatin1(kDay2);
    // The texts are compared exactly, including the two blanks after the date and the one at the
    // end.
    const std::vector<QString> rows {d1 + QStringLiteral("  上午(09:00-12:00) 10/10 "),
        d1 + QStringLiteral("  下午(13:30-17:00) 2/10 "), d2 + QStringLiteral("  上午(09:00-12:00) 0/10 ")};
    EXPECT_EQ(slotDialog->rowTexts(), rows);
    app.screenshot(QStringLiteral("vehicle_booking_slots"));
    const auto t065 = app.callsOf("T065");
    ASSERT_EQ(t065.size(), 1u);
    // YWBLDD is the code of the place picked above, and YWLX has the same value as the screen's
    // businessLine().
    EXPECT_EQ(t065[0].document, "{\"FZJG\":\"岵A\",\"YWBLDD\":\"P001\",\"YWLX\":\"1\"}\n");
    EXPECT_EQ(fake::testing::headerMember(t065[0], "Fzjg"), "岵A");
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(screen->select_yycc_Cell->textLabel()->text(), rows[0]);
    EXPECT_EQ(screen->selectedSlot().YYCC, "01");
    // Row 0 reads 10/10 and its KYYRS is "0": the slot has no room left, yet the pick is accepted
    // and kept.
    EXPECT_EQ(screen->selectedSlot().KYYRS, "0");
    app.screenshot(QStringLiteral("vehicle_booking_picked"));
}

// Walks through the incomplete states in turn: no place when a slot is asked for, neither when
// submitting, then a place without a slot. They end in a notice and leave both T065 and T061
// uncalled.
TEST_F(VehicleBookingScreenTest, APlaceAndASlotAreAskedForBeforeAnythingIsSent)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ui::testing::tap(screen->select_yycc_Cell);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择业务办理地点"));
    screen->submitAction(nullptr);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请完整填写预约信息!"));
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    // The next submit gives the same text as the previous one. Without clearing, the old notice
    // would satisfy the check even if the second submit said nothing.
    ui::Notice::clearHistory();
    screen->submitAction(nullptr);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请完整填写预约信息!"));
    // Calls run in the background, so a wrongly started one gets time to reach the log before its
    // absence is checked.
    app::testing::AppHarness::settle();
    EXPECT_TRUE(app.callsOf("T065").empty());
    EXPECT_TRUE(app.callsOf("T061").empty());
}

TEST_F(VehicleBookingScreenTest, ABookingGoesOutForTheOwnerOfTheRecordAndTheScreenStays)
{
    // The record's owner and mobile differ from the account's.
    app.fake().world().execute("UPDATE vehicles SET SYR = '张三丰', SJHM = '13911112222' WHERE HPHM = 'A12345'");
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    // Row 2 is the morning of kDay2 with 0/10, which has room, so the booking can succeed.
    ASSERT_NO_FATAL_FAILURE(pickSlot(*screen, 2));
    ASSERT_NO_FATAL_FAILURE(submit(*screen));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("提交成功"));
    EXPECT_EQ(tabs->navigationController()->topViewController(), screen);

    const auto booking = app.callsOf("T061");
    ASSERT_EQ(booking.size(), 1u);
    EXPECT_EQ(fake::testing::headerMember(booking[0], "Fzjg"), "岵A");
    // XM and SJHM must be the values written to the vehicle above, while YHDH stays the logged-in
    // account. The business line "1" travels in LX here and YWLX is empty, unlike the slot query,
    // which sends it as YWLX.
    const std::vector<std::pair<const char *, std::string>> expected {{"CZIP", localIpAddress()}, {"HPHM", "A12345"},
        {"HPZL", "02"}, {"LX", "1"}, {"SFZMHM", "990102199001011234"}, {"SJHM", "13911112222"}, {"SJLY", "04"},
        {"XM", "张三丰"}, {"YHDH", "demo01"}, {"YWBLDD", "P001"}, {"YWLX", ""}, {"YYCC", "01"}, {"YYRQ", kDay2}};
    for (const auto &member : expected)
        EXPECT_EQ(fake::testing::documentMember(booking[0], member.first), member.second) << member.first;
    // Checks that the service stored the booking, and stored it once, rather than trusting the
    // success message.
    EXPECT_EQ(
        app.fake().world().value("SELECT count(*) FROM appointments WHERE HPHM = 'A12345' AND YYRQ = ?1", {kDay2}),
        "1");
    app.screenshot(QStringLiteral("vehicle_booking_done"));

    // A booking of the same slot again is the service's to refuse: its text as a brief notice.
    app::testing::AppHarness::dismissMessages();
    ASSERT_NO_FATAL_FAILURE(submit(*screen));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("已预约该场次"));
    // The success alert was dismissed before the second submit, so an empty text here means that
    // the refusal opened no alert.
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QString());
}

// A new place does not reset the slot, so the booking combines P002 with a slot that was listed
// for P001. The service is the one to reject that pair.
TEST_F(VehicleBookingScreenTest, AnotherPlaceKeepsTheSlotPickedForTheFirst)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    // Row 1 is the afternoon of kDay1, which is why the booking below must carry kDay1 and YYCC
    // "02".
    ASSERT_NO_FATAL_FAILURE(pickSlot(*screen, 1));
    const QString slotText = screen->select_yycc_Cell->textLabel()->text();
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 1));
    EXPECT_EQ(screen->select_bldd_Cell->textLabel()->text(), kP002Row);
    EXPECT_EQ(screen->select_yycc_Cell->textLabel()->text(), slotText);
    ASSERT_NO_FATAL_FAILURE(submit(*screen));
    const auto booking = app.callsOf("T061");
    ASSERT_EQ(booking.size(), 1u);
    EXPECT_EQ(fake::testing::documentMember(booking[0], "YWBLDD"), "P002");
    EXPECT_EQ(fake::testing::documentMember(booking[0], "YYRQ"), kDay1);
    EXPECT_EQ(fake::testing::documentMember(booking[0], "YYCC"), "02");
    // The second place has no such vehicle slot.
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("预约场次不存在"));
    // The refusal leaves the slot picked as well.
    EXPECT_EQ(screen->selectedSlot().DAY, kDay1);
}

TEST_F(VehicleBookingScreenTest, AFailedQueryShowsTheErrorAndKeepsThePicks)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    // Set after the place was picked and for T065 alone, so the place query succeeds and the slot
    // query is the one that loses its connection.
    app.fake().injectFault("T065", fake::Fault::dropConnection());
    ui::testing::tap(screen->select_yycc_Cell);
    // No dialog will open, so the wait is for the alert.
    ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("网络或者服务器错误"));
    EXPECT_FALSE(ui::testing::visibleTableAlert());
    EXPECT_FALSE(ui::Notice::activityShown(screen->view()));
    EXPECT_EQ(screen->selectedPlace().LQDDM, "P001");
    EXPECT_EQ(screen->select_bldd_Cell->textLabel()->text(), kP001Row);
}

// Relies on completions running in the event loop: two direct calls in a row reach the action
// while its first call is still open. The guard against repeats belongs to one action and does not
// block another.
TEST_F(VehicleBookingScreenTest, ARepeatOfAnActionWhileItsCallRunsIsIgnored)
{
    auto screen = openBooking();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(pickPlace(*screen, 0));
    ASSERT_NO_FATAL_FAILURE(pickSlot(*screen, 2));
    // The completion of the first cannot run before control is back in the event loop.
    screen->submitAction(nullptr);
    // Must be dropped. Otherwise the log below would hold two T061 calls.
    screen->submitAction(nullptr);
    EXPECT_FALSE(ui::Notice::activityShown(screen->view())) << "the booking shows no activity";
    ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    app::testing::AppHarness::settle();
    EXPECT_EQ(app.callsOf("T061").size(), 1u);
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("提交成功"));
    // The place query is an action of its own: it runs beside a slot query.
    screen->select_bldd_press(nullptr);
    screen->select_bldd_press(nullptr);
    screen->select_yycc_press(nullptr);
    // The result is not checked here, because the next line reports the number of dialogs found if
    // the wait runs out.
    ui::testing::waitUntil([] { return ui::TableAlert::visibleAlerts().size() == 2; });
    EXPECT_EQ(ui::TableAlert::visibleAlerts().size(), 2u);
    // One T070 came from pickPlace and one from the two presses above. T065 likewise has one from
    // pickSlot and one from the press beside them.
    EXPECT_EQ(app.callsOf("T070").size(), 2u);
    EXPECT_EQ(app.callsOf("T065").size(), 2u);
    // Closes both dialogs, so none is left open when the test ends.
    for (const auto &dialog : ui::TableAlert::visibleAlerts())
        dialog->dismiss();
}

} // namespace
