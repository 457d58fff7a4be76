// The licence tab walked as a person walks it after a login: from the tab bar through the licence
// menu and the licence selection into each business screen and back, offscreen against the
// in-process fake service, one walk per business, each ending where its result shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/right_detail_cell.h"
#include "app/kit/storyboard_ids.h"
#include "appointment_support.h"
#include "business_screen_support.h"
#include "fakeservice/fake_service.h"
#include "fakeservice/world.h"
#include "flow_query_screen_test.h"
#include "licence/biz_info_cell.h"
#include "licence/drv_lic_change_info_controller.h"
#include "licence/drv_lic_transact_query_controller.h"
#include "licence/drv_license_biz_appoint_controller2.h"
#include "licence/drv_license_biz_query_controller.h"
#include "licence/drv_license_reissue_controller.h"
#include "licence/drv_license_reissue_controller2.h"
#include "licence/drv_license_select_controller.h"
#include "licence/jzyw_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/driver_license_api.h"
#include "walk_steps.h"

namespace {

using namespace licence::scenes;
using businesstest::answerMessageBox;

// The menu's items.
constexpr int kLostReissue = 0;
constexpr int kBooking = 2;
constexpr int kContactChange = 3;
constexpr int kTransactQuery = 4;
constexpr int kAppointmentList = 5;

// 张三's licence, bound to demo01.
const char *const kIdentity = "990102199001011234";
const char *const kMobile = "13900000001";
const QString kArchive = QStringLiteral("990100123456");

// The text of the detail label of a record cell ("<none>" without the cell).
QString detail(ui::TableViewCell *cell)
{
    return cell && cell->detailTextLabel() ? cell->detailTextLabel()->text() : QStringLiteral("<none>");
}

// The licence tab of the logged-in account.
class LicenceWalk : public businesstest::TabWalk<JZYW_Controller>
{
protected:
    LicenceWalk() : TabWalk(app::scenes::kLicenceMenu, QStringLiteral("walk_licence_")) { }

    // Opens the selection through item `item`, chooses 张三's licence and passes its archive number;
    // the business screen as a Screen, or null. `shotName` names a screenshot of the selection
    // filled in (none when null).
    template <class Screen> std::shared_ptr<Screen> throughTheSelection(int item, const char *shotName = nullptr)
    {
        auto select = open<DrvLicenseSelectController>(item);
        if (!select || !businesstest::chooseLicence(*select, 0))
            return nullptr;
        if (shotName) {
            businesstest::typeInto(select->DABH, kArchive);
            shot(shotName);
        }
        return std::dynamic_pointer_cast<Screen>(businesstest::nextWithArchiveNumber(*select, kArchive));
    }
};

using UnverifiedLicenceWalk = businesstest::AsUnverified<LicenceWalk>;

TEST_F(UnverifiedLicenceWalk, FindsTheReissuesContactChangeAndQueryClosed)
{
    businesstest::expectRealNameGate(*menu, *navigation,
        {nullptr, nullptr, kDrvLicenseSelect, nullptr, nullptr, kBizQuery},
        QStringLiteral("子模块需要实名认证后才能使用!"));
}

TEST_F(LicenceWalk, BooksThroughTheSelectionAndCancelsInTheAppointmentList)
{
    auto booking = throughTheSelection<DrvLicenseBizAppointController2>(kBooking, "select");
    ASSERT_TRUE(booking);
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_EQ(booking->licence().SFZMHM, kIdentity);

    // The first place of 岵A, then its first open slot.
    ASSERT_TRUE(ui::testing::tapRow(booking->tableView(), ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(businesstest::openedDialog());
    shot("booking_places");
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    ASSERT_TRUE(ui::testing::tapRow(booking->tableView(), ui::IndexPath::forRow(1, 0)));
    ASSERT_TRUE(businesstest::openedDialog());
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    const QString day1 = QString::fromLatin1(businesstest::kDay1);
    EXPECT_EQ(booking->YWBLDD->text(), QStringLiteral("澜阳市车管所中城业务大厅"));
    EXPECT_EQ(booking->YYRQ->text(), day1 + QStringLiteral("下午(13:30-17:00)"));
    shot("booking");

    // Submitted: back past the selection to the menu, and the service holds the appointment.
    ui::testing::tapButton(booking->view(), QStringLiteral("提交预约"));
    EXPECT_EQ(answerMessageBox(), QStringLiteral("业务预约提交成功"));
    ASSERT_TRUE(businesstest::backAtTheTabs(*tabs));
    EXPECT_EQ(app.applicationTop(), menu);
    const auto booked = [this] {
        return app.fake().world().value("SELECT count(*) FROM appointments WHERE LX = '2' AND SFZMHM = ?1 AND "
                                        "YWBLDD = 'P001' AND YYRQ = ?2 AND YYCC = '02'",
            {kIdentity, businesstest::kDay1});
    };
    EXPECT_EQ(booked(), "1");

    // The appointment list shows it after the demo world's own appointment.
    auto list = open<DrvLicenseBizQueryController>(kAppointmentList);
    ASSERT_TRUE(list);
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    app.settle();
    ASSERT_EQ(list->tableView()->numberOfSections(), 3);
    const auto shown = [&list](int section, int row) {
        return detail(list->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, section)));
    };
    constexpr int kPlaceRow = 1;
    constexpr int kDateRow = 2;
    constexpr int kSlotRow = 3;
    EXPECT_EQ(shown(2, kPlaceRow), QStringLiteral("澜阳市车管所中城业务大厅"));
    EXPECT_EQ(shown(2, kDateRow), day1);
    EXPECT_EQ(shown(2, kSlotRow), QStringLiteral("下午(13:30-17:00)"));
    shot("appointments");

    // Held for a second, it offers its cancelling, which takes it away and leaves the other.
    ASSERT_TRUE(ui::testing::longPressRow(list->tableView(), ui::IndexPath::forRow(kDateRow, 2), 1.5));
    ASSERT_TRUE(ui::testing::chooseMenuItem(QStringLiteral("解除该预约信息")));
    EXPECT_EQ(answerMessageBox(), QStringLiteral("已成功解除预约!"));
    EXPECT_EQ(booked(), "0");
    ASSERT_EQ(list->tableView()->numberOfSections(), 2);
    EXPECT_NE(shown(1, kDateRow), day1);
}

TEST_F(LicenceWalk, ReissuesALostLicenceAndPaysItsFeeFromTheBusinessQuery)
{
    auto step1 = open<DrvLicenseReissueController>(kLostReissue);
    ASSERT_TRUE(step1);
    EXPECT_EQ(step1->title(), QStringLiteral("驾证遗失补证"));
    businesstest::typeInto(step1->SFZMHM, QString::fromLatin1(kIdentity));
    ui::testing::tapButton(step1->view(), QStringLiteral("下一步"));
    auto step2 = app.waitForScreen<DrvLicenseReissueController2>();
    ASSERT_TRUE(step2);
    ASSERT_TRUE(ui::testing::waitUntil([&] { return detail(step2->XM) == QStringLiteral("张三"); }));
    EXPECT_EQ(detail(step2->LXDH), QString::fromLatin1(kMobile));

    // The code goes to the licence's mobile number; the fake's log tells it.
    ui::testing::tapButton(step2->view(), QStringLiteral("获取验证码"));
    EXPECT_EQ(answerMessageBox(), QStringLiteral("获取短信验证码成功，请注意查收!"));
    const std::string code = app.fake().lastSmsCode(kMobile);
    ASSERT_EQ(code.size(), 6u);
    businesstest::typeInto(step2->DXYZM, QString::fromStdString(code));
    shot("reissue");
    ui::testing::tapButton(step2->view(), QStringLiteral("提交申请"));
    EXPECT_EQ(answerMessageBox(), QStringLiteral("提交成功!"));

    // Back through step 1 to the menu, on to the business query of lost licences.
    ui::testing::tapButton(step2->view(), QStringLiteral("上一步"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return app.applicationTop() == step1; }));
    ASSERT_TRUE(businesstest::backTo(*menu));
    auto queryScreen = open<DrvLicTransactQueryController>(kTransactQuery);
    ASSERT_TRUE(queryScreen);
    constexpr int kTypeRow = 0;
    constexpr int kLicenceRow = 1;
    choose(*queryScreen, kTypeRow, 2);
    EXPECT_EQ(rowText(*queryScreen, kTypeRow), QStringLiteral("遗失补证"));
    choose(*queryScreen, kLicenceRow, 0);
    query(*queryScreen);

    // The new application first (the newest), above the demo world's unpaid one.
    const auto &found = queryScreen->drvFlowInfo().vc_info;
    ASSERT_EQ(found.size(), 2u);
    const std::string id = found[0].ID;
    EXPECT_NE(id, "DF0001");
    EXPECT_EQ(found[1].ID, "DF0001");
    expectCard<BizInfo_Cell>(*queryScreen, 1,
        {{&BizInfo_Cell::C_YWLX, QStringLiteral("驾驶证遗失补证")}, {&BizInfo_Cell::XM, QStringLiteral("张三")},
            {&BizInfo_Cell::SQRQ, QStringLiteral("2030-03-10 10:00:00")},
            {&BizInfo_Cell::C_SHJG, QStringLiteral("审核通过")}, {&BizInfo_Cell::C_JFBJ, QStringLiteral("0")}});
    shot("transact_query");

    // Its card leads to the payment of its fee, paid on the bank's page; the next query shows it
    // paid and the other one still unpaid.
    ASSERT_NO_FATAL_FAILURE(payFromTheCard(
        *queryScreen, 1, {QStringLiteral("驾驶证遗失补证"), QStringLiteral("10元"), "2", id, "drv_flows"}));
    ASSERT_EQ(queryScreen->drvFlowInfo().vc_info.size(), 2u);
    EXPECT_EQ(card(*queryScreen, 1, &BizInfo_Cell::C_JFBJ), QStringLiteral("1"));
    EXPECT_EQ(card(*queryScreen, 2, &BizInfo_Cell::C_JFBJ), QStringLiteral("0"));
    shot("transact_query_paid");
}

TEST_F(LicenceWalk, ChangesTheContactDataThroughTheSelectionAndTheRecordHoldsThem)
{
    auto change = throughTheSelection<DrvLicChangeInfoController>(kContactChange);
    ASSERT_TRUE(change);
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    ASSERT_TRUE(ui::testing::waitUntil([&] { return change->XZQH_City->text() == QStringLiteral("澜阳市"); }));
    EXPECT_EQ(change->XZQH_Town->text(), QStringLiteral("中城区"));

    ASSERT_TRUE(businesstest::fillContactChange(
        *change, QStringLiteral("垣川市"), QStringLiteral("南岸区"), businesstest::validContactInput()));
    shot("contact_change");
    businesstest::submitContact(*change);
    EXPECT_EQ(answerMessageBox(), QStringLiteral("变更成功"));

    // Back past the selection at the menu; the licence's record holds the new data.
    ASSERT_TRUE(businesstest::backAtTheTabs(*tabs));
    EXPECT_EQ(app.applicationTop(), menu);
    DriverLicense_API api;
    const JZXX_Info record = api.queryLicense(kIdentity, "岵A");
    ASSERT_TRUE(api._success) << api.error;
    EXPECT_EQ(record.LXZSXXDZ, "澜垣省垣川市南岸区示例大道100号2单元");
    EXPECT_EQ(record.LXZSYZBM, "999003");
    EXPECT_EQ(record.DZYX, "new.mail@example.com");
    EXPECT_EQ(record.SJHM, kMobile);
}

} // namespace
