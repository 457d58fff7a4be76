// The vehicle business query and the payment it leads to, driven offscreen in the running
// application against the in-process fake service, entered as the vehicle menu enters it.
#include <gtest/gtest.h>

#include <optional>

#include "fakeservice/testing/call_helpers.h"
#include "flow_query_screen_test.h"
#include "platform/overlays/notice.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "vehicle/biz_info_veh_cell.h"
#include "vehicle/veh_flow_query.h"
#include "violation/payment_controller.h"

namespace {

using ui::IndexPath;

// The choice rows, and rows of the business-type dialog.
constexpr int kVehicleRow = 0;
// The second choice row. Both choice rows lie in section 0, and the cards follow from section 1,
// one section each.
constexpr int kTypeRow = 1;
// Positions in the type dialog, whose order the test of its rows checks. The reason sent for them
// is "" for kAll, "D" for kPlateReplacement and "B" for kLicenceReissue.
constexpr int kAll = 0;
constexpr int kPlateReissue = 1;
constexpr int kPlateReplacement = 2;
constexpr int kLicenceReissue = 3;

const QString kNeedsPayment = QStringLiteral("需要缴费");
// The pay title of a card that is not payable. Tapping such a card gives a notice with the same
// words.
const QString kDesignTitle = QStringLiteral("无需缴费");

// The document V020 sends for A12345 and YWYY ywyy, keys in the order written.
std::string vehFlowDocument(const std::string &ywyy)
{
    // The tests compare the whole text, so key order, the quotes around the numbers and the
    // closing line break all count. For "D" the middle reads "YWYY":"D".
    return R"({"HPHM":"A12345","HPZL":"02","YWLX":"K","YWYY":")" + ywyy + R"(","pagenum":"1","pagesize":"0"})" + "\n";
}

// Opens the query screen, makes the two choices and runs the query. The helpers that choose, query
// and read cards are inherited, and the ones added here return null when the screen could not be
// made, so that the test asserts it.
class VehicleQueryTest : public businesstest::FlowQueryScreenTest
{
protected:
    // The query screen made by its create, pushed on the tab bar's stack as the menu does.
    std::shared_ptr<VehFlowQuery> open()
    {
        auto screen = VehFlowQuery::create();
        if (screen)
            businesstest::pushOnTabs(*tabs, screen);
        return screen;
    }

    // The screen with A12345 and type `type` chosen, then queried.
    std::shared_ptr<VehFlowQuery> openAndQuery(int type)
    {
        auto screen = open();
        if (!screen)
            return nullptr;
        // Row 0 is the only vehicle the dialog offers. Both choices have to be made before the
        // query, or the screen answers with a notice and sends nothing.
        choose(*screen, kVehicleRow, 0);
        choose(*screen, kTypeRow, type);
        query(*screen);
        return screen;
    }

    // The applications shown: each card's business reason and its pay title.
    static std::vector<QString> shown(VehFlowQuery &screen)
    {
        std::vector<QString> reasons = cards(screen, &BizInfoVeh_Cell::YWYY);
        // Both lists are read from the same cards in the same order, so entry i of each belongs to
        // one card. The result reads like "补领号牌 需要缴费".
        const std::vector<QString> titles = cards(screen, &BizInfoVeh_Cell::JFBJ_TITLE);
        for (std::size_t i = 0; i < reasons.size(); ++i)
            reasons[i] += " " + titles[i];
        return reasons;
    }
};

// Taps the query button with nothing chosen and then with only a vehicle chosen. The vehicle is
// asked for first, then the type.
TEST_F(VehicleQueryTest, SendsNothingWithoutAVehicleOrWithoutABusinessType)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    ui::TableView *table = screen->tableView();
    // Section 0 alone, which means that no card is shown.
    ASSERT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(kTypeRow, 0)).height(), 40);
    EXPECT_EQ(rowText(*screen, kVehicleRow), QStringLiteral("请选择机动车"));
    EXPECT_EQ(rowText(*screen, kTypeRow), QStringLiteral("请选择业务类型"));

    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择车辆"));

    // tapChoice hands back the title and rows of the dialog and leaves it open, so the pick below
    // still has a dialog to act on.
    const businesstest::ShownDialog vehicles = tapChoice(*screen, kVehicleRow);
    EXPECT_EQ(vehicles.title, QStringLiteral("选择车辆"));
    EXPECT_EQ(vehicles.rows, std::vector<QString> {QStringLiteral("岵A12345")});
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(rowText(*screen, kVehicleRow), QStringLiteral("岵A12345"));
    // The row shows the plate with its leading 岵, while the record keeps HPHM without it.
    EXPECT_EQ(screen->selectedVehicle().HPHM, "A12345");

    // A vehicle but no type: the row asks for one.
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择业务类型"));
    EXPECT_FALSE(screen->queryRunning());
    // Lets the event loop run on before the calls are looked at, so that a query started by
    // mistake would have time to show up.
    ui::testing::pump(20);
    EXPECT_TRUE(app.callsOf("V020").empty());
}

// Queries twice on one screen, first with results and then without, so the second query has cards
// to remove.
TEST_F(VehicleQueryTest, AllSendsAnEmptyReasonAndATypeThatFindsNothingEmptiesTheCards)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(*screen, kVehicleRow, 0);
    const businesstest::ShownDialog types = tapChoice(*screen, kTypeRow);
    EXPECT_EQ(types.title, QStringLiteral("选择业务类型"));
    EXPECT_EQ(types.rows,
        (std::vector<QString> {QStringLiteral("所有"), QStringLiteral("补领号牌"), QStringLiteral("换领号牌"),
            QStringLiteral("补领行驶证"), QStringLiteral("换领行驶证"), QStringLiteral("补领检验合格标志"),
            QStringLiteral("换领检验合格标志")}));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(kAll));
    EXPECT_EQ(rowText(*screen, kTypeRow), QStringLiteral("所有"));
    // The screen keeps "ALL" for this choice but sends an empty YWYY, so a query for everything
    // can be told from a type not chosen yet.
    EXPECT_EQ(screen->selectedBizTypeCode(), std::optional<std::string>("ALL"));

    query(*screen);
    auto calls = app.callsOf("V020");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.back().document, vehFlowDocument(""));
    EXPECT_EQ(fake::testing::headerMember(calls.back(), "Fzjg"), "岵A");
    // The newest first: the application not accepted yet, then the payable one.
    EXPECT_EQ(shown(*screen),
        (std::vector<QString> {
            QStringLiteral("补领行驶证 ") + kDesignTitle, QStringLiteral("补领号牌 ") + kNeedsPayment}));
    // Section 2 is the second card, the payable one. Cards are 250 high against the 40 of a choice
    // row.
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath::forRow(0, 2)).height(), 250);
    // Checks the labels of the payable card. They show the names of the coded values: approved,
    // accepted and not yet paid.
    expectCard<BizInfoVeh_Cell>(*screen, 2,
        {
            {&BizInfoVeh_Cell::HPZL, QStringLiteral("小型汽车")},
            {&BizInfoVeh_Cell::HPHM, QStringLiteral("A12345")},
            {&BizInfoVeh_Cell::SYR, QStringLiteral("张三")},
            {&BizInfoVeh_Cell::PZSQYY, QStringLiteral("丢失")},
            {&BizInfoVeh_Cell::BLSJ, QStringLiteral("2025-02-25 10:00:00")},
            {&BizInfoVeh_Cell::SHJG, QStringLiteral("审核通过")},
            {&BizInfoVeh_Cell::SLBJ, QStringLiteral("已受理")},
            {&BizInfoVeh_Cell::JFBJ, QStringLiteral("未缴费")},
            {&BizInfoVeh_Cell::LXDZ, QStringLiteral("澜垣省澜阳市中城区示例路1号")},
            {&BizInfoVeh_Cell::LXDH, QStringLiteral("13900000001")},
        });
    app.screenshot(QStringLiteral("vehicle_flow_query"));

    // Cleared so that the notice checked below can only come from the second query.
    ui::Notice::clearHistory();
    choose(*screen, kTypeRow, kPlateReplacement);
    query(*screen);
    // The recorded calls add up over the test, so the latest query is the last one in the list.
    EXPECT_EQ(app.callsOf("V020").back().document, vehFlowDocument("D"));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("没有查询到信息"));
}

// A reused cell keeps the text it had before. The card for the licence therefore has to set its
// pay title again, or it would still ask for the payment of the plate card.
TEST_F(VehicleQueryTest, AReusedCardShowsItsDesignTitleAgain)
{
    auto screen = openAndQuery(kPlateReissue);
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown(*screen), std::vector<QString> {QStringLiteral("补领号牌 ") + kNeedsPayment});
    // Kept to compare with the cell after the second query: only if both are the same object does
    // the test say anything about reuse.
    BizInfoVeh_Cell *first = cardCell<BizInfoVeh_Cell>(*screen, 1);

    choose(*screen, kTypeRow, kLicenceReissue);
    query(*screen);
    EXPECT_EQ(app.callsOf("V020").back().document, vehFlowDocument("B"));
    EXPECT_EQ(cardCell<BizInfoVeh_Cell>(*screen, 1), first) << "the card is the one reused";
    EXPECT_EQ(shown(*screen), std::vector<QString> {QStringLiteral("补领行驶证 ") + kDesignTitle});
}

// Follows one payable application from its card to the payment screen and back, then queries again
// to see that it has become paid.
TEST_F(VehicleQueryTest, APayableCardOpensPaymentAndOnceItIsPaidNeedsNoMore)
{
    auto screen = openAndQuery(kAll);
    ASSERT_TRUE(screen);
    // Section 2 is the application for the plates; the newer one in section 1 needs no payment.
    tapCard(*screen, 2);
    auto payment = app.waitForScreen<PaymentController>();
    ASSERT_TRUE(payment);
    expectFeePayment(*payment, QStringLiteral("补领号牌"), QStringLiteral("15"), "1", "VF0001");
    app.screenshot(QStringLiteral("vehicle_flow_payment"));
    payAndReturn(*payment, *screen);

    // The paid state is looked for after a new query, which reads the application again from the
    // service.
    query(*screen);
    EXPECT_EQ(shown(*screen),
        (std::vector<QString> {
            QStringLiteral("补领行驶证 ") + kDesignTitle, QStringLiteral("补领号牌 ") + kDesignTitle}));
    EXPECT_EQ(card(*screen, 2, &BizInfoVeh_Cell::JFBJ), QStringLiteral("已缴费"));
    // The same card that opened the payment before now only gives a notice, and the query screen
    // stays on top.
    tapCard(*screen, 2);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("无需缴费"));
    EXPECT_EQ(app.applicationTop(), screen);
}

// The fee flag alone does not make a card payable; the application must also have been accepted.
TEST_F(VehicleQueryTest, ACardThatNeedsNoPaymentOpensNothing)
{
    auto screen = openAndQuery(kAll);
    ASSERT_TRUE(screen);
    // Not accepted yet (SLBJ "1"), though its fee flag is "0".
    ASSERT_EQ(screen->vehFlowInfo().vc_info.at(0).SLBJ, "1");
    // Section 1 shows entry 0 of vc_info, the one checked above, because section 0 holds the
    // choice rows.
    tapCard(*screen, 1);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("无需缴费"));
    EXPECT_EQ(app.applicationTop(), screen);
    EXPECT_TRUE(app.callsOf("U002").empty());
}

// The first query succeeds, so there are cards on the screen for the refused one to empty.
TEST_F(VehicleQueryTest, AFailedQueryEmptiesTheCardsAndTellsWhyInANotice)
{
    auto screen = openAndQuery(kAll);
    ASSERT_TRUE(screen);
    expectRefusalEmptiesTheCards(*screen, "V020", QStringLiteral("系统维护中"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("系统维护中"));
    // The reason is told by the notice alone; no alert is raised beside it.
    EXPECT_EQ(app.alertMessage(), QString());
}

TEST_F(VehicleQueryTest, ASecondTapWhileTheQueryRunsIsIgnored)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    // With both choices made, neither tap can be turned away by the checks for a missing vehicle
    // or type, so only the running query can stop the second one.
    choose(*screen, kVehicleRow, 0);
    choose(*screen, kTypeRow, kAll);
    expectSecondTapIgnored(*screen, "V020");
}

} // namespace
