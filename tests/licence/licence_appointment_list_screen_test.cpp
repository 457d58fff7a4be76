// The licence appointment list, entered as the licence menu enters it, in the running application
// against the in-process fake service: the licence choice, the sections, the highlight, the long
// press and its menu, and cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/storyboard_ids.h"
#include "appointment_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "licence/drv_license_biz_query_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"

namespace {

using businesstest::kDay1;
using businesstest::kDay2;

const char *const kLicenceNumber = "990102199001011234";

// The screen made from its scene and pushed above the tab bar, as the licence menu's segue does.
std::shared_ptr<DrvLicenseBizQueryController> openList(MainTabBarViewController &tabs)
{
    auto screen = std::dynamic_pointer_cast<DrvLicenseBizQueryController>(
        ui::Storyboard::named(app::scenes::kMainStoryboard)
            .instantiateViewControllerWithIdentifier(licence::scenes::kBizQuery));
    return screen && businesstest::pushOnTabs(tabs, screen) ? screen : nullptr;
}

ui::TableViewCell *cellAt(DrvLicenseBizQueryController &screen, int section, int row)
{
    return screen.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, section));
}

class LicenceAppointmentListTest : public businesstest::AppointmentScreenTest
{
protected:
    void SetUp() override
    {
        businesstest::AppointmentScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        // Beside the demo appointment (the day after the world was made): a middle one carrying its
        // own terminal address and data source, and a last one.
        businesstest::addAppointment(app.fake().world(),
            {{"LX", "2"}, {"YWBLDD", "P001"}, {"C_YWBLDD", "澜阳市车管所中城业务大厅"}, {"YYRQ", kDay1}, {"YYCC", "02"},
                {"C_YYCC", "下午(13:30-17:00)"}, {"CZIP", "10.1.2.3"}, {"SJLY", "05"}});
        businesstest::addAppointment(app.fake().world(),
            {{"LX", "2"}, {"YWBLDD", "P002"}, {"C_YWBLDD", "澜阳市车管所东城服务站"}, {"YYRQ", kDay2}, {"YYCC", "01"},
                {"C_YYCC", "上午(09:00-12:00)"}});
        screen = openList(*tabs);
        ASSERT_TRUE(screen);
        app.fake().clearCalls();
    }

    // Taps the licence row, picks licence `row` and waits until the query's completion has run.
    void pickLicence(int row = 0)
    {
        const std::size_t before = app.callsOf("T066").size();
        ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath::forRow(0, 0)));
        auto dialog = ui::testing::visibleTableAlert();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->title(), QStringLiteral("请选择驾驶证"));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return app.callsOf("T066").size() == before + 1; }));
        app::testing::AppHarness::settle();
    }

    // Holds row `row` of section `section` for `seconds` of nominal time.
    void press(int section, int row, double seconds)
    {
        ASSERT_TRUE(ui::testing::longPressRow(screen->tableView(), ui::IndexPath::forRow(row, section), seconds));
    }

    // Long-presses section `section`, chooses the menu's item and waits for the cancel's message.
    void cancelSection(int section)
    {
        ASSERT_NO_FATAL_FAILURE(press(section, 2, 1.5));
        ASSERT_TRUE(ui::MenuController::shared().isMenuVisible());
        ASSERT_TRUE(ui::MenuController::shared().trigger(0));
        ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    }

    // The rows of every section, as the user sees them: the caption, then the value.
    std::vector<QString> sectionTexts(int section)
    {
        std::vector<QString> texts;
        for (int row = 0; row < screen->tableView()->numberOfRowsInSection(section); ++row) {
            ui::TableViewCell *cell = cellAt(*screen, section, row);
            texts.push_back(cell ? cell->textLabel()->text() + "|" + cell->detailTextLabel()->text() : "<none>");
        }
        return texts;
    }

    bool rowSelected(int section, int row)
    {
        const auto selected = screen->tableView()->indexPathsForSelectedRows();
        return std::find(selected.begin(), selected.end(), ui::IndexPath::forRow(row, section)) != selected.end();
    }

    std::shared_ptr<DrvLicenseBizQueryController> screen;
};

TEST_F(LicenceAppointmentListTest, ALicencePickListsItsAppointmentsOneSectionEach)
{
    // Before a pick: the licence row alone, and nothing sent.
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(cellAt(*screen, 0, 0)->textLabel()->text(), QStringLiteral("请选择驾驶证"));
    EXPECT_EQ(screen->licenceTexts(), QStringList {QStringLiteral("张三 (990102199001011234)")});

    ASSERT_NO_FATAL_FAILURE(pickLicence());
    const auto query = app.callsOf("T066");
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(query[0].document, std::string("{\"LX\":\"2\",\"SFZMHM\":\"") + kLicenceNumber + "\"}\n");
    EXPECT_EQ(fake::testing::headerMember(query[0], "Fzjg"), "岵A");

    ui::TableView *table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(cellAt(*screen, 0, 0)->textLabel()->text(), QStringLiteral("张三(990102199001011234)"));
    EXPECT_EQ(table->footerTitleForSection(0), QString());
    for (int section = 1; section <= 3; ++section) {
        EXPECT_EQ(table->numberOfRowsInSection(section), 5) << section;
        EXPECT_EQ(table->footerTitleForSection(section), QStringLiteral("---长按解除预约---")) << section;
    }
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(sectionTexts(2),
        (std::vector<QString> {QStringLiteral("驾驶证业务预约|"), QStringLiteral("办理地点|澜阳市车管所中城业务大厅"),
            QStringLiteral("预约日期|2030-03-11"), QStringLiteral("预约场次|下午(13:30-17:00)"),
            QStringLiteral("记录状态|已预约")}));
    EXPECT_EQ(cellAt(*screen, 3, 1)->detailTextLabel()->text(), QStringLiteral("澜阳市车管所东城服务站"));
    // Every row of an appointment carries its section; the licence row none.
    EXPECT_EQ(cellAt(*screen, 0, 0)->tag(), 0);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(cellAt(*screen, 3, row)->tag(), 3) << row;
    EXPECT_TRUE(ui::Notice::messages().empty());
    table->setContentOffset(QPointF(0, 0));
    app.screenshot(QStringLiteral("licence_appointments"));
}

TEST_F(LicenceAppointmentListTest, AShortPressHighlightsTheSectionAndALongOneOffersTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    ui::MenuController &menu = ui::MenuController::shared();

    // Half a second is a tap: the whole section is highlighted, no menu.
    ASSERT_NO_FATAL_FAILURE(press(2, 1, 0.5));
    EXPECT_FALSE(menu.isMenuVisible());
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(rowSelected(2, row)) << row;
    EXPECT_EQ(DrvLicenseBizQueryController::rememberedSection(), 2);

    // The licence row held long: nothing.
    ASSERT_NO_FATAL_FAILURE(press(0, 0, 1.5));
    EXPECT_FALSE(menu.isMenuVisible());
    EXPECT_EQ(screen->selectedSection(), 0);
    if (auto dialog = ui::testing::visibleTableAlert())
        ADD_FAILURE() << "a long press on the licence row opened " << dialog->title().toStdString();

    // An appointment held long: its section is highlighted instead of the last, its cell first
    // responder, the menu at the press point.
    ASSERT_NO_FATAL_FAILURE(press(3, 4, 1.5));
    ASSERT_TRUE(menu.isMenuVisible());
    ASSERT_EQ(menu.visibleItems().size(), 1u);
    EXPECT_EQ(menu.visibleItems()[0].title, QStringLiteral("解除该预约信息"));
    EXPECT_EQ(menu.visibleItems()[0].action, "item_DeleteAction:");
    EXPECT_TRUE(cellAt(*screen, 3, 4)->isFirstResponder());
    EXPECT_EQ(menu.targetView(), screen->tableView());
    EXPECT_EQ(menu.targetRect().size(), QSizeF(50, 50));
    EXPECT_TRUE(
        screen->tableView()->rectForRowAtIndexPath(ui::IndexPath::forRow(4, 3)).contains(menu.targetRect().topLeft()));
    EXPECT_EQ(screen->selectedSection(), 3);
    EXPECT_EQ(screen->selectedAppointment(), screen->appointments().at(2));
    for (int row = 0; row < 5; ++row) {
        EXPECT_TRUE(rowSelected(3, row)) << row;
        EXPECT_FALSE(rowSelected(2, row)) << row;
    }
    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("longPress")).back(), 1.0);
    app.screenshot(QStringLiteral("licence_appointments_menu"));
}

TEST_F(LicenceAppointmentListTest, CancellingTheMiddleOfThreeMovesTheThirdUp)
{
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    const BizAppointInfoNode third = screen->appointments().at(2);
    ASSERT_NO_FATAL_FAILURE(cancelSection(2));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("已成功解除预约!"));

    const auto cancel = app.callsOf("T064");
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel[0].document,
        std::string("{\"CZIP\":\"10.1.2.3\",\"LX\":\"2\",\"SFZMHM\":\"") + kLicenceNumber
            + "\",\"SJLY\":\"05\",\"YWBLDD\":\"P001\",\"YYCC\":\"02\",\"YYRQ\":\"2030-03-11\"}\n");
    EXPECT_EQ(fake::testing::headerMember(cancel[0], "Fzjg"), "岵A");

    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    ASSERT_EQ(screen->appointments().size(), 2u);
    EXPECT_EQ(screen->appointments()[1], third);
    EXPECT_EQ(cellAt(*screen, 2, 1)->detailTextLabel()->text(), QStringLiteral("澜阳市车管所东城服务站"));
    EXPECT_EQ(cellAt(*screen, 2, 0)->tag(), 2);
    EXPECT_EQ(app.fake().world().value("SELECT count(*) FROM appointments WHERE LX = '2' AND YWBLDD = 'P001'"), "0");

    // The section highlighted last is beyond the shorter list; highlighting another goes on.
    app::testing::AppHarness::dismissMessages();
    ASSERT_NO_FATAL_FAILURE(cancelSection(2));
    ASSERT_EQ(screen->tableView()->numberOfSections(), 2);
    app::testing::AppHarness::dismissMessages();
    ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath::forRow(3, 1)));
    EXPECT_TRUE(rowSelected(1, 0));
    EXPECT_EQ(DrvLicenseBizQueryController::rememberedSection(), 1);
}

TEST_F(LicenceAppointmentListTest, ARefusedCancelShowsTheServicesTextAndKeepsTheList)
{
    // The middle appointment was made by another account.
    app.fake().world().execute("UPDATE appointments SET YHDH = 'demo03' WHERE CZIP = '10.1.2.3'");
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    const auto before = screen->appointments();
    ASSERT_NO_FATAL_FAILURE(cancelSection(2));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("只能解除本人的预约"));
    EXPECT_EQ(screen->appointments(), before);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 4);
}

TEST_F(LicenceAppointmentListTest, AStaleLongPressCancelsNothing)
{
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    ASSERT_NO_FATAL_FAILURE(press(3, 1, 1.5));
    ASSERT_TRUE(ui::MenuController::shared().isMenuVisible());
    // Meanwhile the list is queried again and has only the first appointment left.
    app.fake().world().execute("DELETE FROM appointments WHERE YYRQ LIKE '2030-%'");
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    ASSERT_EQ(screen->appointments().size(), 1u);
    screen->item_DeleteAction(nullptr);
    app::testing::AppHarness::settle();
    EXPECT_TRUE(app.callsOf("T064").empty());
    EXPECT_EQ(screen->appointments().size(), 1u);
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QString());
}

TEST_F(LicenceAppointmentListTest, ASecondCancelOrPickWhileACancelRunsIsIgnored)
{
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    ASSERT_NO_FATAL_FAILURE(press(1, 1, 1.5));
    // The completion of the first cannot run before control is back in the event loop.
    screen->item_DeleteAction(nullptr);
    screen->item_DeleteAction(nullptr);
    screen->tableAlertDidSelectRowAtIndexPath(nullptr, ui::IndexPath::forRow(0, 0));
    ASSERT_TRUE(ui::testing::waitUntil([] { return !app::testing::AppHarness::alertMessage().isEmpty(); }));
    app::testing::AppHarness::settle();
    EXPECT_EQ(app.callsOf("T064").size(), 1u);
    EXPECT_EQ(app.callsOf("T066").size(), 1u);
    EXPECT_EQ(screen->appointments().size(), 2u);
}

TEST_F(LicenceAppointmentListTest, NoAppointmentsAndAFailedQueryLeaveTheLicenceRowAlone)
{
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    ASSERT_EQ(screen->tableView()->numberOfSections(), 4);
    app.fake().injectFault("T066", fake::Fault::dropConnection());
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("网络或者服务器错误"));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    app::testing::AppHarness::dismissMessages();

    app.fake().world().execute("DELETE FROM appointments WHERE LX = '2'");
    ASSERT_NO_FATAL_FAILURE(pickLicence());
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("没有查询到业务预约信息"));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(cellAt(*screen, 0, 0)->textLabel()->text(), QStringLiteral("张三(990102199001011234)"));
    app.screenshot(QStringLiteral("licence_appointments_none"));
}

// 李四 has no licence bound.
class LicenceAppointmentListWithoutLicenceTest : public businesstest::BusinessScreenTest
{
protected:
    QString account() const override { return QStringLiteral("demo02"); }
    QString password() const override { return QStringLiteral("demo456"); }
};

TEST_F(LicenceAppointmentListWithoutLicenceTest, TheLicenceRowSaysNoLicenceWasFound)
{
    auto screen = openList(*tabs);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->licenceTexts().isEmpty());
    ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath::forRow(0, 0)));
    EXPECT_EQ(app::testing::AppHarness::alertMessage(), QStringLiteral("没有查到驾驶证"));
    EXPECT_FALSE(ui::testing::visibleTableAlert());
    EXPECT_TRUE(app.callsOf("T066").empty());
}

} // namespace
