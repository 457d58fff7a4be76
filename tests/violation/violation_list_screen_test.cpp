// The violation list: paging, row texts, selection and the hand-over to processing and payment,
// in the running application against the in-process fake service.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "fakeservice/fault.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/label.h"
#include "violation/illegal_info_cell.h"
#include "violation/illegal_info_controller.h"
#include "violation/illegal_info_texts.h"
#include "violation/illegal_process_controller.h"
#include "violation/payment_controller.h"
#include "violation_screen_fixture.h"

namespace {

using violationtest::kAuthority;
using violationtest::kLicenceNumber;

class ViolationListTest : public violationtest::ViolationScreenTest
{
protected:
    IllegalInfo_Cell *row(IllegalInfoController &list, int section)
    {
        // Each violation has a section of its own with one row, so the section is the violation's
        // index in the list. The result is null when the table gives no cell or one of another
        // class; the paging test scrolls to the bottom before it asks for section 19.
        return dynamic_cast<IllegalInfo_Cell *>(
            list.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, section)));
    }
};

// One scripted page of violations: each row given as its JKBJ, CLSJ, FZJG and XH.
std::string scriptedPage(int total, const std::vector<std::array<const char *, 4>> &rows)
{
    // The answer's Message is itself JSON inside a JSON string, so each inner quote stands in the
    // reply with a backslash before it and becomes a plain quote once the outer string is read.
    // The values are put in as they are and must hold no quotes or backslashes.
    std::string inner = "{\\\"total\\\":" + std::to_string(total) + ",\\\"rows\\\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i)
            inner += ",";
        inner += std::string("{\\\"JKBJ\\\":\\\"") + rows[i][0] + "\\\",\\\"CLSJ\\\":\\\"" + rows[i][1]
            + "\\\",\\\"FZJG\\\":\\\"" + rows[i][2] + "\\\",\\\"XH\\\":\\\"" + rows[i][3]
            + "\\\",\\\"WFJFS\\\":\\\"3\\\",\\\"FKJE\\\":\\\"200\\\",\\\"HPHM\\\":\\\"A12345\\\"}";
    }
    return "{\"Code\":\"0\",\"Message\":\"" + inner + "]}\"}";
}

TEST_F(ViolationListTest, TwentyFiveViolationsComeInThreePagesAndThenNoMore)
{
    // The licence has 12 violations in the demo world; 13 copies make 25, which is two full pages
    // of 10 and one of 5.
    copyViolation("W0001", "P", 13, kLicenceNumber);
    auto list = openLicenceList(kLicenceNumber);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("交通违法信息"));
    EXPECT_EQ(list->infoType(), 0);
    // The entry's page 1, then the appearance's page 1 again.
    EXPECT_EQ(app.callsOf("X011").size(), 2u);
    EXPECT_EQ(list->tableView()->numberOfSections(), 10);
    // Names the page to ask for next: 2 after page 1, although page 1 was loaded twice. The second
    // load replaced the first, or there would be 20 sections.
    EXPECT_EQ(list->pageIndex(), 2);
    EXPECT_TRUE(list->hasMore);
    app.screenshot(QStringLiteral("violation_list_page1"));

    pullUp(*list);
    EXPECT_EQ(list->tableView()->numberOfSections(), 20);
    EXPECT_TRUE(list->hasMore);
    pullUp(*list);
    EXPECT_EQ(list->tableView()->numberOfSections(), 25);
    EXPECT_FALSE(list->hasMore);
    // Stands one past the last page. The calls are the two for page 1 and one each for pages 2 and
    // 3.
    EXPECT_EQ(list->pageIndex(), 4);
    EXPECT_EQ(app.callsOf("X011").size(), 4u);

    // No page follows: pulling again sends nothing.
    pullUp(*list);
    EXPECT_EQ(app.callsOf("X011").size(), 4u);
    EXPECT_EQ(list->tableView()->numberOfSections(), 25);
    EXPECT_TRUE(ui::Notice::messages().empty());
    app.screenshot(QStringLiteral("violation_list_all"));
}

TEST_F(ViolationListTest, APulledPageIsAppendedWithoutRefillingTheRowsShown)
{
    copyViolation("W0001", "P", 13, kLicenceNumber);
    auto list = openLicenceList(kLicenceNumber);
    ASSERT_TRUE(list);
    ui::TableView *table = list->tableView();
    // At the bottom the visible rows are the ones the new page is added next to, and some stay in
    // view after the pull.
    table->setContentOffset(table->maximumContentOffset());
    // Marks that a refill of a row would overwrite.
    std::map<IllegalInfo_Cell *, int> marked;
    for (ui::TableViewCell *cell : table->visibleCells()) {
        auto *row = dynamic_cast<IllegalInfo_Cell *>(cell);
        ASSERT_TRUE(row);
        row->JKBJ->setText(QStringLiteral("标记"));
        marked[row] = table->indexPathForCell(cell)->section;
    }
    ASSERT_FALSE(marked.empty());

    pullUp(*list);
    ASSERT_EQ(table->numberOfSections(), 20);
    int kept = 0;
    for (ui::TableViewCell *cell : table->visibleCells()) {
        auto *row = dynamic_cast<IllegalInfo_Cell *>(cell);
        // A cell that left the view may serve a new row; one still on its row was not refilled.
        const auto was = marked.find(row);
        if (was == marked.end() || table->indexPathForCell(cell)->section != was->second)
            continue;
        ++kept;
        EXPECT_EQ(row->JKBJ->text(), QStringLiteral("标记")) << was->second;
    }
    // Without a kept row the loop above would have checked nothing and passed.
    EXPECT_GT(kept, 0);
    // The new page's rows are filled from the service.
    table->setContentOffset(table->maximumContentOffset());
    IllegalInfo_Cell *last = row(*list, 19);
    ASSERT_TRUE(last);
    // Compared with the list's own data, so a mark left over in a reused cell would fail here.
    EXPECT_EQ(last->JKBJ->text(), violation::stateText(list->items()[19]));
}

TEST_F(ViolationListTest, ExactlyTenViolationsEndThePagingAtOnce)
{
    // These ten are all this licence has. The page is full, so its length cannot tell that the
    // paging is over; hasMore has to be false all the same.
    copyViolation("W0003", "T", 10, "990000000000000010");
    auto list = openLicenceList("990000000000000010");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tableView()->numberOfSections(), 10);
    EXPECT_FALSE(list->hasMore);
    pullUp(*list);
    EXPECT_EQ(app.callsOf("X011").size(), 2u);
}

TEST_F(ViolationListTest, AFailedOrEmptyQueryShowsNothingAndEndsThePaging)
{
    auto empty = openLicenceList("990000000000000000");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->tableView()->numberOfSections(), 0);
    EXPECT_FALSE(empty->hasMore);
    // Takes the first list off the stack, so that the wait for the second cannot be met by the
    // first.
    tabs->navigationController()->popViewControllerAnimated(false);
    ui::testing::pump(50);

    // Both loads of page 1 fail: the entry's and the appearance's.
    app.fake().injectFault("X011", fake::Fault::dropConnection());
    // An injected fault is used up by one request, so two loads need two.
    app.fake().injectFault("X011", fake::Fault::dropConnection());
    auto failed = openLicenceList(kLicenceNumber);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->tableView()->numberOfSections(), 0);
    EXPECT_FALSE(failed->hasMore);
    // A failed load of this list is silent, unlike one of the traffic news.
    EXPECT_TRUE(ui::Notice::messages().empty());
}

TEST_F(ViolationListTest, RowsShowTheViolationWithItsFineAndState)
{
    auto list = openLicenceList(kLicenceNumber);
    ASSERT_TRUE(list);
    // The newest violation of the demo world: unpaid and unprocessed.
    IllegalInfo_Cell *first = row(*list, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->HPHM->text(), QStringLiteral("A12345"));
    EXPECT_EQ(first->JSZH->text(), QString::fromLatin1(kLicenceNumber));
    EXPECT_EQ(first->WFSJ->text(), QStringLiteral("2025-03-02 08:15:00"));
    EXPECT_EQ(first->WFDZ->text(), QStringLiteral("澜阳市中城区示例路与和平街交叉口"));
    EXPECT_EQ(first->WFXW->text(), QStringLiteral("违反禁止标线指示"));
    EXPECT_EQ(first->FKJE->text(), QStringLiteral("3分200元"));
    EXPECT_EQ(first->JKBJ->text(), QStringLiteral("未交款/未处理"));

    struct Case
    {
        const char *jkbj;
        const char *clsj;
        const char *text;
    };
    // Only a JKBJ of "0" reads as unpaid; an empty one and "2" read as paid, like "1". An empty
    // CLSJ adds the unprocessed half, so two empty fields give 已交款/未处理.
    const Case cases[] = {
        {"0", "", "未交款/未处理"},
        {"0", "2025-01-01 10:00:00", "未交款"},
        {"1", "2025-01-01 10:00:00", "已交款"},
        {"", "", "已交款/未处理"},
        {"2", "2025-01-01 10:00:00", "已交款"},
    };
    for (const Case &c : cases) {
        IllegalInfoNode node;
        node.JKBJ = c.jkbj;
        node.CLSJ = c.clsj;
        EXPECT_EQ(violation::stateText(node), QString::fromUtf8(c.text)) << c.jkbj << "/" << c.clsj;
    }
}

TEST_F(ViolationListTest, SelectionOpensProcessingOrPaymentWithTheListsAuthority)
{
    // The rows name the authorities 岵B and 岵C, not the list's own 岵A, so the checks below can tell
    // whose authority was handed on.
    const std::string page = scriptedPage(3,
        {{{"1", "2025-01-01 10:00:00", "岵B", "S1"}}, {{"0", "2025-01-01 10:00:00", "岵B", "S2"}},
            {{"", "", "岵C", "S3"}}});
    // The entry's page 1, the appearance's, and the one after coming back from payment.
    for (int i = 0; i < 3; ++i)
        app.fake().scriptReply("X011", page);
    auto list = openLicenceList(kLicenceNumber);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->tableView()->numberOfSections(), 3);
    // The text alone does not decide what a tap opens: this row reads as paid, yet leads to
    // processing further down.
    EXPECT_EQ(row(*list, 2)->JKBJ->text(), QStringLiteral("已交款/未处理"));

    // Paid: a notice, and nothing opens.
    tapRow(*list, 0);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("已经交款"));
    EXPECT_EQ(app.applicationTop(), list);
    EXPECT_EQ(list->selectedNode().XH, "S1");

    // Unpaid and processed: payment, with the list's authority.
    tapRow(*list, 1);
    auto payment = app.waitForScreen<PaymentController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->fzjg(), kAuthority);
    EXPECT_EQ(payment->jylx(), PaymentController::kFine);
    app.screenshot(QStringLiteral("violation_list_to_payment"));
    ASSERT_TRUE(ui::testing::tapBackButton(*tabs->navigationController()));
    ASSERT_TRUE(app.waitForScreen<IllegalInfoController>());
    ui::testing::pump(50);

    // An empty payment mark with no processing time: processing.
    tapRow(*list, 2);
    auto process = app.waitForScreen<IllegalProcessController>();
    ASSERT_TRUE(process);
    EXPECT_EQ(process->illegalInfo().XH, "S3");
    // The row came with 岵C; the list's authority replaces it on the way to processing.
    EXPECT_EQ(process->illegalInfo().FZJG, kAuthority);
}

TEST_F(ViolationListTest, ComingBackFromPaymentStartsOverWithPageOne)
{
    copyViolation("W0002", "P", 13, kLicenceNumber);
    auto list = openLicenceList(kLicenceNumber);
    ASSERT_TRUE(list);
    pullUp(*list);
    pullUp(*list);
    ASSERT_EQ(list->tableView()->numberOfSections(), 25);
    ASSERT_FALSE(list->hasMore);

    // W0002 is the second newest: unpaid and processed.
    tapRow(*list, 1);
    // The copies differ from W0002 only in serial number and licence, so it does not matter which
    // of them stands in the tapped row.
    ASSERT_TRUE(app.waitForScreen<PaymentController>());
    ASSERT_TRUE(ui::testing::tapBackButton(*tabs->navigationController()));
    ASSERT_TRUE(app.waitForScreen<IllegalInfoController>());
    ui::testing::pump(50);
    EXPECT_EQ(list->tableView()->numberOfSections(), 10);
    EXPECT_TRUE(list->hasMore);
    EXPECT_EQ(list->pageIndex(), 2);
    // The next pull asks for page 2 and appends it: 10 + 10 = 20.
    pullUp(*list);
    EXPECT_EQ(list->tableView()->numberOfSections(), 20);
}

TEST_F(ViolationListTest, ThePlateListShowsOnlyUnpaidViolations)
{
    auto list = openPlateList("A12345", "02");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("非现场违法信息"));
    EXPECT_EQ(list->infoType(), 1);
    // Seven rows are fewer than a page of 10, so this is the whole list and hasMore is false.
    ASSERT_EQ(list->items().size(), 7u);
    for (const IllegalInfoNode &node : list->items())
        EXPECT_EQ(node.JKBJ, "0") << node.XH;
    EXPECT_FALSE(list->hasMore);
    app.screenshot(QStringLiteral("violation_list_plate"));

    // Once the service reports one paid, the next appearance leaves it out.
    app.fake().world().execute("UPDATE violations SET JKBJ = '1' WHERE XH = 'W0013'");
    // The update above changed the service's data behind the screen; the list keeps its seven
    // items until it loads again.
    tabs->navigationController()->popViewControllerAnimated(false);
    ui::testing::pump(50);
    // The same list object is pushed again, without loadNetPage, so only its appearance can have
    // caused the new load: 7 - 1 = 6 items.
    tabs->navigationController()->pushViewController(list, false);
    ui::testing::pump(50);
    EXPECT_EQ(list->items().size(), 6u);
}

} // namespace
