// My licences, the binding of a licence and the licence record, driven offscreen in the running
// application against the in-process fake service, from the account hub to the paid violation.

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "app/kit/right_detail_cell.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "licence/add_dirver_license_controller.h"
#include "licence/driver_info_cell.h"
#include "licence/jsrxx_controller.h"
#include "licence/wdjz_controller.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"
#include "violation/illegal_info_cell.h"
#include "violation/illegal_info_controller.h"
#include "violation_road.h"

namespace {

// 张三 (demo01) and his licence in the demo world.
constexpr char kZhangSan[] = "990102199001011234";
constexpr char kZhangSanArchive[] = "990100123456";
// 李四 (demo02): his licence's archive number needs the authority choice (岵B, 垣川市).
constexpr char kLiSi[] = "990202198505051236";
constexpr char kLiSiArchive[] = "990000654321";

QString detail(RightDetailCell *cell)
{
    return cell->detailTextLabel()->text();
}

// The texts of a licence row: name, authority, identity document number.
QStringList rowOf(ui::TableView *table, int row)
{
    auto *cell = dynamic_cast<DriverInfo_Cell *>(table->cellForRowAtIndexPath(ui::IndexPath {0, row}));
    if (!cell)
        return {};
    return {cell->XM->text(), cell->FZJG->text(), cell->SFZMHM->text()};
}

class MyLicencesTest : public businesstest::BusinessScreenTest
{
protected:
    void TearDown() override { ui::MenuController::shared().setMenuVisible(false, false); }

    std::shared_ptr<WDJZ_Controller> openMyLicences()
    {
        businesstest::openFromHub(app, *tabs, 0);
        return app.waitForScreen<WDJZ_Controller>();
    }

    // Answers the newest alert with its only button and returns its message ("" when none).
    static QString answerAlert()
    {
        ui::AlertView *alert = ui::testing::topAlert();
        if (!alert)
            return QString();
        const QString message = alert->message();
        alert->clickButtonAtIndex(0);
        ui::testing::pump();
        return message;
    }

    // Waits for the binding's thread and its completion on the main queue.
    static void settleBinding(AddDirverLicenseController &screen)
    {
        ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(10000));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen.isBinding(); }));
        ui::testing::pump();
    }

    // Long-presses `row` for `seconds`; whether the menu "删除" came up.
    bool pressRow(WDJZ_Controller &list, int row, double seconds = 1.2)
    {
        EXPECT_TRUE(ui::testing::longPressRow(list.tableView(), ui::IndexPath {0, row}, seconds));
        ui::MenuController &menu = ui::MenuController::shared();
        return menu.isMenuVisible() && menu.visibleItems().size() == 1
            && menu.visibleItems()[0].title == QStringLiteral("删除");
    }
};

TEST_F(MyLicencesTest, FromTheHubThroughBindingAndTheRecordToAPaidViolation)
{
    auto list = openMyLicences();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("我的驾驶证"));
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(rowOf(list->tableView(), 0), (QStringList {QStringLiteral("张三"), QStringLiteral("岵A"), kZhangSan}));
    EXPECT_EQ(list->tableView()->cellForRowAtIndexPath({0, 0})->tag(), 0);
    app.screenshot(QStringLiteral("my_licences"));

    // Unbind the licence by a long press, then bind it again.
    ASSERT_TRUE(pressRow(*list, 0));
    EXPECT_TRUE(list->tableView()->cellForRowAtIndexPath({0, 0})->isFirstResponder());
    app.screenshot(QStringLiteral("my_licences_menu"));
    app.fake().clearCalls();
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    EXPECT_EQ(answerAlert(), QStringLiteral("解除绑定成功"));
    ASSERT_EQ(app.callsOf("RES_T022").size(), 1u);
    EXPECT_EQ(app.callsOf("RES_T022")[0].document, "{\"SXH\":\"105\",\"YHDH\":\"demo01\"}\n");
    EXPECT_EQ(fake::testing::headerMember(app.callsOf("RES_T022")[0], "Fzjg"), "岵A");
    EXPECT_EQ(app.interfaces().back(), "RES_T020");
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);

    ASSERT_TRUE(ui::testing::tapRightBarButton(*list->navigationController()));
    auto add = app.waitForScreen<AddDirverLicenseController>();
    ASSERT_TRUE(add);
    ui::testing::focus(add->SFZMHM);
    ui::testing::type(add->SFZMHM, kZhangSan);
    ui::testing::focus(add->DABH);
    ui::testing::type(add->DABH, kZhangSanArchive);
    app.screenshot(QStringLiteral("add_licence"));
    app.fake().clearCalls();
    ui::testing::tapButton(add->view(), QStringLiteral("确定"));
    settleBinding(*add);
    EXPECT_EQ(answerAlert(), QStringLiteral("添加成功"));
    // No choice was needed: the authority comes from the archive number.
    ASSERT_EQ(app.callsOf("D010").size(), 1u);
    EXPECT_EQ(fake::testing::headerMember(app.callsOf("D010")[0], "Fzjg"), "岵A");
    EXPECT_EQ(app.callsOf("RES_T021").size(), 1u);
    ASSERT_EQ(app.waitForScreen<WDJZ_Controller>(), list);
    EXPECT_EQ(rowOf(list->tableView(), 0), (QStringList {QStringLiteral("张三"), QStringLiteral("岵A"), kZhangSan}));

    // The record: the rows as stored, codes not turned into names.
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), {0, 0}));
    auto record = app.waitForScreen<JSRXX_Controller>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->licenceNumber(), kZhangSan);
    EXPECT_EQ(record->authority(), "岵A");
    EXPECT_EQ(detail(record->XM), QStringLiteral("张三"));
    EXPECT_EQ(detail(record->SFZHM), kZhangSan);
    EXPECT_EQ(detail(record->ZJCX), QStringLiteral("C1"));
    EXPECT_EQ(detail(record->YXQZ), QStringLiteral("2026-05-01 00:00:00"));
    EXPECT_EQ(detail(record->JSZZT), QStringLiteral("A"));
    EXPECT_EQ(detail(record->FZJG), QStringLiteral("岵A"));
    EXPECT_EQ(detail(record->SYXQ), QStringLiteral("2026-05-01 00:00:00"));
    EXPECT_EQ(detail(record->QFRQ), QStringLiteral("2016-05-01 00:00:00"));
    app.screenshot(QStringLiteral("licence_record"));

    // The violations: page 1 handed over, then the second page by pulling up.
    app.fake().clearCalls();
    ASSERT_TRUE(ui::testing::tapRow(record->tableView(), {1, 0}));
    auto violations = app.waitForScreen<IllegalInfoController>();
    ASSERT_TRUE(violations);
    EXPECT_EQ(violations->title(), QStringLiteral("交通违法信息"));
    ASSERT_EQ(violations->items().size(), 10u);
    const auto x011 = app.callsOf("X011");
    ASSERT_FALSE(x011.empty());
    EXPECT_EQ(fake::testing::headerMember(x011[0], "Fzjg"), "岵A");
    EXPECT_NE(x011[0].document.find(std::string("\"pagenum\":\"1\"")), std::string::npos);
    EXPECT_NE(x011[0].document.find(std::string("\"v_jszh\":\"") + kZhangSan + "\""), std::string::npos);
    app.screenshot(QStringLiteral("licence_violations"));
    ASSERT_TRUE(businesstest::pullUp(*violations));
    EXPECT_EQ(violations->items().size(), 12u);
    EXPECT_FALSE(violations->hasMore);

    // The newest violation, W0001, is unprocessed: process it, pay it, and the list shows it paid.
    ASSERT_EQ(violations->items()[0].XH, "W0001");
    ASSERT_EQ(violations->items()[0].CLSJ, "");
    const std::string decision = businesstest::processAndPay(app, *violations, 0, kZhangSanArchive, "licence_road");
    ASSERT_FALSE(decision.empty());
    ASSERT_EQ(violations->items().size(), 10u);
    EXPECT_EQ(violations->items()[0].XH, "W0001");
    EXPECT_EQ(violations->items()[0].JKBJ, "1");
    EXPECT_EQ(violations->items()[0].JDSBH, decision);
    auto *cell = dynamic_cast<IllegalInfo_Cell *>(violations->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->JKBJ->text(), QStringLiteral("已交款"));
    app.screenshot(QStringLiteral("licence_violations_paid"));
    ASSERT_TRUE(ui::testing::tapRow(violations->tableView(), {0, 0}));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("已经交款"));
}

} // namespace
