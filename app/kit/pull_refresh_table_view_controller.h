#pragma once
// A table screen whose footer loads the next page when the list is pulled up past its end.

#include <QString>

#include "platform/itemviews/table_view_controller.h"

namespace ui {
class ActivityIndicatorView;
class ImageView;
class Label;
} // namespace ui

// The user drags the list up beyond its last row; the footer says whether letting go loads
// more ("上拉刷新..." / "释放开始刷新..."), and letting go 52 points or more beyond the end starts
// the load ("正在加载..."), which refresh performs. A subclass overrides refresh to load and
// append the next page and calls stopLoading when done (on the main thread); it sets hasMore to
// false when no page follows ("没有更多内容了..."). The class keeps no list data of its own.
class PullRefreshTableViewController : public ui::TableViewController
{
public:
    static constexpr double kFooterHeight = 52.0;
    static constexpr double kFooterWidth = 320.0;
    static constexpr double kReleaseDistance = 52.0;
    static constexpr double kAnimationDuration = 0.3;
    static constexpr double kBaseRefreshDelay = 2.0;

    explicit PullRefreshTableViewController(ui::TableViewStyle style = ui::TableViewStyle::Plain);

    // The four texts at their first values and hasMore true.
    void setupStrings();
    // The superclass's, then the footer.
    void viewDidLoad() override;
    // Builds the footer (label, arrow, spinner) far below the rows and adds it to the table.
    void addPullToRefreshFooter();

    void scrollViewWillBeginDragging(ui::ScrollView *scrollView) override;
    void scrollViewDidScroll(ui::ScrollView *scrollView) override;
    void scrollViewDidEndDraggingWillDecelerate(ui::ScrollView *scrollView, bool decelerate) override;

    // Shows the footer under the rows with the spinner, then calls refresh.
    void startLoading();
    // Ends the load: the inset goes back, and after the 0.3 s animation the footer moves under the
    // last row with the pull text.
    void stopLoading();
    // The did-stop step of stopLoading's animation.
    void stopLoadingComplete();
    // The loading hook. The base only calls stopLoading after 2.0 seconds.
    virtual void refresh();

    // How far the bottom of the visible area lies beyond the end of the content (0 when it
    // reaches the end exactly).
    double pullDistance();

    bool isDragging() const { return m_isDragging; }
    bool isLoading() const { return m_isLoading; }

    ui::View *refreshFooterView = nullptr;
    ui::Label *refreshLabel = nullptr;
    ui::ImageView *refreshArrow = nullptr;
    ui::ActivityIndicatorView *refreshSpinner = nullptr;
    QString textPull;
    QString textRelease;
    QString textLoading;
    QString textNoMore;
    bool hasMore = true;

private:
    bool m_isDragging = false;
    bool m_isLoading = false;
};
