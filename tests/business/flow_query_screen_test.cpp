/*
 * Drives a query screen by taps and checks what its table shows afterwards. Section 0 holds the
 * choice rows and the cards follow as row 0 of the later sections, so a table with one section
 * shows no card. The checks on repeated and refused queries build on query(), which waits until
 * the running query has ended.
 */
#include "flow_query_screen_test.h"

#include "platform/itemviews/table_view_cell.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/testing/table_driver.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "violation/payment_controller.h"
#include "violation/wap_payment_controller.h"

namespace businesstest {

ShownDialog FlowQuerySteps::tapChoice(FlowQueryController &screen, int row)
{
    EXPECT_TRUE(ui::testing::tapRow(screen.tableView(), ui::IndexPath::forRow(row, 0)));
    return shownDialog();
}

void FlowQuerySteps::choose(FlowQueryController &screen, int row, int pick)
{
    tapChoice(screen, row);
    ASSERT_TRUE(ui::testing::pickTableAlertRow(pick));
}

void FlowQuerySteps::query(FlowQueryController &screen)
{
    ui::testing::tapButton(screen.view(), QStringLiteral("查询"));
    // The answer is awaited for up to 10 seconds. A timeout ends only this step; the calling test
    // runs on unless it checks for fatal failures.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen.queryRunning(); }, 10000));
    ui::testing::pump();
}

QString FlowQuerySteps::rowText(FlowQueryController &screen, int row)
{
    ui::TableViewCell *cell = screen.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0));
    return cell ? cell->textLabel()->text() : QStringLiteral("<no row>");
}

void FlowQuerySteps::tapCard(FlowQueryController &screen, int section)
{
    ASSERT_TRUE(ui::testing::tapRow(screen.tableView(), ui::IndexPath::forRow(0, section)));
    ui::testing::pump(20);
}

void FlowQueryScreenTest::expectSecondTapIgnored(FlowQueryController &screen, const std::string &jkid)
{
    // Counted relative to earlier queries: with 2 calls before, the double tap must leave 3 and
    // the query after it 4.
    const std::size_t before = app.callsOf(jkid).size();
    ui::testing::tapButton(screen.view(), QStringLiteral("查询"));
    // Proves that the second tap comes while the first query runs; otherwise the count below would
    // say nothing about ignored taps.
    EXPECT_TRUE(screen.queryRunning());
    ui::testing::tapButton(screen.view(), QStringLiteral("查询"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen.queryRunning(); }, 10000));
    app.settle();
    EXPECT_EQ(app.callsOf(jkid).size(), before + 1);
    EXPECT_GT(screen.tableView()->numberOfSections(), 1);

    // Once it has answered, the button queries again.
    query(screen);
    EXPECT_EQ(app.callsOf(jkid).size(), before + 2);
}

void FlowQueryScreenTest::expectRefusalEmptiesTheCards(
    FlowQueryController &screen, const std::string &jkid, const QString &message)
{
    // Cards must be there beforehand, or the single section expected at the end would not show
    // that they were emptied.
    ASSERT_GT(screen.tableView()->numberOfSections(), 1);
    // The message goes into the JSON text unescaped, so it must hold no quotation mark or
    // backslash.
    app.fake().scriptReply(jkid, R"({"Code":"-1","Message":")" + message.toStdString() + R"("})");
    query(screen);
    EXPECT_EQ(screen.tableView()->numberOfSections(), 1);
}

void FlowQuerySteps::expectFeePayment(PaymentController &payment, const QString &details, const QString &amount,
    const std::string &jylx, const std::string &id)
{
    EXPECT_EQ(payment.txtPayDetails->text(), details);
    EXPECT_EQ(payment.txtPayAmount->text(), amount);
    EXPECT_EQ(payment.segPayMethod->numberOfSegments(), 1);
    EXPECT_EQ(payment.jylx(), jylx);
    EXPECT_EQ(payment.fzjg(), "岵A");
    EXPECT_EQ(payment.paidId(), id);
}

void FlowQueryScreenTest::payAndReturn(PaymentController &payment, ui::ViewController &screen)
{
    auto bank = confirmPayment(payment);
    ASSERT_TRUE(bank);
    EXPECT_EQ(app.interfaces().back(), "U002");
    EXPECT_NE(payOnBankPage(bank->url_string).find("支付成功"), std::string::npos);
    ASSERT_TRUE(backTo(screen));
}

} // namespace businesstest
