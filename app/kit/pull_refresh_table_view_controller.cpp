/*
 * Runs a pull-up footer from two flags, dragging and loading. A drag sets the first, scrolling
 * then updates the label and arrow from the pull distance, and letting go far enough enters the
 * loading state, which opens room for the footer and calls refresh. That state lasts until
 * stopLoading is called, so an override of refresh must reach it after a failed load too; the end
 * of its animation then returns the footer to the pull text.
 */
#include "app/kit/pull_refresh_table_view_controller.h"

#include <cmath>
#include <memory>

#include "platform/itemviews/table_view.h"
#include "platform/media/image.h"
#include "platform/runtime/dispatch.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/animation.h"
#include "platform/views/font.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {
constexpr double kFooterParkFactor = 10.0;
constexpr double kLabelFontSize = 12.0;
} // namespace

PullRefreshTableViewController::PullRefreshTableViewController(ui::TableViewStyle style)
    : ui::TableViewController(style)
{
    setupStrings();
}

void PullRefreshTableViewController::setupStrings()
{
    textPull = QStringLiteral("上拉刷新...");
    textRelease = QStringLiteral("释放开始刷新...");
    textLoading = QStringLiteral("正在加载...");
    textNoMore = QStringLiteral("没有更多内容了...");
    hasMore = true;
}

void PullRefreshTableViewController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    addPullToRefreshFooter();
}

void PullRefreshTableViewController::addPullToRefreshFooter()
{
    ui::TableView *table = tableView();
    // Parked ten table heights down, the footer stays there until stopLoadingComplete moves it to
    // the end of the content.
    refreshFooterView
        = new ui::View(QRectF(0, kFooterParkFactor * table->frame().height(), kFooterWidth, kFooterHeight));
    refreshFooterView->setObjectName(QStringLiteral("refreshFooterView"));
    refreshFooterView->setBackgroundColor(Qt::transparent);

    refreshLabel = new ui::Label();
    refreshLabel->setObjectName(QStringLiteral("refreshLabel"));
    refreshLabel->setFrame(QRectF(0, 0, kFooterWidth, kFooterHeight));
    refreshLabel->setBackgroundColor(Qt::transparent);
    refreshLabel->setFont(ui::boldSystemFont(kLabelFontSize));
    refreshLabel->setAlignment(Qt::AlignHCenter);

    refreshArrow = new ui::ImageView(ui::Image::named(QStringLiteral("arrow.png")), nullptr);
    refreshArrow->setObjectName(QStringLiteral("refreshArrow"));
    refreshArrow->setFrame(QRectF(12, 4, 27, 44));

    refreshSpinner = new ui::ActivityIndicatorView(ui::ActivityIndicatorStyle::Gray);
    refreshSpinner->setObjectName(QStringLiteral("refreshSpinner"));
    refreshSpinner->setFrame(QRectF(16, 16, 20, 20));
    refreshSpinner->setHidesWhenStopped(true);

    refreshFooterView->addSubview(refreshLabel);
    refreshFooterView->addSubview(refreshArrow);
    refreshFooterView->addSubview(refreshSpinner);
    table->addSubview(refreshFooterView);
}

double PullRefreshTableViewController::pullDistance()
{
    ui::TableView *table = tableView();
    // Offset 460 plus height 400 over content of 800 gives 60, past the 52 needed. The bottom
    // inset is subtracted so that the room opened for the footer does not count as pull.
    return (table->contentOffset().y() + table->bounds().height() - table->contentInset().bottom)
        - table->contentSize().height();
}

void PullRefreshTableViewController::scrollViewWillBeginDragging(ui::ScrollView *)
{
    // A drag that begins during a load is not recorded, so it does not change the label or arrow
    // even if the load ends before the finger lifts.
    if (!m_isLoading)
        m_isDragging = true;
}

void PullRefreshTableViewController::scrollViewDidScroll(ui::ScrollView *scrollView)
{
    if (m_isLoading && scrollView->contentOffset().y() > 0) {
        scrollView->setContentInset(ui::EdgeInsets {0, 0, kFooterHeight, 0});
        return;
    }
    if (!hasMore) {
        refreshLabel->setText(textNoMore);
        refreshArrow->setHidden(true);
        return;
    }
    const double pull = pullDistance();
    if (m_isDragging && pull >= 0) {
        ui::Animation::begin();
        refreshArrow->setHidden(false);
        // Half a turn flips the arrow once letting go would load; a full turn shows it as if
        // unrotated.
        if (pull >= kReleaseDistance) {
            refreshLabel->setText(textRelease);
            refreshArrow->setRotation(M_PI);
        } else {
            refreshLabel->setText(textPull);
            refreshArrow->setRotation(M_PI * 2);
        }
        ui::Animation::commit();
    }
}

void PullRefreshTableViewController::scrollViewDidEndDraggingWillDecelerate(ui::ScrollView *scrollView, bool)
{
    if (m_isLoading || !hasMore)
        return;
    m_isDragging = false;
    // A list shorter than the table has a positive pull distance even at rest: content of 100 in a
    // height of 400 gives 300. The offset test keeps such a list from loading unless it was really
    // moved up.
    if (pullDistance() >= kReleaseDistance && scrollView->contentOffset().y() > 0)
        startLoading();
}

void PullRefreshTableViewController::startLoading()
{
    // Set before refresh runs, so an override that calls stopLoading at once still leaves the flag
    // false.
    m_isLoading = true;
    ui::Animation::begin();
    ui::Animation::setDuration(kAnimationDuration);
    tableView()->setContentInset(ui::EdgeInsets {0, 0, kFooterHeight, 0});
    refreshLabel->setText(textLoading);
    refreshArrow->setHidden(true);
    refreshSpinner->startAnimating();
    ui::Animation::commit();
    refresh();
}

void PullRefreshTableViewController::stopLoading()
{
    m_isLoading = false;
    // The callback holds only a weak pointer, so it neither keeps a closed screen alive nor
    // touches one already destroyed.
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    ui::Animation::begin();
    ui::Animation::setDuration(kAnimationDuration);
    ui::Animation::setDidStop([weakSelf] {
        if (auto self = std::static_pointer_cast<PullRefreshTableViewController>(weakSelf.lock()))
            self->stopLoadingComplete();
    });
    ui::TableView *table = tableView();
    ui::EdgeInsets inset {0, 0, 0, 0};
    table->setContentInset(inset);
    inset.top = 0;
    table->setContentInset(inset);
    refreshArrow->setRotation(M_PI * 2);
    ui::Animation::commit();
}

void PullRefreshTableViewController::stopLoadingComplete()
{
    refreshLabel->setText(textPull);
    refreshArrow->setHidden(false);
    // The content height is read at this moment, so new rows must be in the table before the
    // animation ends.
    refreshFooterView->setFrame(QRectF(0, tableView()->contentSize().height(), kFooterWidth, kFooterHeight));
    refreshSpinner->stopAnimating();
}

void PullRefreshTableViewController::refresh()
{
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    ui::dispatch::after(kBaseRefreshDelay, [weakSelf] {
        if (auto self = std::static_pointer_cast<PullRefreshTableViewController>(weakSelf.lock()))
            self->stopLoading();
    });
}
