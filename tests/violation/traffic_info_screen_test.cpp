// The traffic-information tab and the news screen, driven offscreen in the running application
// against the in-process fake service.
#include <gtest/gtest.h>

#include "app/main_tab_bar_view_controller.h"
#include "app/scenes/app_scenes.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "platform/itemviews/collection_view.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/label.h"
#include "violation/jtxx_controller.h"
#include "violation/scenes/violation_scenes.h"
#include "violation/traffic_cell.h"
#include "violation/traffic_info_controller.h"
#include "violation_screen_fixture.h"

namespace {

// Every test enters through openNews, which logs in, reaches the news screen and leaves the tab's
// controller in menu. From there pickCity drives one load at a time, and newsText and t084Calls
// read back what the screen shows and what the service received.
class TrafficInfoScreenTest : public violationtest::ViolationAppTest
{
protected:
    // Logs in, opens the traffic tab and its one item; the news screen, or null.
    std::shared_ptr<TrafficInfoController> openNews()
    {
        auto tabs = app.launchAndLogin(QStringLiteral("demo01"), QStringLiteral("demo123"));
        if (!tabs)
            return nullptr;
        const auto children = tabs->viewControllers();
        // The tab is found by its scene identifier, so its place in the bar does not matter; the
        // index is kept only because tapTab takes one.
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i]->sceneIdentifier() != app::scenes::kTrafficMenu)
                continue;
            if (!ui::testing::tapTab(*tabs, static_cast<int>(i)))
                return nullptr;
            menu = std::dynamic_pointer_cast<JTXX_Controller>(children[i]);
        }
        // Null both when no tab carries the traffic scene and when the one found is of another
        // class.
        if (!menu)
            return nullptr;
        ui::testing::pump();
        app.screenshot(QStringLiteral("traffic_menu"));
        menu->collectionView()->userTapItemAtIndexPath(ui::IndexPath::forItem(0, 0));
        return app.waitForScreen<TrafficInfoController>();
    }

    // Taps the city row and picks city `row` of the dialog; then waits until the load has
    // answered and its completion has run.
    bool pickCity(TrafficInfoController &news, int row)
    {
        // Taken before the tap, so that the comparison at the end covers this pick alone, whatever
        // was loaded earlier in the test.
        const std::size_t before = t084Calls();
        news.tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 0));
        auto dialog = ui::testing::visibleTableAlert();
        if (!dialog || dialog->title() != QStringLiteral("请选择所在城市"))
            return false;
        if (!ui::testing::pickTableAlertRow(row))
            return false;
        if (!ui::dispatch::waitForBackgroundWork(5000))
            return false;
        // The answer's completion changes the table on the main loop, so the loop has to run once
        // more after the background work is over.
        ui::testing::pump(50);
        // Exactly one request: none or two both count as failure. A dropped connection still gives
        // true, since the fake records that call too, and the failed-load test relies on this.
        return t084Calls() == before + 1;
    }

    // Counts over the whole call log of the fake, not since the last question, so callers compare
    // with an earlier count or start from zero.
    std::size_t t084Calls()
    {
        std::size_t n = 0;
        for (const auto &call : app.fake().calls())
            n += call.jkid == "T084";
        return n;
    }

    QString newsText(TrafficInfoController &news, int section, bool time)
    {
        // Section 0 is the city row, so section 2 holds the second news item. A cell of another
        // class gives a marker text, which fails a comparison readably and cannot be confused with
        // a news item whose text is empty.
        auto *cell
            = dynamic_cast<Traffic_Cell *>(news.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, section)));
        if (!cell)
            return QStringLiteral("<no news cell>");
        return (time ? cell->FBSJ : cell->XXNR)->text();
    }

    std::shared_ptr<JTXX_Controller> menu;
};

TEST_F(TrafficInfoScreenTest, TheTabShowsOneItemAndOpensAnEmptyNewsScreen)
{
    auto news = openNews();
    ASSERT_TRUE(news);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->tabBarItem().title(), QStringLiteral("交通信息"));
    EXPECT_EQ(menu->collectionView()->numberOfItemsInSection(0), 1);
    EXPECT_EQ(menu->aryLabels, QStringList {QStringLiteral("交通路况")});
    EXPECT_EQ(menu->aryImages, QStringList {QStringLiteral("veh_blhp.png")});
    EXPECT_EQ(news->navigationController(), menu->navigationController());
    // Before a pick: the city row alone, and nothing sent.
    ui::testing::pump(50);
    EXPECT_EQ(news->tableView()->numberOfSections(), 1);
    EXPECT_EQ(news->tableView()->rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)).height(), 40.0);
    EXPECT_EQ(news->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0))->textLabel()->text(),
        QStringLiteral("请选择所在城市"));
    EXPECT_EQ(t084Calls(), 0u);
    app.screenshot(QStringLiteral("traffic_news_empty"));
}

TEST_F(TrafficInfoScreenTest, PickingACityListsItsNews)
{
    auto news = openNews();
    ASSERT_TRUE(news);
    news->tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 0));
    auto dialog = ui::testing::visibleTableAlert();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->tableView());
    EXPECT_EQ(dialog->tableView()->numberOfRowsInSection(0), 16);
    // The cancelled dialog has to be gone before pickCity opens and looks for its own.
    ASSERT_TRUE(ui::testing::cancelTableAlert());

    ASSERT_TRUE(pickCity(*news, 0));
    EXPECT_EQ(news->selectedCode(), "岵A");
    EXPECT_EQ(news->selectedName(), "澜阳市");
    // One section for the city row and one for each of its three news items: 1 + 3 = 4.
    ASSERT_EQ(news->tableView()->numberOfSections(), 4);
    EXPECT_EQ(news->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0))->textLabel()->text(),
        QStringLiteral("澜阳市"));
    EXPECT_EQ(newsText(*news, 2, true), QStringLiteral("2025-03-11 17:45:00"));
    EXPECT_EQ(
        newsText(*news, 2, false), QStringLiteral("晚高峰期间人民广场北侧车流量大，通行缓慢，请提前规划出行路线。"));
    EXPECT_EQ(news->tableView()->rectForRowAtIndexPath(ui::IndexPath::forRow(0, 1)).height(), 120.0);
    // The history was last cleared before the login, so a notice from the login would fail this as
    // well.
    EXPECT_TRUE(ui::Notice::messages().empty());
    app.screenshot(QStringLiteral("traffic_news_city"));

    // Selecting a news row does nothing.
    const std::size_t calls = t084Calls();
    news->tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 1));
    EXPECT_FALSE(ui::testing::visibleTableAlert());
    EXPECT_EQ(t084Calls(), calls);
}

TEST_F(TrafficInfoScreenTest, TheFifthCityIsSentAsItsAuthorityAndHasNoNews)
{
    auto news = openNews();
    ASSERT_TRUE(news);
    ASSERT_TRUE(pickCity(*news, 4));
    const auto calls = app.fake().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().jkid, "T084");
    // The city's code travels in the header; the document below names no city and is compared to
    // the last character, its line end included.
    EXPECT_EQ(fake::testing::headerMember(calls.back(), "Fzjg"), "岵E");
    EXPECT_EQ(calls.back().document, "{\"XXLB\":\"99\",\"pagenum\":\"1\",\"pagesize\":\"0\"}\n");
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("暂无该地区交通信息"));
    EXPECT_EQ(news->tableView()->numberOfSections(), 1);
    app.screenshot(QStringLiteral("traffic_news_none"));
}

TEST_F(TrafficInfoScreenTest, AFailedLoadAfterASuccessfulOneEmptiesTheListAndShowsTheError)
{
    auto news = openNews();
    ASSERT_TRUE(news);
    ASSERT_TRUE(pickCity(*news, 0));
    ASSERT_EQ(news->tableView()->numberOfSections(), 4);
    // Injected only now, so that the first load succeeds and there are three items for the failure
    // to remove.
    app.fake().injectFault("T084", fake::Fault::dropConnection());
    // The same city again loads anew.
    ASSERT_TRUE(pickCity(*news, 0));
    EXPECT_EQ(news->tableView()->numberOfSections(), 1);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("网络或者服务器错误"));
    app.screenshot(QStringLiteral("traffic_news_failed"));
}

TEST_F(TrafficInfoScreenTest, MissingRowsOfAnAnswerShowAsEmptyNews)
{
    auto news = openNews();
    ASSERT_TRUE(news);
    // "total" 3 with the two rows "a" and "b".
    fake::testing::scriptRecordedReply(app.fake(), "T084", "total-beyond-rows-pads");
    ASSERT_TRUE(pickCity(*news, 2));
    // The stated total decides the number of sections: 1 for the city and 3 for the total, though
    // only two rows came. Section 3 has no row behind it and shows an empty text.
    ASSERT_EQ(news->tableView()->numberOfSections(), 4);
    EXPECT_EQ(newsText(*news, 2, false), QStringLiteral("b"));
    EXPECT_EQ(newsText(*news, 3, false), QString());
    EXPECT_TRUE(ui::Notice::messages().empty());
}

} // namespace
