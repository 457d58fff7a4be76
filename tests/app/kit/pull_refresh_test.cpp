// The pull-up paging list: thresholds, the no-more state, a pull during a load and the base
// refresh that ends by itself.

#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>
#include <memory>

#include "app/kit/pull_refresh_table_view_controller.h"
#include "app/testing/app_harness.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/animation.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {

// A list of 20 rows whose refresh only counts (unless it is told to use the base class's).
class PagedList : public PullRefreshTableViewController
{
public:
    // With false, refresh() never ends the load, so a test can examine the loading state for as
    // long as it likes. With true, the base class ends it after its delay.
    explicit PagedList(bool baseRefresh) : m_baseRefresh(baseRefresh) { }
    int tableViewNumberOfRowsInSection(ui::TableView *, int) override { return 20; }
    int numberOfSectionsInTableView(ui::TableView *) override { return 1; }
    ui::TableViewCell *tableViewCellForRowAtIndexPath(ui::TableView *table, const ui::IndexPath &indexPath) override
    {
        ui::TableViewCell *cell = table->dequeueReusableCellWithIdentifier("row", indexPath);
        cell->textLabel()->setText(QStringLiteral("第%1条").arg(indexPath.row + 1));
        return cell;
    }
    // Twenty rows of 44 points make 880 points of rows, the height from which the pulls and the
    // footer's resting place follow.
    double tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &) override { return 44; }
    void refresh() override
    {
        // Counted before the base class runs, so the count covers both kinds of list.
        ++refreshes;
        if (m_baseRefresh)
            PullRefreshTableViewController::refresh();
    }
    int refreshes = 0;

private:
    bool m_baseRefresh;
};

// Holds one list in a window and plays the finger: dragTo() sets the scroll offset during a drag
// and release() ends it. A test calls show() first, because the list does not exist before that.
class PullRefreshTest : public ::testing::Test
{
protected:
    void show(bool baseRefresh)
    {
        list = std::make_shared<PagedList>(baseRefresh);
        window.reset(ui::testing::showInWindow(list));
        // dragTo() works from the content height, so a test must not go on while it is still 0.
        ASSERT_TRUE(ui::testing::waitUntil([&] { return list->tableView()->contentSize().height() > 0; }));
    }

    ui::TableView *table() { return list->tableView(); }

    // Drags the list so that the bottom of the visible area lies `pull` points past the end.
    void dragTo(double pull)
    {
        // A second call within the same drag only moves the offset, as a finger that stays down
        // would.
        if (!table()->isDragging())
            table()->beginDragging();
        // Without the pull this is the offset at which the view's bottom edge meets the end of the
        // content and its inset. With 880 points of content, no inset, a view 480 high and a pull
        // of 52 it is 880 + 0 - 480 + 52 = 452. During a load the inset of 52 counts too, so the
        // same pull gives 504.
        const double y
            = table()->contentSize().height() + table()->contentInset().bottom - table()->bounds().height() + pull;
        table()->setContentOffset(QPointF(0, y));
    }

    void release() { table()->endDragging(); }

    std::shared_ptr<PagedList> list;
    std::unique_ptr<QWidget> window;
};

TEST_F(PullRefreshTest, FooterWaitsFarBelowTheRows)
{
    show(false);
    const QRectF footer = list->refreshFooterView->frame();
    // More than a whole view height lies between the rows and the footer, so an ordinary pull does
    // not uncover it before a load has ended.
    EXPECT_GT(footer.y(), table()->contentSize().height() + table()->bounds().height());
    EXPECT_EQ(footer.x(), 0);
    EXPECT_EQ(footer.size(), QSizeF(320, 52));
    EXPECT_EQ(list->refreshLabel->text(), QString());
    EXPECT_EQ(list->refreshArrow->image().name(), QStringLiteral("arrow.png"));
    // Arrow and spinner share one place: both are centred at 26, half the footer's 52 points (4 +
    // 44 / 2 and 16 + 20 / 2), and one is hidden while the other works.
    EXPECT_EQ(list->refreshArrow->frame(), QRectF(12, 4, 27, 44));
    EXPECT_EQ(list->refreshSpinner->frame(), QRectF(16, 16, 20, 20));
    EXPECT_EQ(list->refreshSpinner->style(), ui::ActivityIndicatorStyle::Gray);
    EXPECT_TRUE(list->hasMore);
}

TEST_F(PullRefreshTest, FiftyOnePointsIsNotEnough)
{
    show(false);
    dragTo(51);
    EXPECT_DOUBLE_EQ(list->pullDistance(), 51);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("上拉刷新..."));
    // A full turn looks the same as no turn, but the exact value is compared, so an arrow left at
    // 0 would fail here.
    EXPECT_DOUBLE_EQ(list->refreshArrow->rotation(), 2 * M_PI);
    EXPECT_FALSE(list->refreshArrow->isHidden());
    release();
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(list->refreshes, 0);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("上拉刷新..."));
}

TEST_F(PullRefreshTest, FiftyTwoPointsTurnsTheArrowAndLettingGoLoads)
{
    show(false);
    // The threshold itself counts: 52, the footer's height, is enough where 51 was not.
    dragTo(52);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("释放开始刷新..."));
    EXPECT_DOUBLE_EQ(list->refreshArrow->rotation(), M_PI);
    // Drops whatever the drag has logged, so that the first record below belongs to the release.
    ui::Animation::clearLog();
    release();
    EXPECT_TRUE(list->isLoading());
    EXPECT_EQ(list->refreshes, 1);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("正在加载..."));
    EXPECT_TRUE(list->refreshArrow->isHidden());
    EXPECT_TRUE(list->refreshSpinner->isAnimating());
    // The bottom inset equals the footer's height and keeps room for it under the rows while the
    // load runs.
    EXPECT_EQ(table()->contentInset(), (ui::EdgeInsets {0, 0, 52, 0}));
    ASSERT_FALSE(ui::Animation::log().empty());
    EXPECT_DOUBLE_EQ(ui::Animation::log().front().duration, 0.3);
}

TEST_F(PullRefreshTest, APullDuringALoadStartsNothing)
{
    show(false);
    dragTo(60);
    release();
    ASSERT_TRUE(list->isLoading());
    table()->beginDragging();
    // The table is being dragged, but the controller does not take up a drag that begins during a
    // load, so letting go at 120 finds nothing to start.
    EXPECT_FALSE(list->isDragging());
    dragTo(120);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("正在加载..."));
    release();
    EXPECT_EQ(list->refreshes, 1);
    EXPECT_TRUE(list->isLoading());

    // A load that learns there is no further page says so once the list is back at its top.
    list->hasMore = false;
    table()->setContentOffset(QPointF(0, 0));
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("没有更多内容了..."));
    EXPECT_TRUE(list->refreshArrow->isHidden());
}

TEST_F(PullRefreshTest, NoMoreShowsItsTextAndLoadsNothing)
{
    show(false);
    list->hasMore = false;
    dragTo(80);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("没有更多内容了..."));
    EXPECT_TRUE(list->refreshArrow->isHidden());
    release();
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(list->refreshes, 0);
    // Scrolling back among the rows must not bring the pull text back while hasMore is false.
    table()->setContentOffset(QPointF(0, 10));
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("没有更多内容了..."));
}

TEST_F(PullRefreshTest, BaseRefreshEndsAfterTwoSecondsWithTheFooterUnderTheLastRow)
{
    show(true);
    ui::Time::clearLog();
    dragTo(52);
    release();
    ASSERT_TRUE(list->isLoading());
    // The requested delay is checked here, not the time that passes; the waits below cover the
    // actual end.
    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("after")), std::vector<double> {2.0});
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !list->isLoading(); }));
    // The text is waited for separately, since it need not be back at the moment the loading flag
    // falls.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return list->refreshLabel->text() == QStringLiteral("上拉刷新..."); }));
    EXPECT_EQ(table()->contentInset(), ui::EdgeInsets {});
    EXPECT_FALSE(list->refreshArrow->isHidden());
    EXPECT_DOUBLE_EQ(list->refreshArrow->rotation(), 2 * M_PI);
    EXPECT_FALSE(list->refreshSpinner->isAnimating());
    const QRectF lastRow = table()->rectForRowAtIndexPath(ui::IndexPath {0, 19});
    // The footer has moved up from its first place far below: with 20 rows of 44 it now starts at
    // 880, exactly where the content ends.
    EXPECT_EQ(list->refreshFooterView->frame(), QRectF(0, lastRow.bottom(), 320, 52));
    EXPECT_DOUBLE_EQ(lastRow.bottom(), table()->contentSize().height());

    // The next pull shows the footer under the rows.
    dragTo(60);
    ui::testing::pump(20);
    EXPECT_EQ(list->refreshLabel->text(), QStringLiteral("释放开始刷新..."));
    ui::testing::saveScreenshot(window.get(), QStringLiteral("pull_refresh_footer"));
}

} // namespace
