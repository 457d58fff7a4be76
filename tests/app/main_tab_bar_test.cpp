// The main tab bar after login: the bound lists, the top bar's title, the bar and the tint.

#include <gtest/gtest.h>

#include <QLabel>
#include <QList>

#include <vector>

#include "app/main_tab_bar_view_controller.h"
#include "app/testing/app_harness.h"
#include "fakeservice/fault.h"
#include "platform/controllers/navigation_bar.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/navigation_item.h"
#include "platform/controllers/tab_bar.h"
#include "platform/controllers/tab_bar_item.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/device.h"
#include "platform/testing/controller_driver.h"
#include "service/net_sys_user_veh.h"

namespace {

using app::testing::AppHarness;

// Logs in against the fake service and checks the tab bar screen that follows: the bound lists,
// the notices over the screen, the look of its bars and the title it gives the top bar.
// launchAndLogin() runs the application right up to this screen and the lists are reloaded on the
// way, so faults, the system version and any earlier state have to be set before that call. The
// lists and their reload results live in one shared holder, which the tests read directly.
class MainTabBarTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(app.ok()) << app.error(); }

    // The holder holds demo03's bound lists: one licence (王五) and one vehicle (A99999).
    static void expectDemo03Lists()
    {
        const auto &licences = NetSysUserVeh::instance()->driverLicences();
        const auto &vehicles = NetSysUserVeh::instance()->vehicles();
        // The size is asserted before the first element is read, since indexing an empty vector is
        // undefined.
        ASSERT_EQ(licences.size(), 1u);
        EXPECT_EQ(licences[0].XM, "王五");
        ASSERT_EQ(vehicles.size(), 1u);
        EXPECT_EQ(vehicles[0].HPHM, "A99999");
    }

    AppHarness app;
};

TEST_F(MainTabBarTest, LoadingReloadsTheBoundListsAndMakesTheBarOpaque)
{
    auto tabs = app.launchAndLogin(QStringLiteral("demo03"), QStringLiteral("demo789"));
    ASSERT_TRUE(tabs);
    expectDemo03Lists();
    ASSERT_TRUE(tabs->navigationController());
    EXPECT_FALSE(tabs->navigationController()->navigationBar()->isTranslucent());
    // An invalid colour is Qt's way of saying that none was set, so the bar has its default tint
    // here.
    EXPECT_FALSE(tabs->tabBar()->tintColor().isValid());
    app.screenshot(QStringLiteral("main_tabs"));
}

TEST_F(MainTabBarTest, AFailedReloadKeepsBothListsAndSaysWhy)
{
    // demo03's lists as an earlier load left them.
    app.logIn("demo03", "demo789");
    // Fills the holder without any screen, so that the failing reloads have something to lose.
    NetSysUserVeh::instance()->refreshDriverLicences();
    NetSysUserVeh::instance()->refreshVehicles();
    // The tab bar's reloads of both lists fail, and so does the hub's own reload of the licences.
    app.fake().injectFault("RES_T020", fake::Fault::dropConnection());
    // Each injected fault serves one call. RES_T020 is therefore given two, the first for the tab
    // bar's reload and the second for the hub's.
    app.fake().injectFault("RES_T030", fake::Fault::dropConnection());
    app.fake().injectFault("RES_T020", fake::Fault::dropConnection());
    // Cleared just before the launch, so that the history holds only what the screens show.
    ui::Notice::clearHistory();
    auto tabs = app.launchAndLogin(QStringLiteral("demo03"), QStringLiteral("demo789"));
    ASSERT_TRUE(tabs);
    // The outcome of a reload is kept apart from the list itself, so a failure can be reported
    // while the old entries stay.
    EXPECT_FALSE(NetSysUserVeh::instance()->driverLicencesReload().success);
    EXPECT_EQ(NetSysUserVeh::instance()->driverLicencesReload().error, "网络异常错误");
    EXPECT_FALSE(NetSysUserVeh::instance()->vehiclesReload().success);
    expectDemo03Lists();
    // One notice over the tab bar for its reloads (the hub tells its own when it appears).
    std::vector<QString> overTabs;
    for (const ui::Notice::Entry &entry : ui::Notice::history()) {
        // A notice is told by the view it was shown over, which leaves out the hub's own.
        if (entry.view == tabs->view())
            overTabs.push_back(entry.text);
    }
    // Both reloads failed, yet exactly one entry is expected: the tab bar tells the reason once,
    // not once per list.
    EXPECT_EQ(overTabs, std::vector<QString> {QStringLiteral("网络异常错误")});
    // Notices shown together do not cover each other.
    const QList<QLabel *> shown = tabs->view()->findChildren<QLabel *>(QStringLiteral("briefNotice"));
    for (QLabel *a : shown) {
        for (QLabel *b : shown) {
            // A label would always overlap itself, and a hidden one covers nothing.
            if (a == b || !a->isVisible() || !b->isVisible())
                continue;
            // The labels may have different parents, so both are first mapped to the tab bar
            // view's coordinates; their own positions could not be compared.
            EXPECT_FALSE(QRect(a->mapTo(tabs->view(), QPoint()), a->size())
                             .intersects(QRect(b->mapTo(tabs->view(), QPoint()), b->size())));
        }
    }
}

TEST_F(MainTabBarTest, OlderSystemsGetTheTint)
{
    // Set before the launch, so that the tab bar screen already finds the older version when it is
    // built.
    ui::Device::setSystemVersion(QStringLiteral("6.1"));
    auto tabs = app.launchAndLogin(QStringLiteral("demo01"), QStringLiteral("demo123"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabBar()->tintColor(), QColor(91, 112, 185));
}

TEST_F(MainTabBarTest, TaggedItemsNameTheTopBar)
{
    auto tabs = app.launchAndLogin(QStringLiteral("demo01"), QStringLiteral("demo123"));
    ASSERT_TRUE(tabs);
    // Compares addresses: topbar is the screen's own navigation item, so a title set through it is
    // the one shown above the tabs.
    ASSERT_EQ(tabs->topbar, &tabs->navigationItem());
    struct Case
    {
        int tag;
        bool names;
    };
    // Tags 1 and 5 are the ends of the range that names the top bar, and 0 and 6 lie just outside
    // it.
    for (const Case c : {Case {1, true}, Case {3, true}, Case {5, true}, Case {0, false}, Case {6, false}}) {
        // Set again for each case; otherwise a title left by the case before could pass for the
        // result.
        tabs->topbar->setTitle(QStringLiteral("before"));
        ui::TabBarItem item;
        item.set(QStringLiteral("tab %1").arg(c.tag), QString(), c.tag);
        // The item belongs to no bar and the method is called directly, so its tag alone decides
        // the outcome.
        tabs->tabBarDidSelectItem(tabs->tabBar(), &item);
        EXPECT_EQ(tabs->topbar->title(), c.names ? item.title() : QStringLiteral("before")) << "tag " << c.tag;
    }
}

TEST_F(MainTabBarTest, TappingATabShowsItsTitleOnTop)
{
    auto tabs = app.launchAndLogin(QStringLiteral("demo01"), QStringLiteral("demo123"));
    ASSERT_TRUE(tabs);
    const auto children = tabs->viewControllers();
    ASSERT_FALSE(children.empty()) << "the hub tab is registered by the account scenes";
    const int last = static_cast<int>(children.size()) - 1;
    // Emptied first, so the title checked below must come from the tap.
    tabs->topbar->setTitle(QString());
    ASSERT_TRUE(ui::testing::tapTab(*tabs, last));
    EXPECT_EQ(tabs->topbar->title(), children[last]->tabBarItem().title());
    // Two empty titles would also be equal, so this rules out a match that means nothing.
    EXPECT_FALSE(children[last]->tabBarItem().title().isEmpty());
    EXPECT_EQ(children[last]->tabBarItem().tag(), 4);
    // The title has to reach the visible bar too, not just the navigation item behind it.
    EXPECT_EQ(tabs->navigationController()->navigationBar()->titleText(), children[last]->tabBarItem().title());
}

} // namespace
