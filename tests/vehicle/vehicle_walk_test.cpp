// The vehicle tab walked as a person walks it after a login: from the tab bar through the vehicle
// menu and the vehicle selection into each business screen and back, offscreen against the
// in-process fake service, one walk per business, each ending where its result shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/kit/storyboard_ids.h"
#include "appointment_support.h"
#include "business_screen_support.h"
#include "business_steps.h"
#include "fakeservice/fake_service.h"
#include "fakeservice/world.h"
#include "flow_query_screen_test.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "vehicle/biz_appoint_controller.h"
#include "vehicle/biz_info_veh_cell.h"
#include "vehicle/clyw_controller.h"
#include "vehicle/reissue_number_plate_controller.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/select_vehicle_info_controller.h"
#include "vehicle/veh_flow_query.h"
#include "vehicle/veh_lic_change_info_controller.h"
#include "vehicle/veh_ywyy_controller.h"
#include "vehicle/ywyy_info_cell.h"
#include "walk_steps.h"

namespace {

using namespace vehicle::scenes;
using businesstest::answerMessageBox;

// The menu's items.
constexpr int kPlateReissue = 0;
constexpr int kBooking = 1;
constexpr int kLicenceReissue = 2;
constexpr int kContactChange = 3;
constexpr int kMarkReissue = 4;
constexpr int kFlowQuery = 5;
constexpr int kAppointmentList = 6;

// 张三's vehicle 岵A12345 (engine number ENG0123456), bound to demo01.
const QString kEngineTail = QStringLiteral("123456");
const QString kOwner = QStringLiteral("990102199001011234");
const char *const kMobile = "13900000001";

// The vehicle tab of the logged-in account.
class VehicleWalk : public businesstest::TabWalk<CLYW_Controller>
{
protected:
    VehicleWalk() : TabWalk(app::scenes::kVehicleMenu, QStringLiteral("walk_vehicle_")) { }

    // Opens the selection through item `item`, chooses 岵A12345 and proves its ownership; the business
    // screen as a Screen, or null. `shotName` names a screenshot of the selection filled in (none
    // when null).
    template <class Screen> std::shared_ptr<Screen> throughTheSelection(int item, const char *shotName = nullptr)
    {
        auto select = open<SelectVehicleInfoController>(item);
        if (!select || !businesstest::chooseVehicle(*select, 0))
            return nullptr;
        if (shotName) {
            businesstest::typeInto(select->FDJHM, kEngineTail);
            businesstest::typeInto(select->SFZMHM, kOwner);
            shot(shotName);
        }
        return std::dynamic_pointer_cast<Screen>(businesstest::nextWithOwnership(*select, kEngineTail, kOwner));
    }
};

// 李四's vehicle 岵B22222 is bound to demo02.
using UnverifiedVehicleWalk = businesstest::AsUnverified<VehicleWalk>;

TEST_F(UnverifiedVehicleWalk, FindsAllButTheBookingAndTheAppointmentListClosed)
{
    businesstest::expectRealNameGate(*menu, *navigation,
        {nullptr, kSelectVehicle, nullptr, nullptr, nullptr, nullptr, kVehYWYY}, QStringLiteral("该功能需要实名认证"));

    // The booking's selection offers his vehicle.
    auto select = open<SelectVehicleInfoController>(kBooking);
    ASSERT_TRUE(select);
    ui::testing::tap(select->selectVehicle);
    EXPECT_EQ(businesstest::shownDialog().rows, std::vector<QString> {QStringLiteral("岵B22222")});
    ASSERT_TRUE(ui::testing::cancelTableAlert());
}

TEST_F(VehicleWalk, ReissuesThePlatesAndPaysTheirFeeFromTheBusinessQuery)
{
    auto reissue = throughTheSelection<ReissueNumberPlateController>(kPlateReissue, "select");
    ASSERT_TRUE(reissue);
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_EQ(reissue->title(), QStringLiteral("补领号牌"));
    EXPECT_EQ(reissue->LXR->text(), QStringLiteral("张三"));
    EXPECT_EQ(reissue->LXDH->text(), QString::fromLatin1(kMobile));

    // The code goes to the account's mobile number; the fake's log tells it.
    ui::testing::tapButton(reissue->view(), QStringLiteral("获取验证码"));
    app.settle();
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("获取短信验证码成功，请注意查收"));
    const std::string code = app.fake().lastSmsCode(kMobile);
    ASSERT_EQ(code.size(), 6u);
    businesstest::typeInto(reissue->YZM, QString::fromStdString(code));
    shot("reissue");
    ui::testing::tapButton(reissue->view(), QStringLiteral("提交申请"));
    EXPECT_EQ(answerMessageBox(), QStringLiteral("提交成功!"));

    // The vehicle licence and the inspection mark lead through the selection to the same screen.
    ASSERT_TRUE(businesstest::backTo(*menu));
    for (const auto &[item, title] : {std::pair {kLicenceReissue, QStringLiteral("补领行驶证")},
             std::pair {kMarkReissue, QStringLiteral("补领检验合格标志")}}) {
        auto other = throughTheSelection<ReissueNumberPlateController>(item);
        ASSERT_TRUE(other) << title.toStdString();
        EXPECT_EQ(other->title(), title);
        ASSERT_TRUE(businesstest::backTo(*menu));
    }

    // The business query of every type: the new application first (the newest), payable.
    auto queryScreen = open<VehFlowQuery>(kFlowQuery);
    ASSERT_TRUE(queryScreen);
    constexpr int kVehicleRow = 0;
    constexpr int kTypeRow = 1;
    choose(*queryScreen, kVehicleRow, 0);
    EXPECT_EQ(rowText(*queryScreen, kVehicleRow), QStringLiteral("岵A12345"));
    choose(*queryScreen, kTypeRow, 0);
    EXPECT_EQ(rowText(*queryScreen, kTypeRow), QStringLiteral("所有"));
    query(*queryScreen);
    const std::vector<VehFlowInfoNode> found = queryScreen->vehFlowInfo().vc_info;
    ASSERT_EQ(found.size(), 3u);
    const std::string id = found[0].ID;
    EXPECT_NE(id, "VF0001");
    EXPECT_NE(id, "VF0002");
    expectCard<BizInfoVeh_Cell>(*queryScreen, 1,
        {{&BizInfoVeh_Cell::YWYY, QStringLiteral("补领号牌")},
            {&BizInfoVeh_Cell::JFBJ_TITLE, QStringLiteral("需要缴费")},
            {&BizInfoVeh_Cell::HPHM, QStringLiteral("A12345")}, {&BizInfoVeh_Cell::PZSQYY, QStringLiteral("灭失")},
            {&BizInfoVeh_Cell::BLSJ, QStringLiteral("2030-03-10 10:00:00")},
            {&BizInfoVeh_Cell::JFBJ, QStringLiteral("未缴费")}});
    shot("flow_query");

    // Its card leads to the payment of its fee, paid on the bank's page; the next query shows it
    // paid.
    ASSERT_NO_FATAL_FAILURE(
        payFromTheCard(*queryScreen, 1, {QStringLiteral("补领号牌"), QStringLiteral("15"), "1", id, "veh_flows"}));
    ASSERT_EQ(queryScreen->vehFlowInfo().vc_info.size(), 3u);
    EXPECT_EQ(queryScreen->vehFlowInfo().vc_info[0].ID, id);
    EXPECT_EQ(card(*queryScreen, 1, &BizInfoVeh_Cell::JFBJ), QStringLiteral("已缴费"));
    shot("flow_query_paid");
}

TEST_F(VehicleWalk, BooksThroughTheSelectionAndCancelsInTheAppointmentList)
{
    auto booking = throughTheSelection<BizAppointController>(kBooking);
    ASSERT_TRUE(booking);
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_EQ(booking->title(), QStringLiteral("车辆业务预约"));

    // The first place of 岵A, then the afternoon of the next day.
    ui::testing::tap(booking->select_bldd_Cell);
    ASSERT_TRUE(businesstest::openedDialog());
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(booking->select_bldd_Cell->textLabel()->text(), businesstest::kP001Row);
    ui::testing::tap(booking->select_yycc_Cell);
    auto slotDialog = businesstest::openedDialog();
    ASSERT_TRUE(slotDialog);
    const QString day1 = QString::fromLatin1(businesstest::kDay1);
    ASSERT_GE(slotDialog->rowTexts().size(), 2u);
    EXPECT_EQ(slotDialog->rowTexts()[1], day1 + QStringLiteral("  下午(13:30-17:00) 2/10 "));
    shot("booking_slots");
    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    shot("booking");

    // Submitted: the screen stays, and the service holds the appointment.
    ui::testing::tapButton(booking->view(), QStringLiteral("提交预约"));
    EXPECT_EQ(answerMessageBox(), QStringLiteral("提交成功"));
    EXPECT_EQ(app.applicationTop(), booking);
    const auto booked = [this] {
        return app.fake().world().value("SELECT count(*) FROM appointments WHERE LX = '1' AND HPHM = 'A12345' AND "
                                        "YWBLDD = 'P001' AND YYRQ = ?1 AND YYCC = '02'",
            {businesstest::kDay1});
    };
    EXPECT_EQ(booked(), "1");

    // Back through the selection to the menu, on to the appointment list: it shows the new one
    // after the demo world's own appointment of the plate.
    ASSERT_TRUE(businesstest::backTo(*menu));
    auto list = open<Veh_YWYY_Controller>(kAppointmentList);
    ASSERT_TRUE(list);
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    app.settle();
    ASSERT_EQ(list->tableView()->numberOfSections(), 3);
    auto *card = dynamic_cast<YWYY_Info_Cell *>(list->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 2)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->HPHM->text(), QStringLiteral("岵A12345"));
    EXPECT_EQ(card->BLDD->text(), QStringLiteral("澜阳市车管所中城业务大厅"));
    EXPECT_EQ(card->YYCC->text(), QStringLiteral("下午(13:30-17:00)"));
    ASSERT_EQ(list->appointments().size(), 2u);
    EXPECT_EQ(list->appointments()[1].YYRQ, businesstest::kDay1);
    shot("appointments");

    // Held for a second, it offers its cancelling, which takes it away and leaves the other.
    ASSERT_TRUE(ui::testing::longPressRow(list->tableView(), ui::IndexPath::forRow(0, 2), 1.5));
    ASSERT_TRUE(ui::testing::chooseMenuItem(QStringLiteral("解除该预约信息")));
    app.settle();
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("解除预约成功"));
    EXPECT_EQ(booked(), "0");
    EXPECT_EQ(list->tableView()->numberOfSections(), 2);
    ASSERT_EQ(list->appointments().size(), 1u);
    EXPECT_NE(list->appointments()[0].YYRQ, businesstest::kDay1);
}

TEST_F(VehicleWalk, ChangesTheOwnersContactDataAndShowsThemOnTheNextVisit)
{
    auto change = throughTheSelection<VehLicChangeInfoController>(kContactChange);
    ASSERT_TRUE(change);
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_EQ(change->title(), QStringLiteral("车主联系方式变更"));
    EXPECT_EQ(change->XZQH_City->text(), QStringLiteral("澜阳市"));
    EXPECT_EQ(change->XZQH_Town->text(), QStringLiteral("中城区"));

    ASSERT_TRUE(businesstest::fillContactChange(*change, QStringLiteral("垣川市"), QStringLiteral("南岸区"),
        businesstest::validContactInput(QString::fromLatin1(kMobile))));
    shot("contact_change");
    businesstest::submitContact(*change);
    EXPECT_EQ(answerMessageBox(), QStringLiteral("变更成功"));

    // Back past the selection at the menu; the next visit reads the new data from the record.
    ASSERT_TRUE(businesstest::backAtTheTabs(*tabs));
    EXPECT_EQ(app.applicationTop(), menu);
    auto again = throughTheSelection<VehLicChangeInfoController>(kContactChange);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->XZQH_City->text(), QStringLiteral("垣川市"));
    EXPECT_EQ(again->XZQH_Town->text(), QStringLiteral("南岸区"));
    EXPECT_EQ(again->vehicleRecord().ZZXXDZ, "澜垣省垣川市南岸区示例大道100号2单元");
    EXPECT_EQ(again->vehicleRecord().YZBM1, "999003");
    EXPECT_EQ(again->vehicleRecord().DZYX, "new.mail@example.com");
}

} // namespace
