// The licence business query and the payment it leads to, driven offscreen in the running
// application against the in-process fake service, entered as the licence menu enters it.
#include <gtest/gtest.h>

#include "app/kit/storyboard_ids.h"
#include "business_screen_test.h"
#include "business_steps.h"
#include "fakeservice/testing/call_helpers.h"
#include "licence/biz_info_cell.h"
#include "licence/drv_lic_transact_query_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "violation/payment_controller.h"
#include "violation/wap_payment_controller.h"

namespace {

using ui::IndexPath;

const QString kLicenceText = QStringLiteral("张三(990102199001011234)");
const QStringList kTypeNames
    = {QStringLiteral("所有"), QStringLiteral("期满换证"), QStringLiteral("遗失补证"), QStringLiteral("损坏补证")};

// The document D020 sends for 张三's licence and reason ywyy, keys in the order written.
std::string drvFlowDocument(const std::string &ywyy)
{
    return R"({"SFZMHM":"990102199001011234","YWLX":"C","YWYY":")" + ywyy + R"(","pagenum":"0","pagesize":"0"})" + "\n";
}

class LicenceQueryTest : public businesstest::BusinessScreenTest
{
protected:
    // The query screen from its storyboard, pushed on the tab bar's stack as the menu's segue does.
    std::shared_ptr<DrvLicTransactQueryController> open()
    {
        auto screen = std::dynamic_pointer_cast<DrvLicTransactQueryController>(
            ui::Storyboard::named(app::scenes::kMainStoryboard)
                .instantiateViewControllerWithIdentifier(licence::scenes::kDrvLicTransactQuery));
        return businesstest::push(*tabs, screen);
    }

    // Taps choice row `row`; the dialog it opens, as shown.
    businesstest::ShownDialog tapChoice(DrvLicTransactQueryController &screen, int row)
    {
        EXPECT_TRUE(ui::testing::tapRow(screen.tableView(), IndexPath::forRow(row, 0)));
        return businesstest::shownDialog();
    }

    // Picks row `pick` in the dialog of choice row `row`.
    void choose(DrvLicTransactQueryController &screen, int row, int pick)
    {
        tapChoice(screen, row);
        ASSERT_TRUE(ui::testing::pickTableAlertRow(pick));
    }

    // Taps the query button and waits until the query's completion has run.
    void query(DrvLicTransactQueryController &screen)
    {
        ui::testing::tapButton(screen.view(), QStringLiteral("查询"));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen.queryRunning(); }, 10000));
        ui::testing::pump();
    }

    static QString rowText(DrvLicTransactQueryController &screen, int row)
    {
        ui::TableViewCell *cell = screen.tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        return cell ? cell->textLabel()->text() : QStringLiteral("<no row>");
    }

    // Label `outlet` of the card in `section`.
    static QString card(DrvLicTransactQueryController &screen, int section, ui::Label *BizInfo_Cell::*outlet)
    {
        auto *cell
            = dynamic_cast<BizInfo_Cell *>(screen.tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, section)));
        return cell && cell->*outlet ? (cell->*outlet)->text() : QStringLiteral("<no card>");
    }

    static std::vector<QString> cardTypes(DrvLicTransactQueryController &screen)
    {
        std::vector<QString> types;
        for (int section = 1; section < screen.tableView()->numberOfSections(); ++section)
            types.push_back(card(screen, section, &BizInfo_Cell::C_YWLX));
        return types;
    }

    // Taps the card in `section`; the payment screen it opens, or null.
    std::shared_ptr<PaymentController> tapCard(DrvLicTransactQueryController &screen, int section)
    {
        if (!ui::testing::tapRow(screen.tableView(), IndexPath::forRow(0, section)))
            return nullptr;
        return app.waitForScreen<PaymentController>();
    }

    businesstest::WebEngineOff webEngineOff;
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
    EXPECT_EQ(rowText(*screen, 0), QStringLiteral("所有"));
    EXPECT_EQ(rowText(*screen, 1), QStringLiteral("请选择驾驶证"));

    // Whatever the type, no licence: the notice, and nothing is sent.
    for (int type : {0, 2}) {
        choose(*screen, 0, type);
        EXPECT_EQ(rowText(*screen, 0), kTypeNames[type]);
        ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
        ui::testing::pump(20);
        EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择驾驶证"));
        EXPECT_TRUE(app.callsOf("D020").empty());
    }
    // Cancelling a dialog changes nothing.
    tapChoice(*screen, 0);
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    EXPECT_EQ(rowText(*screen, 0), kTypeNames[2]);
    EXPECT_EQ(screen->selectedBizTypeIndex(), 2);
}

TEST_F(LicenceQueryTest, EachBusinessTypeSendsItsReasonAndShowsWhatItFinds)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    const businesstest::ShownDialog licences = tapChoice(*screen, 1);
    EXPECT_EQ(licences.title, QStringLiteral("选择驾驶证"));
    EXPECT_EQ(licences.rows, std::vector<QString> {kLicenceText});
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(rowText(*screen, 1), kLicenceText);
    EXPECT_EQ(screen->selectedLicence().SFZMHM, "990102199001011234");

    // Without a type choice: every reason.
    query(*screen);
    auto calls = app.callsOf("D020");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.back().document, drvFlowDocument(""));
    EXPECT_EQ(fake::testing::headerMember(calls.back(), "Fzjg"), "岵A");
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath::forRow(0, 2)).height(), 200);
    // The newest application first, as the service answers.
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_YWLX), QStringLiteral("驾驶证遗失补证"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_JFBJ), QStringLiteral("0")); // the fee code itself
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::XM), QStringLiteral("张三"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::SQRQ), QStringLiteral("2025-02-20 09:30:00"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_SHJG), QStringLiteral("审核通过"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_SLBJ), QStringLiteral("已受理"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::LXDZ), QStringLiteral("澜垣省澜阳市中城区示例路1号"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::LXDH), QStringLiteral("13900000001"));
    EXPECT_EQ(card(*screen, 2, &BizInfo_Cell::C_JFBJ), QStringLiteral("1"));
    app.screenshot(QStringLiteral("licence_transact_query"));

    // Each type of the dialog, in its order; the last finds nothing and leaves section 0 only.
    struct Case
    {
        int row;
        std::string ywyy;
        std::vector<QString> found;
    };
    const Case cases[] = {
        {1, "A", {QStringLiteral("驾驶证期满换证")}},
        {2, "F", {QStringLiteral("驾驶证遗失补证")}},
        {3, "G", {}},
        {0, "", {QStringLiteral("驾驶证遗失补证"), QStringLiteral("驾驶证期满换证")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ywyy);
        const businesstest::ShownDialog types = tapChoice(*screen, 0);
        EXPECT_EQ(types.title, QStringLiteral("选择业务类型"));
        EXPECT_EQ(types.rows, std::vector<QString>(kTypeNames.begin(), kTypeNames.end()));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(c.row));
        EXPECT_EQ(rowText(*screen, 0), kTypeNames[c.row]);
        ui::Notice::clearHistory();
        query(*screen);
        EXPECT_EQ(app.callsOf("D020").back().document, drvFlowDocument(c.ywyy));
        EXPECT_EQ(cardTypes(*screen), c.found);
        EXPECT_EQ(ui::Notice::lastMessage(), c.found.empty() ? QStringLiteral("没有查询到信息") : QString());
    }
    EXPECT_EQ(app.callsOf("D020").size(), 5u);
}

TEST_F(LicenceQueryTest, ACardOpensThePaymentOfItsFeeAndTheNextQueryShowsItPaid)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(*screen, 1, 0);
    query(*screen);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);

    // Every card leads to payment, the paid one too.
    auto paid = tapCard(*screen, 2);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->txtPayDetails->text(), QStringLiteral("驾驶证期满换证"));
    EXPECT_EQ(paid->paidId(), "DF0002");
    ASSERT_TRUE(businesstest::backTo(*screen));

    auto payment = tapCard(*screen, 1);
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->txtPayDetails->text(), QStringLiteral("驾驶证遗失补证"));
    EXPECT_EQ(payment->txtPayAmount->text(), QStringLiteral("10元"));
    EXPECT_EQ(payment->jylx(), "2");
    EXPECT_EQ(payment->fzjg(), "岵A");
    EXPECT_EQ(payment->paidId(), "DF0001");
    EXPECT_EQ(payment->segPayMethod->numberOfSegments(), 1);
    app.screenshot(QStringLiteral("licence_transact_payment"));

    auto bank = businesstest::confirmPayment(*payment);
    ASSERT_TRUE(bank);
    EXPECT_EQ(app.interfaces().back(), "U002");
    EXPECT_NE(businesstest::payOnBankPage(bank->url_string).find("支付成功"), std::string::npos);

    ASSERT_TRUE(businesstest::backTo(*screen));
    query(*screen);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_YWLX), QStringLiteral("驾驶证遗失补证"));
    EXPECT_EQ(card(*screen, 1, &BizInfo_Cell::C_JFBJ), QStringLiteral("1"));
}

TEST_F(LicenceQueryTest, AFailedQueryEmptiesTheCardsAndTellsWhyInTheMessageBox)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(*screen, 1, 0);
    query(*screen);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);

    app.fake().scriptReply("D020", R"({"Code":"-1","Message":"系统维护中"})");
    query(*screen);
    EXPECT_EQ(app.alertMessage(), QStringLiteral("系统维护中"));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_TRUE(screen->drvFlowInfo().vc_info.empty());
    app.dismissMessages();
}

TEST_F(LicenceQueryTest, ASecondTapWhileTheQueryRunsIsIgnored)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(*screen, 1, 0);
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    EXPECT_TRUE(screen->queryRunning());
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen->queryRunning(); }, 10000));
    app.settle();
    EXPECT_EQ(app.callsOf("D020").size(), 1u);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 3);

    // Once it has answered, the button queries again.
    query(*screen);
    EXPECT_EQ(app.callsOf("D020").size(), 2u);
}

// 李四 has no licence bound to the account.
class NoLicenceQueryTest : public LicenceQueryTest
{
protected:
    QString account() const override { return QStringLiteral("demo02"); }
    QString password() const override { return QStringLiteral("demo456"); }
};

TEST_F(NoLicenceQueryTest, TheLicenceDialogIsEmptyAndTheQuerySendsNothing)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    const businesstest::ShownDialog licences = tapChoice(*screen, 1);
    EXPECT_EQ(licences.title, QStringLiteral("选择驾驶证"));
    EXPECT_TRUE(licences.rows.empty());
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    ui::testing::tapButton(screen->view(), QStringLiteral("查询"));
    ui::testing::pump(20);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请选择驾驶证"));
    EXPECT_TRUE(app.callsOf("D020").empty());
}

} // namespace
