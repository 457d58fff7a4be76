// The vehicle business query and the payment it leads to, driven offscreen in the running
// application against the in-process fake service, entered as the vehicle menu enters it.
#include <gtest/gtest.h>

#include "business_screen_test.h"
#include "business_steps.h"
#include "fakeservice/testing/call_helpers.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "vehicle/biz_info_veh_cell.h"
#include "vehicle/veh_flow_query.h"
#include "violation/payment_controller.h"
#include "violation/wap_payment_controller.h"

namespace {

using ui::IndexPath;

// Rows of the business-type dialog.
constexpr int kAll = 0;
constexpr int kPlateReissue = 1;
constexpr int kPlateReplacement = 2;
constexpr int kLicenceReissue = 3;

const QString kNeedsPayment = QStringLiteral("需要缴费");
const QString kDesignTitle = QStringLiteral("无需缴费");

// The document V020 sends for A12345 and YWYY ywyy, keys in the order written.
std::string vehFlowDocument(const std::string &ywyy)
{
    return R"({"HPHM":"A12345","HPZL":"02","YWLX":"K","YWYY":")" + ywyy + R"(","pagenum":"1","pagesize":"0"})" + "\n";
}

class VehicleQueryTest : public businesstest::BusinessScreenTest
{
protected:
    // The query screen made by its create, pushed on the tab bar's stack as the menu does.
    std::shared_ptr<VehFlowQuery> open() { return businesstest::push(*tabs, VehFlowQuery::create()); }

    // Taps choice row `row` and picks row `pick` of its dialog.
    void choose(VehFlowQuery &screen, int row, int pick)
    {
        ASSERT_TRUE(ui::testing::tapRow(screen.tableView(), IndexPath::forRow(row, 0)));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(pick));
    }

    // Taps the query button and waits until the query's completion has run.
    void query(VehFlowQuery &screen)
    {
        ui::testing::tapButton(screen.view(), QStringLiteral("查询"));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen.queryRunning(); }, 10000));
        ui::testing::pump();
    }

    // The vehicle A12345 and type `type` chosen, then queried.
    std::shared_ptr<VehFlowQuery> openAndQuery(int type)
    {
        auto screen = open();
        if (!screen)
            return nullptr;
        choose(*screen, 0, 0);
        choose(*screen, 1, type);
        query(*screen);
        return screen;
    }

    static QString rowText(VehFlowQuery &screen, int row)
    {
        ui::TableViewCell *cell = screen.tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        return cell ? cell->textLabel()->text() : QStringLiteral("<no row>");
    }

    static BizInfoVeh_Cell *cardCell(VehFlowQuery &screen, int section)
    {
        return dynamic_cast<BizInfoVeh_Cell *>(
            screen.tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, section)));
    }

    // Label `outlet` of the card in `section`.
    static QString card(VehFlowQuery &screen, int section, ui::Label *BizInfoVeh_Cell::*outlet)
    {
        BizInfoVeh_Cell *cell = cardCell(screen, section);
        return cell && cell->*outlet ? (cell->*outlet)->text() : QStringLiteral("<no card>");
    }

    // The applications shown, by their business reason, and what their pay titles say.
    static std::vector<QString> cards(VehFlowQuery &screen)
    {
        std::vector<QString> shown;
        for (int section = 1; section < screen.tableView()->numberOfSections(); ++section)
            shown.push_back(card(screen, section, &BizInfoVeh_Cell::YWYY) + " "
                + card(screen, section, &BizInfoVeh_Cell::JFBJ_TITLE));
        return shown;
    }

    // Taps the card in `section` like a user.
    void tapCard(VehFlowQuery &screen, int section)
    {
        ASSERT_TRUE(ui::testing::tapRow(screen.tableView(), IndexPath::forRow(0, section)));
        ui::testing::pump(20);
    }

    businesstest::WebEngineOff webEngineOff;
};

TEST_F(VehicleQueryTest, SendsNothingWithoutAVehicleOrWithoutABusinessType)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    ui::TableView *table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), 40);
    EXPECT_EQ(rowText(*screen, 0), QStringLiteral("请选择机动车"));
    EXPECT_EQ(rowText(*screen, 1), QStringLiteral("请选择业务类型"));

    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择车辆"));

    ASSERT_TRUE(ui::testing::tapRow(table, IndexPath::forRow(0, 0)));
    const businesstest::ShownDialog vehicles = businesstest::shownDialog();
    EXPECT_EQ(vehicles.title, QStringLiteral("选择车辆"));
    EXPECT_EQ(vehicles.rows, std::vector<QString> {QStringLiteral("岵A12345")});
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(rowText(*screen, 0), QStringLiteral("岵A12345"));
    EXPECT_EQ(screen->selectedVehicle().HPHM, "A12345");

    // A vehicle but no type: the row asks for one.
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择业务类型"));
    EXPECT_FALSE(screen->queryRunning());
    ui::testing::pump(20);
    EXPECT_TRUE(app.callsOf("V020").empty());
}

TEST_F(VehicleQueryTest, AllSendsAnEmptyReasonAndATypeThatFindsNothingEmptiesTheCards)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(*screen, 0, 0);
    ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), IndexPath::forRow(1, 0)));
    const businesstest::ShownDialog types = businesstest::shownDialog();
    EXPECT_EQ(types.title, QStringLiteral("选择业务类型"));
    EXPECT_EQ(types.rows,
        (std::vector<QString> {QStringLiteral("所有"), QStringLiteral("补领号牌"), QStringLiteral("换领号牌"),
            QStringLiteral("补领行驶证"), QStringLiteral("换领行驶证"), QStringLiteral("补领检验合格标志"),
            QStringLiteral("换领检验合格标志")}));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(kAll));
    EXPECT_EQ(rowText(*screen, 1), QStringLiteral("所有"));
    EXPECT_EQ(screen->selectedBizTypeCode(), std::optional<std::string>("ALL"));

    query(*screen);
    auto calls = app.callsOf("V020");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.back().document, vehFlowDocument(""));
    EXPECT_EQ(fake::testing::headerMember(calls.back(), "Fzjg"), "岵A");
    // The newest first: the application not accepted yet, then the payable one.
    EXPECT_EQ(cards(*screen),
        (std::vector<QString> {
            QStringLiteral("补领行驶证 ") + kDesignTitle, QStringLiteral("补领号牌 ") + kNeedsPayment}));
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath::forRow(0, 2)).height(), 250);
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::HPZL), QStringLiteral("小型汽车"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::HPHM), QStringLiteral("A12345"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::SYR), QStringLiteral("张三"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::PZSQYY), QStringLiteral("丢失"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::BLSJ), QStringLiteral("2025-02-25 10:00:00"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::SHJG), QStringLiteral("审核通过"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::SLBJ), QStringLiteral("已受理"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::JFBJ), QStringLiteral("未缴费"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::LXDZ), QStringLiteral("澜垣省澜阳市中城区示例路1号"));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::LXDH), QStringLiteral("13900000001"));
    app.screenshot(QStringLiteral("vehicle_flow_query"));

    ui::Notice::clearHistory();
    choose(*screen, 1, kPlateReplacement);
    query(*screen);
    EXPECT_EQ(app.callsOf("V020").back().document, vehFlowDocument("D"));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("没有查询到信息"));
}

TEST_F(VehicleQueryTest, AReusedCardShowsItsDesignTitleAgain)
{
    auto screen = openAndQuery(kPlateReissue);
    ASSERT_TRUE(screen);
    ASSERT_EQ(cards(*screen), std::vector<QString> {QStringLiteral("补领号牌 ") + kNeedsPayment});
    BizInfoVeh_Cell *shown = cardCell(*screen, 1);

    choose(*screen, 1, kLicenceReissue);
    query(*screen);
    EXPECT_EQ(app.callsOf("V020").back().document, vehFlowDocument("B"));
    EXPECT_EQ(cardCell(*screen, 1), shown) << "the card is the one reused";
    EXPECT_EQ(cards(*screen), std::vector<QString> {QStringLiteral("补领行驶证 ") + kDesignTitle});
}

TEST_F(VehicleQueryTest, APayableCardOpensPaymentAndOnceItIsPaidNeedsNoMore)
{
    auto screen = openAndQuery(kAll);
    ASSERT_TRUE(screen);
    tapCard(*screen, 2);
    auto payment = app.waitForScreen<PaymentController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->txtPayDetails->text(), QStringLiteral("补领号牌"));
    EXPECT_EQ(payment->txtPayAmount->text(), QStringLiteral("15"));
    EXPECT_EQ(payment->jylx(), "1");
    EXPECT_EQ(payment->fzjg(), "岵A");
    EXPECT_EQ(payment->paidId(), "VF0001");
    EXPECT_EQ(payment->segPayMethod->numberOfSegments(), 1);
    app.screenshot(QStringLiteral("vehicle_flow_payment"));

    auto bank = businesstest::confirmPayment(*payment);
    ASSERT_TRUE(bank);
    EXPECT_EQ(app.interfaces().back(), "U002");
    EXPECT_NE(businesstest::payOnBankPage(bank->url_string).find("支付成功"), std::string::npos);

    ASSERT_TRUE(businesstest::backTo(*screen));
    query(*screen);
    EXPECT_EQ(cards(*screen),
        (std::vector<QString> {
            QStringLiteral("补领行驶证 ") + kDesignTitle, QStringLiteral("补领号牌 ") + kDesignTitle}));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::JFBJ), QStringLiteral("已缴费"));
    tapCard(*screen, 2);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("无需缴费"));
    EXPECT_EQ(app.applicationTop(), screen);
}

TEST_F(VehicleQueryTest, ACardThatNeedsNoPaymentOpensNothing)
{
    auto screen = openAndQuery(kAll);
    ASSERT_TRUE(screen);
    // Not accepted yet (SLBJ "1"), though its fee flag is "0".
    ASSERT_EQ(screen->vehFlowInfo().vc_info.at(0).SLBJ, "1");
    tapCard(*screen, 1);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("无需缴费"));
    EXPECT_EQ(app.applicationTop(), screen);
    EXPECT_TRUE(app.callsOf("U002").empty());
}

TEST_F(VehicleQueryTest, AFailedQueryEmptiesTheCardsAndTellsWhyInANotice)
{
    auto screen = openAndQuery(kAll);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    app.fake().scriptReply("V020", R"({"Code":"-1","Message":"系统维护中"})");
    query(*screen);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("系统维护中"));
    EXPECT_EQ(app.alertMessage(), QString());
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
}

TEST_F(VehicleQueryTest, ASecondTapWhileTheQueryRunsIsIgnored)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(*screen, 0, 0);
    choose(*screen, 1, kAll);
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    EXPECT_TRUE(screen->queryRunning());
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen->queryRunning(); }, 10000));
    app.settle();
    EXPECT_EQ(app.callsOf("V020").size(), 1u);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 3);
}

} // namespace
