#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/drivers.h"
#include "platform/views/label.h"
#include "platform/views/scroll_view.h"

namespace {

using ui::EdgeInsets;
using ui::ScrollView;

// The paging list's reading of the metrics: it starts a load when a drag ends with the list
// pulled up at least 52 points past its end (and the content offset above 0), and then keeps the
// footer in view with a bottom inset of 52.
class PagingDelegate : public ui::ScrollViewDelegate
{
public:
    static double pull(ScrollView *s)
    {
        return (s->contentOffset().y() + s->bounds().height() - s->contentInset().bottom) - s->contentSize().height();
    }
    void scrollViewWillBeginDragging(ScrollView *) override { events.push_back("will-begin"); }
    void scrollViewDidScroll(ScrollView *s) override
    {
        events.push_back("scroll");
        if (s->isDragging()) {
            lastDragPull = pull(s);
        }
    }
    void scrollViewDidEndDraggingWillDecelerate(ScrollView *s, bool decelerate) override
    {
        events.push_back(decelerate ? "end-decelerating" : "end");
        endPull = pull(s);
        if (endPull >= 52 && s->contentOffset().y() > 0) {
            ++loads;
            s->setContentInset(EdgeInsets {0, 0, 52, 0});
        }
    }
    std::vector<std::string> events;
    double lastDragPull = 0;
    double endPull = 0;
    int loads = 0;
};

class ScrollViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.setFrame(QRectF(0, 0, 320, 400));
        list.setContentSize(QSizeF(320, 1000)); // resting range 0..600
        list.setScrollDelegate(&delegate);
    }
    ScrollView list;
    PagingDelegate delegate;
};

struct PullCase
{
    double pull;
    int loads;
};

class PullDistanceTest : public ScrollViewTest, public ::testing::WithParamInterface<PullCase>
{ };

TEST_P(PullDistanceTest, ReleaseDistanceOf52PointsStartsALoad)
{
    const PullCase c = GetParam();
    list.setContentOffset(QPointF(0, 600));
    list.beginDragging();
    list.setContentOffset(QPointF(0, 600 + c.pull)); // past the end while dragging
    EXPECT_EQ(list.contentOffset(), QPointF(0, 600 + c.pull));
    EXPECT_DOUBLE_EQ(delegate.lastDragPull, c.pull);
    list.endDragging();
    EXPECT_DOUBLE_EQ(delegate.endPull, c.pull);
    EXPECT_EQ(delegate.loads, c.loads);
    // Settling: back into the range, which a started load extends by its 52-point inset.
    EXPECT_EQ(list.contentOffset(), QPointF(0, c.loads == 1 ? 652 : 600));
    EXPECT_FALSE(list.isDragging());
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, PullDistanceTest, ::testing::Values(PullCase {51, 0}, PullCase {52, 1}, PullCase {80, 1}));

TEST_F(ScrollViewTest, DelegateCallsComeInDragOrder)
{
    list.beginDragging();
    list.beginDragging(); // a drag already runs: no second will-begin
    list.setContentOffset(QPointF(0, 40));
    list.setContentOffset(QPointF(0, 40)); // unchanged: no did-scroll
    list.endDragging();
    list.endDragging();
    EXPECT_EQ(delegate.events, (std::vector<std::string> {"will-begin", "scroll", "end"}));
}

TEST_F(ScrollViewTest, OutsideADragTheOffsetIsClampedAndTheInsetExtendsTheRange)
{
    list.setContentOffset(QPointF(0, 5000));
    EXPECT_EQ(list.contentOffset(), QPointF(0, 600));
    list.setContentOffset(QPointF(0, -30));
    EXPECT_EQ(list.contentOffset(), QPointF(0, 0));
    list.setContentInset(EdgeInsets {10, 0, 52, 0});
    EXPECT_EQ(list.contentInset(), (EdgeInsets {10, 0, 52, 0}));
    list.setContentOffset(QPointF(0, 5000));
    EXPECT_EQ(list.contentOffset(), QPointF(0, 652));
    list.setContentOffset(QPointF(0, -30));
    EXPECT_EQ(list.contentOffset(), QPointF(0, -10));
    EXPECT_EQ(list.bounds(), QRectF(0, -10, 320, 400));
    // Content shorter than the view: it rests at the top.
    list.setContentInset(EdgeInsets {});
    list.setContentSize(QSizeF(320, 100));
    list.setContentOffset(QPointF(0, 50));
    EXPECT_EQ(list.contentOffset(), QPointF(0, 0));
}

TEST_F(ScrollViewTest, ASubviewBeyondTheContentSizeScrollsWithTheContentAndShowsInTheInset)
{
    auto *footer = new ui::Label(QStringLiteral("上拉刷新..."), nullptr);
    footer->setFrame(QRectF(0, 1000, 320, 52));
    list.addSubview(footer);
    EXPECT_EQ(footer->superview(), list.contentView());
    EXPECT_EQ(list.contentSize(), QSizeF(320, 1000)); // the footer does not count
    list.setContentInset(EdgeInsets {0, 0, 52, 0});
    list.setContentOffset(QPointF(0, 652));
    // The footer's top edge is 48 points above the bottom of the visible area.
    EXPECT_EQ(footer->mapTo(&list, QPoint(0, 0)), QPoint(0, 348));
    EXPECT_GE(list.contentView()->height(), 1052);
}

TEST_F(ScrollViewTest, AMouseDragOverscrollsOneToOneAndSettles)
{
    ASSERT_TRUE(ui::testing::showAndActivate(&list));
    list.setContentOffset(QPointF(0, 600));
    delegate.events.clear();
    ui::testing::drag(&list, QPointF(160, 300), QPointF(160, 240), 6);
    EXPECT_DOUBLE_EQ(delegate.endPull, 60);
    EXPECT_EQ(delegate.loads, 1);
    EXPECT_EQ(delegate.events.front(), "will-begin");
    EXPECT_EQ(list.contentOffset(), QPointF(0, 652));
    list.hide();
}

TEST_F(ScrollViewTest, NothingScrollsWhenScrollingIsOff)
{
    list.setScrollEnabled(false);
    list.beginDragging();
    EXPECT_FALSE(list.isDragging());
    EXPECT_TRUE(delegate.events.empty());
}

} // namespace
