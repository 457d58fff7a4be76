// The licence business query and the payment it leads to, driven offscreen in the running
// application against the in-process fake service, entered as the licence menu enters it.
#include <gtest/gtest.h>

#include "app/kit/storyboard_ids.h"
#include "fakeservice/testing/call_helpers.h"
#include "flow_query_screen_test.h"
#include "licence/biz_info_cell.h"
#include "licence/drv_lic_transact_query_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/overlays/notice.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "violation/payment_controller.h"

namespace {

using ui::IndexPath;

// The expected text of a licence, the holder's name followed by the number in brackets. The same
// string is compared with the row in the licence dialog and with the choice row once it is picked.
const QString kLicenceText = QStringLiteral("张三(990102199001011234)");
// The order matters: an entry's position is its row in the type dialog and the value
// selectedBizTypeIndex() reports. Row 0 stands for no filter and is sent as an empty reason, while
// rows 1, 2 and 3 are sent as A, F and G.
const QStringList kTypeNames
    = {QStringLiteral("所有"), QStringLiteral("期满换证"), QStringLiteral("遗失补证"), QStringLiteral("损坏补证")};
// The choice rows.
constexpr int kTypeRow = 0;
// Both choice rows sit in section 0, so the cards of a query result start at section 1.
constexpr int kLicenceRow = 1;

// The document D020 sends for 张三's licence and reason ywyy, keys in the order written.
std::string drvFlowDocument(const std::string &ywyy)
{
    // The tests compare this text whole, so key order, the missing spaces and the final line feed
    // all count. The reason is pasted in unescaped, which suits the plain letters used here: "F"
    // gives "YWYY":"F", and an empty string gives "YWYY":"".
    return R"({"SFZMHM":"990102199001011234","YWLX":"C","YWYY":")" + ywyy + R"(","pagenum":"0","pagesize":"0"})" + "\n";
}

class LicenceQueryTest : public businesstest::FlowQueryScreenTest
{
protected:
    // The query screen from its storyboard, pushed on the tab bar's stack as the menu's segue does.
    std::shared_ptr<DrvLicTransactQueryController> open()
    {
        // The cast gives null when the scene yields another controller type, so callers assert the
        // result before using it.
        auto screen = std::dynamic_pointer_cast<DrvLicTransactQueryController>(
            ui::Storyboard::named(app::scenes::kMainStoryboard)
                .instantiateViewControllerWithIdentifier(licence::scenes::kDrvLicTransactQuery));
        if (screen)
            businesstest::pushOnTabs(*tabs, screen);
        return screen;
    }

    // The screen with 张三's licence chosen and queried for every reason.
    std::shared_ptr<DrvLicTransactQueryController> openAndQuery()
    {
        auto screen = open();
        if (!screen)
            return nullptr;
        // Only the licence is chosen. The type row keeps its initial entry, which sends an empty
        // reason and so asks for every application.
        choose(*screen, kLicenceRow, 0);
        query(*screen);
        return screen;
    }

    // Taps the card in `section`; the payment screen it opens, or null.
    std::shared_ptr<PaymentController> openCard(FlowQueryController &screen, int section)
    {
        // Cards are counted from section 1; section 0 would be the choice rows.
        tapCard(screen, section);
        return app.waitForScreen<PaymentController>();
    }
};

TEST_F(LicenceQueryTest, StartsWithTheTwoChoiceRowsAndSendsNothingWithoutALicence)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    ui::TableView *table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 1);
    ASSERT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), 40);
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), 40);
    EXPECT_EQ(rowText(*screen, kTypeRow), QStringLiteral("所有"));
    EXPECT_EQ(rowText(*screen, kLicenceRow), QStringLiteral("请选择驾驶证"));

    // Whatever the type, no licence: the notice, and nothing is sent.
    for (int type : {0, 2}) {
        choose(*screen, kTypeRow, type);
        EXPECT_EQ(rowText(*screen, kTypeRow), kTypeNames[type]);
        // The button is tapped directly and events are pumped briefly, because no call is expected
        // that could be waited for.
        ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
        ui::testing::pump(20);
        EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择驾驶证"));
        EXPECT_TRUE(app.callsOf("D020").empty());
    }
    // Cancelling a dialog changes nothing.
    tapChoice(*screen, kTypeRow);
    // The loop ended with type 2 chosen, so both the row text and the index must still be at 2
    // after the cancel, not back at 0.
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    EXPECT_EQ(rowText(*screen, kTypeRow), kTypeNames[2]);
    EXPECT_EQ(screen->selectedBizTypeIndex(), 2);
}

TEST_F(LicenceQueryTest, EachBusinessTypeSendsItsReasonAndShowsWhatItFinds)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    const businesstest::ShownDialog licences = tapChoice(*screen, kLicenceRow);
    EXPECT_EQ(licences.title, QStringLiteral("选择驾驶证"));
    EXPECT_EQ(licences.rows, std::vector<QString> {kLicenceText});
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(rowText(*screen, kLicenceRow), kLicenceText);
    EXPECT_EQ(screen->selectedLicence().SFZMHM, "990102199001011234");

    // Without a type choice: every reason.
    query(*screen);
    auto calls = app.callsOf("D020");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.back().document, drvFlowDocument(""));
    EXPECT_EQ(fake::testing::headerMember(calls.back(), "Fzjg"), "岵A");
    // One section for the choice rows plus one for each of the two applications found.
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath::forRow(0, 2)).height(), 200);
    // The newest application first, as the service answers.
    expectCard<BizInfo_Cell>(*screen, 1,
        {
            {&BizInfo_Cell::C_YWLX, QStringLiteral("驾驶证遗失补证")},
            {&BizInfo_Cell::C_JFBJ, QStringLiteral("0")}, // the fee code itself
            {&BizInfo_Cell::XM, QStringLiteral("张三")},
            {&BizInfo_Cell::SQRQ, QStringLiteral("2025-02-20 09:30:00")},
            {&BizInfo_Cell::C_SHJG, QStringLiteral("审核通过")},
            {&BizInfo_Cell::C_SLBJ, QStringLiteral("已受理")},
            {&BizInfo_Cell::LXDZ, QStringLiteral("澜垣省澜阳市中城区示例路1号")},
            {&BizInfo_Cell::LXDH, QStringLiteral("13900000001")},
        });
    // The older application is already paid: its code is 1, against 0 for the unpaid one above it.
    EXPECT_EQ(card(*screen, 2, &BizInfo_Cell::C_JFBJ), QStringLiteral("1"));
    app.screenshot(QStringLiteral("licence_transact_query"));

    // Each type of the dialog, in its order; the one that finds nothing leaves section 0 only.
    struct Case
    {
        int row;
        std::string ywyy;
        std::vector<QString> found;
    };
    // Row 0 comes last on purpose of coverage: it follows the query that finds nothing, so it
    // shows that the cards come back and that the reason returns to empty after a type was chosen.
    const Case cases[] = {
        {1, "A", {QStringLiteral("驾驶证期满换证")}},
        {2, "F", {QStringLiteral("驾驶证遗失补证")}},
        {3, "G", {}},
        {0, "", {QStringLiteral("驾驶证遗失补证"), QStringLiteral("驾驶证期满换证")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ywyy);
        const businesstest::ShownDialog types = tapChoice(*screen, kTypeRow);
        EXPECT_EQ(types.title, QStringLiteral("选择业务类型"));
        EXPECT_EQ(types.rows, std::vector<QString>(kTypeNames.begin(), kTypeNames.end()));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(c.row));
        EXPECT_EQ(rowText(*screen, kTypeRow), kTypeNames[c.row]);
        // Notices outlive the query that raised them. Without this, the "nothing found" notice of
        // row 3 would still be the last message when row 0 is checked, where none is expected.
        ui::Notice::clearHistory();
        query(*screen);
        EXPECT_EQ(app.callsOf("D020").back().document, drvFlowDocument(c.ywyy));
        EXPECT_EQ(cards(*screen, &BizInfo_Cell::C_YWLX), c.found);
        EXPECT_EQ(ui::Notice::lastMessage(), c.found.empty() ? QStringLiteral("没有查询到信息") : QString());
    }
    // The first query without a type choice plus the four cases: 1 + 4 = 5, so choosing a type
    // sends nothing by itself.
    EXPECT_EQ(app.callsOf("D020").size(), 5u);
}

TEST_F(LicenceQueryTest, ACardOpensThePaymentOfItsFeeAndTheNextQueryShowsItPaid)
{
    auto screen = openAndQuery();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);

    // Every card leads to payment, the paid one too.
    auto paid = openCard(*screen, 2);
    ASSERT_TRUE(paid);
    expectFeePayment(*paid, QStringLiteral("驾驶证期满换证"), QStringLiteral("10元"), "2", "DF0002");
    // The query screen has to be on top again before another of its cards can be tapped.
    ASSERT_TRUE(businesstest::backTo(*screen));

    auto payment = openCard(*screen, 1);
    ASSERT_TRUE(payment);
    expectFeePayment(*payment, QStringLiteral("驾驶证遗失补证"), QStringLiteral("10元"), "2", "DF0001");
    app.screenshot(QStringLiteral("licence_transact_payment"));
    payAndReturn(*payment, *screen);

    // The payment changes the record at the service, so a fresh query is needed to read the fee
    // code that turns from 0 to 1. Order and number of the cards stay as they were.
    query(*screen);
    EXPECT_EQ(cards(*screen, &BizInfo_Cell::C_YWLX),
        (std::vector<QString> {QStringLiteral("驾驶证遗失补证"), QStringLiteral("驾驶证期满换证")}));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_JFBJ), QStringLiteral("1"));
}

TEST_F(LicenceQueryTest, AFailedQueryEmptiesTheCardsAndTellsWhyInTheMessageBox)
{
    // Starts with cards on show, as otherwise their removal by the refused query could not be
    // seen.
    auto screen = openAndQuery();
    ASSERT_TRUE(screen);
    expectRefusalEmptiesTheCards(*screen, "D020", QStringLiteral("系统维护中"));
    EXPECT_EQ(app.alertMessage(), QStringLiteral("系统维护中"));
    // The parsed result behind the table is emptied too, not just the sections drawn from it.
    EXPECT_TRUE(screen->drvFlowInfo().vc_info.empty());
    app.dismissMessages();
}

TEST_F(LicenceQueryTest, ASecondTapWhileTheQueryRunsIsIgnored)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    // A licence must be chosen first: without one a tap only raises the notice, and there would be
    // no running call for the second tap to meet.
    choose(*screen, kLicenceRow, 0);
    expectSecondTapIgnored(*screen, "D020");
}

// 李四 has no licence bound to the account.
class NoLicenceQueryTest : public LicenceQueryTest
{
protected:
    // Overriding the account and password is all that differs, so the inherited helpers work here
    // unchanged.
    QString account() const override { return QStringLiteral("demo02"); }
    QString password() const override { return QStringLiteral("demo456"); }
};

TEST_F(NoLicenceQueryTest, TheLicenceDialogIsEmptyAndTheQuerySendsNothing)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    const businesstest::ShownDialog licences = tapChoice(*screen, kLicenceRow);
    EXPECT_EQ(licences.title, QStringLiteral("选择驾驶证"));
    // The dialog still opens with its title but offers no row to pick, so cancelling is the way
    // out and the screen is left without a licence.
    EXPECT_TRUE(licences.rows.empty());
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    ui::testing::pump(20);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择驾驶证"));
    EXPECT_TRUE(app.callsOf("D020").empty());
}

} // namespace
