// The vehicle appointment list, entered as the vehicle menu enters it, in the running application
// against the in-process fake service: the vehicle choice, the appointment cards, the long press and
// its menu, and cancelling.
#include <gtest/gtest.h>

#include <QMenu>

#include <string>
#include <vector>

#include "appointment_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/veh_ywyy_controller.h"
#include "vehicle/ywyy_info_cell.h"

namespace {

using businesstest::kDay1;
using businesstest::kDay2;

// SetUp gives the account two vehicles and A12345 three appointments, then opens the list. Tests
// pick a vehicle, press a card and fire the menu item. The vehicle row is section 0, so the card
// in section n shows entry n - 1 of appointments().
class VehicleAppointmentListTest : public businesstest::AppointmentScreenTest
{
protected:
    void SetUp() override
    {
        businesstest::AppointmentScreenTest::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself, and the lines below
        // need app to be ready.
        if (HasFatalFailure())
            return;
        fake::World &world = app.fake().world();
        // A second vehicle of 张三's bound to the account, without appointments.
        world.execute("INSERT INTO veh_bindings (YHDH, YHLX, SXH, JDCXH, HPHM, JDCSYR, SJHM, JLZT, FZJG, C_HPZL, HPZL)"
                      " VALUES ('demo01', '1', '190', 'V0002', 'A67890', '张三', '13900000001', '1', '岵A', '小型汽车',"
                      " '02')");
        // Reads the bindings again after the insert and before the screen is made, so that its
        // dialog offers both vehicles.
        ASSERT_EQ(NetSysUserVeh::instance()->refreshVehicles().size(), 2u);
        // Beside the demo appointment of A12345: a middle one carrying its own terminal address and
        // data source, and a last one.
        for (const auto &extra : std::vector<std::map<std::string, std::string>> {
                 {{"YWBLDD", "P001"}, {"C_YWBLDD", "澜阳市车管所中城业务大厅"}, {"YYRQ", kDay1}, {"YYCC", "01"},
                     {"C_YYCC", "上午(09:00-12:00)"}, {"CZIP", "10.1.2.3"}, {"SJLY", "05"}},
                 {{"YWBLDD", "P002"}, {"C_YWBLDD", "澜阳市车管所东城服务站"}, {"YYRQ", kDay2}, {"YYCC", "01"},
                     {"C_YYCC", "上午(09:00-12:00)"}}}) {
            // What the two added appointments have in common; place, day and slot come from the
            // entry of the list above.
            std::map<std::string, std::string> fields {
                {"LX", "1"}, {"HPHM", "A12345"}, {"HPZL", "02"}, {"C_HPZL", "小型汽车"}, {"C_LX", "机动车业务"}};
            // insert() leaves a key that is already there as it is, so an entry can add members
            // but not replace one of these. The two entries share no key with them.
            fields.insert(extra.begin(), extra.end());
            businesstest::addAppointment(world, fields);
        }
        screen = Veh_YWYY_Controller::create();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(businesstest::pushOnTabs(*tabs, screen));
        // Tests count T067 and T064 from zero, so calls made while opening the screen must not be
        // among them.
        app.fake().clearCalls();
    }

    // Taps the vehicle row, picks vehicle `row` and waits until the query's completion has run.
    void pickVehicle(int row)
    {
        // Some tests pick more than once, so the wait is for one call more than before rather than
        // for a first one. The fake records a call before the screen has handled the answer, which
        // is why settle() follows; without it a test could read the old list.
        const std::size_t before = app.callsOf("T067").size();
        ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath::forRow(0, 0)));
        auto dialog = ui::testing::visibleTableAlert();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->title(), QStringLiteral("选择车辆"));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return app.callsOf("T067").size() == before + 1; }));
        app::testing::AppHarness::settle();
    }

    // Presses row 0 of the section for so many seconds. A press of 0.5 is too short to be
    // recognised and one of 1.5 is long enough.
    void press(int section, double seconds)
    {
        ASSERT_TRUE(ui::testing::longPressRow(screen->tableView(), ui::IndexPath::forRow(0, section), seconds));
    }

    // Null when the section has no cell or when its cell is of another class, as the vehicle row's
    // may be.
    YWYY_Info_Cell *card(int section)
    {
        return dynamic_cast<YWYY_Info_Cell *>(
            screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, section)));
    }

    // The card's plate type, plate, place and slot.
    std::vector<QString> cardTexts(int section)
    {
        YWYY_Info_Cell *cell = card(section);
        if (!cell)
            return {QStringLiteral("<no card>")};
        return {cell->HPZL->text(), cell->HPHM->text(), cell->BLDD->text(), cell->YYCC->text()};
    }

    QString vehicleRowText()
    {
        return screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0))->textLabel()->text();
    }

    std::shared_ptr<Veh_YWYY_Controller> screen;
};

// Opens the dialog and cancels it, which must send nothing, then picks a vehicle and checks the
// query, the sections and the cards.
TEST_F(VehicleAppointmentListTest, AVehiclePickListsItsAppointmentsOneCardEach)
{
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(vehicleRowText(), QStringLiteral("请选择车辆"));
    ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath::forRow(0, 0)));
    auto dialog = ui::testing::visibleTableAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->rowTexts(), (std::vector<QString> {QStringLiteral("岵A12345"), QStringLiteral("岵A67890")}));
    app.screenshot(QStringLiteral("vehicle_appointments_vehicles"));
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    EXPECT_TRUE(app.callsOf("T067").empty());

    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    const auto query = app.callsOf("T067");
    ASSERT_EQ(query.size(), 1u);
    // Compared as a whole text with its line break. The plate goes out without the leading 岵 that
    // the row shows.
    EXPECT_EQ(query[0].document, "{\"HPHM\":\"A12345\",\"HPZL\":\"02\"}\n");
    EXPECT_EQ(fake::testing::headerMember(query[0], "Fzjg"), "岵A");

    ui::TableView *table = screen->tableView();
    // The vehicle row and three appointments.
    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(vehicleRowText(), QStringLiteral("岵A12345"));
    EXPECT_EQ(table->rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)).height(), 40.0);
    EXPECT_EQ(table->footerTitleForSection(0), QString());
    // Each card has its own section with a single row, so that the hint about the long press can
    // stand below it as the section's footer. The vehicle row has no such footer.
    for (int section = 1; section <= 3; ++section) {
        EXPECT_EQ(table->numberOfRowsInSection(section), 1) << section;
        EXPECT_EQ(table->rectForRowAtIndexPath(ui::IndexPath::forRow(0, section)).height(), 130.0) << section;
        EXPECT_EQ(table->footerTitleForSection(section), QStringLiteral("---长按解除预约---")) << section;
    }
    // Section 2 is the middle appointment added in SetUp, between the demo one and the last.
    EXPECT_EQ(cardTexts(2),
        (std::vector<QString> {QStringLiteral("小型汽车"), QStringLiteral("岵A12345"),
            QStringLiteral("澜阳市车管所中城业务大厅"), QStringLiteral("上午(09:00-12:00)")}));
    EXPECT_EQ(cardTexts(3)[2], QStringLiteral("澜阳市车管所东城服务站"));
    EXPECT_EQ(table->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0))->tag(), 0);
    // The tag follows the section, and has to be set again when a card moves up, as the test that
    // cancels the middle one checks.
    for (int section = 1; section <= 3; ++section)
        EXPECT_EQ(card(section)->tag(), section);
    // A query that finds appointments gives no notice.
    EXPECT_TRUE(ui::Notice::messages().empty());
    // Scrolls back to the top so that the picture begins with the vehicle row.
    table->setContentOffset(QPointF(0, 0));
    app.screenshot(QStringLiteral("vehicle_appointments"));
}

// Three presses in turn: too short on a card, long enough on the vehicle row, and long enough on a
// card. Only the last may open the menu.
TEST_F(VehicleAppointmentListTest, OnlyALongPressOnAnAppointmentOffersTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    ui::MenuController &menu = ui::MenuController::shared();
    ASSERT_NO_FATAL_FAILURE(press(2, 0.5));
    EXPECT_FALSE(menu.isMenuVisible());
    ASSERT_NO_FATAL_FAILURE(press(0, 1.5));
    EXPECT_FALSE(menu.isMenuVisible());
    // The press on the vehicle row was recognised and its section noted, yet no menu came up, as
    // section 0 is no appointment.
    EXPECT_EQ(screen->selectedSection(), 0);
    EXPECT_FALSE(ui::testing::visibleTableAlert()) << "a recognised long press is no tap";

    ASSERT_NO_FATAL_FAILURE(press(2, 1.5));
    ASSERT_TRUE(menu.isMenuVisible());
    ASSERT_EQ(menu.visibleItems().size(), 1u);
    EXPECT_EQ(menu.visibleItems()[0].title, QStringLiteral("解除该预约信息"));
    // The menu names its action by this string, which belongs to the item_DeleteAction that other
    // tests call directly.
    EXPECT_EQ(menu.visibleItems()[0].action, "item_DeleteAction:");
    // The pressed card takes the first responder while the menu points into the table, at a
    // rectangle of 50 by 50.
    EXPECT_TRUE(card(2)->isFirstResponder());
    EXPECT_EQ(menu.targetView(), screen->tableView());
    EXPECT_EQ(menu.targetRect().size(), QSizeF(50, 50));
    EXPECT_EQ(screen->selectedSection(), 2);
    app.screenshot(QStringLiteral("vehicle_appointments_menu"));
    if (menu.menuWidget())
        ui::testing::saveScreenshot(menu.menuWidget(), QStringLiteral("vehicle_appointments_menu_item"));
}

TEST_F(VehicleAppointmentListTest, CancellingTheMiddleOfThreeMovesTheThirdUp)
{
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    // A copy taken before the cancel, since the list is about to change. Entry 2 is the card in
    // section 3.
    const Veh_YWYY_InfoNode third = screen->appointments().at(2);
    ASSERT_NO_FATAL_FAILURE(press(2, 1.5));
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    // The list shrinks only when the service's answer has been handled, so this waits for the
    // whole cancel and not just for the call.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return screen->appointments().size() == 2; }));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("解除预约成功"));

    const auto cancel = app.callsOf("T064");
    ASSERT_EQ(cancel.size(), 1u);
    // The address and data source are the handset's, whatever the record holds.
    EXPECT_EQ(cancel[0].document,
        "{\"CZIP\":\"\",\"LX\":\"1\",\"SFZMHM\":\"990102199001011234\",\"SJLY\":\"04\","
        "\"YWBLDD\":\"P001\",\"YYCC\":\"01\",\"YYRQ\":\"2030-03-11\"}\n");
    EXPECT_EQ(fake::testing::headerMember(cancel[0], "Fzjg"), "岵A");
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    // The third has moved from entry 2 to entry 1, unchanged, and its card from section 3 to
    // section 2 with a new tag.
    EXPECT_EQ(screen->appointments()[1], third);
    EXPECT_EQ(cardTexts(2)[2], QStringLiteral("澜阳市车管所东城服务站"));
    EXPECT_EQ(card(2)->tag(), 2);
    // The service holds two as well, so the list on the screen and the stored appointments agree.
    EXPECT_EQ(app.fake().world().value("SELECT count(*) FROM appointments WHERE HPHM = 'A12345'"), "2");
}

TEST_F(VehicleAppointmentListTest, ARefusedCancelShowsTheServicesTextAndKeepsTheList)
{
    // Hands the middle appointment, found by its CZIP, to another account. The query asks by plate
    // and still lists it, but the service refuses to let demo01 cancel it.
    app.fake().world().execute("UPDATE appointments SET YHDH = 'demo03' WHERE CZIP = '10.1.2.3'");
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    const auto before = screen->appointments();
    ASSERT_NO_FATAL_FAILURE(press(2, 1.5));
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    // A refusal comes as an alert, where a success gives a notice, so the wait is for the alert's
    // text.
    ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("只能解除本人的预约"));
    // Entry by entry the same as before: a card may leave the list only after the service has
    // accepted the cancel.
    EXPECT_EQ(screen->appointments(), before);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 4);
}

// Goes from a full list to an empty one and then to a failed query. In both cases the cards of the
// vehicle before must not stay.
TEST_F(VehicleAppointmentListTest, AVehicleWithoutAppointmentsAfterOneWithLeavesTheVehicleRowAlone)
{
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    ASSERT_EQ(screen->tableView()->numberOfSections(), 4);
    ASSERT_NO_FATAL_FAILURE(pickVehicle(1));
    EXPECT_EQ(app.callsOf("T067").back().document, "{\"HPHM\":\"A67890\",\"HPZL\":\"02\"}\n");
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    // The row names the new vehicle even though it has nothing to list.
    EXPECT_EQ(vehicleRowText(), QStringLiteral("岵A67890"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("暂时没有预约信息"));
    app.screenshot(QStringLiteral("vehicle_appointments_none"));

    // A12345 does have appointments, so the empty list below comes from the dropped connection,
    // and its notice differs from the one for no appointments.
    app.fake().injectFault("T067", fake::Fault::dropConnection());
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("网络或者服务器错误"));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
}

// A long press notes a section, but the list can change before the menu item is used. The cancel
// must not fall on whatever has taken that place since.
TEST_F(VehicleAppointmentListTest, AStaleLongPressCancelsNothing)
{
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    ASSERT_NO_FATAL_FAILURE(press(2, 1.5));
    ASSERT_TRUE(ui::MenuController::shared().isMenuVisible());
    // Meanwhile another vehicle was chosen: the position pressed is no longer in the list.
    ASSERT_NO_FATAL_FAILURE(pickVehicle(1));
    screen->item_DeleteAction(nullptr);
    // And back: the position is there again, with another appointment than the one pressed.
    app.fake().world().execute("DELETE FROM appointments WHERE CZIP = '10.1.2.3'");
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    // The middle one is gone, so section 2, the one pressed, now holds the last appointment. The
    // position is valid again but means another record.
    ASSERT_EQ(screen->appointments().size(), 2u);
    screen->item_DeleteAction(nullptr);
    // Gives a cancel sent by mistake time to be recorded, so that the empty T064 list covers both
    // calls of the action.
    app::testing::AppHarness::settle();
    EXPECT_TRUE(app.callsOf("T064").empty());
    EXPECT_EQ(screen->appointments().size(), 2u);
}

// Calls the actions directly, one after another with no return to the event loop between them, so
// the first cancel is still running when the others come.
TEST_F(VehicleAppointmentListTest, ASecondCancelOrPickWhileACancelRunsIsIgnored)
{
    ASSERT_NO_FATAL_FAILURE(pickVehicle(0));
    ASSERT_NO_FATAL_FAILURE(press(1, 1.5));
    ASSERT_TRUE(ui::MenuController::shared().isMenuVisible());
    // The completion of the first cannot run before control is back in the event loop.
    screen->item_DeleteAction(nullptr);
    screen->item_DeleteAction(nullptr);
    // A new query now would replace the list that the running cancel is about to change, so it is
    // turned away as well.
    screen->querAndLoad_YWYY();
    ASSERT_TRUE(ui::testing::waitUntil([&] { return screen->appointments().size() == 2; }));
    app::testing::AppHarness::settle();
    EXPECT_EQ(app.callsOf("T064").size(), 1u);
    // The one T067 is the query of pickVehicle() at the start.
    EXPECT_EQ(app.callsOf("T067").size(), 1u);
}

// An account without vehicles: demo01 after its binding went.
class VehicleAppointmentListWithoutVehicleTest : public businesstest::BusinessScreenTest
{ };

TEST_F(VehicleAppointmentListWithoutVehicleTest, TheVehicleDialogHasNoRows)
{
    app.fake().world().execute("DELETE FROM veh_bindings WHERE YHDH = 'demo01'");
    // The bindings have to be read again after the delete and before the screen is made; the check
    // makes sure that no vehicle is left for the dialog.
    ASSERT_TRUE(NetSysUserVeh::instance()->refreshVehicles().empty());
    auto screen = Veh_YWYY_Controller::create();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(businesstest::pushOnTabs(*tabs, screen));
    ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath::forRow(0, 0)));
    auto dialog = ui::testing::visibleTableAlert();
    ASSERT_TRUE(dialog);
    // The dialog still opens, with no rows, and can be cancelled. The vehicle row then keeps its
    // prompt and no query is sent.
    EXPECT_TRUE(dialog->rowTexts().empty());
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    EXPECT_EQ(screen->vehicleRowTitle(), QStringLiteral("请选择车辆"));
    EXPECT_TRUE(app.callsOf("T067").empty());
}

} // namespace
