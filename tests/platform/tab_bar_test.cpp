/*
 * Checks a tab bar controller that sits at the root of a navigation stack: selection by tap and
 * from code, the title shown in the outer navigation bar, and pushes started from inside a tab.
 * Every test gets four recording children built in SetUp and already shown in a window. Taps go
 * through the test driver and leave their tags in tappedTags, which is how the tests tell a user's
 * selection from one made in code.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>
#include <memory>

#include "demo_scenes.h"
#include "platform/controllers/navigation_bar.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/controllers/tab_bar.h"
#include "platform/controllers/tab_bar_item.h"
#include "platform/testing/controller_driver.h"

namespace {

using demo::RecordingController;
using demo::TabsController;

// A tab bar at the root of a navigation controller, with tabs tagged 0, 1, 4 and 6.
class TabBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log is shared and outlives a test, so entries from earlier tests are dropped first.
        demo::lifecycleLog().clear();
        tabs = std::make_shared<TabsController>();
        tabs->navigationItem().setTitle(QStringLiteral("首页"));
        // The order here sets the indexes, and the tags differ from them on purpose of the checks:
        // index 0 has tag 1, index 1 has tag 4, index 2 has tag 0 and index 3 has tag 6.
        const std::vector<std::pair<QString, int>> items = {{QStringLiteral("驾驶证"), 1},
            {QStringLiteral("机动车"), 4}, {QStringLiteral("其它"), 0}, {QStringLiteral("更多"), 6}};
        std::vector<std::shared_ptr<ui::ViewController>> children;
        for (const auto &[title, tag] : items) {
            auto child = std::make_shared<RecordingController>(title.toStdString());
            child->tabBarItem().set(title, QStringLiteral("tab.png"), tag);
            children.push_back(child);
        }
        tabs->setViewControllers(children);
        navigation = ui::NavigationController::withRoot(tabs);
        window = ui::testing::showInWindow(navigation);
    }
    void TearDown() override
    {
        delete window;
        QCoreApplication::processEvents();
    }
    // The static cast holds because SetUp adds only RecordingController children. The index is not
    // checked and must be 0 to 3.
    std::shared_ptr<RecordingController> child(int i)
    {
        return std::static_pointer_cast<RecordingController>(tabs->viewControllers()[static_cast<std::size_t>(i)]);
    }

    std::shared_ptr<TabsController> tabs;
    std::shared_ptr<ui::NavigationController> navigation;
    QWidget *window = nullptr;
};

TEST_F(TabBarTest, UserTapsSelectAndReachTheDelegateCall)
{
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_TRUE(child(0)->isShown());
    EXPECT_FALSE(child(1)->isViewLoaded()); // a tab's view loads when it is first shown
    EXPECT_EQ(navigation->navigationBar()->titleText(), QStringLiteral("首页"));

    ASSERT_TRUE(ui::testing::tapTab(*tabs, 1));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_TRUE(child(1)->isShown());
    EXPECT_FALSE(child(0)->isShown());
    // Compared by address: the bar refers to the child's own item, not to a copy of it.
    EXPECT_EQ(tabs->tabBar()->selectedItem(), &child(1)->tabBarItem());
    // Tapping index 1 reports its tag, 4. Tag 1 is absent, so the initial selection of the first
    // tab was not reported as a tap.
    EXPECT_EQ(tabs->tappedTags, std::vector<int> {4});
    EXPECT_EQ(navigation->navigationBar()->titleText(), QStringLiteral("机动车"));

    // Tags 0 and 6 leave the title alone.
    ASSERT_TRUE(ui::testing::tapTab(*tabs, 2));
    ASSERT_TRUE(ui::testing::tapTab(*tabs, 3));
    EXPECT_EQ(tabs->tappedTags, (std::vector<int> {4, 0, 6}));
    EXPECT_EQ(navigation->navigationBar()->titleText(), QStringLiteral("机动车"));
    // Four tabs end at index 3, so there is nothing to tap at 4 and the driver returns false.
    EXPECT_FALSE(ui::testing::tapTab(*tabs, 4));
}

TEST_F(TabBarTest, ProgrammaticSelectionDoesNotCallTheDelegate)
{
    tabs->setSelectedIndex(2);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_TRUE(child(2)->isShown());
    EXPECT_TRUE(tabs->tappedTags.empty());
    tabs->setSelectedIndex(9); // no such tab
    // An index out of range leaves the selection at 2; it is not clamped to the last tab, 3.
    EXPECT_EQ(tabs->selectedIndex(), 2);
}

TEST_F(TabBarTest, ChildrenPushOntoTheOuterStackAndTintIsKept)
{
    EXPECT_EQ(child(0)->navigationController(), navigation);
    EXPECT_EQ(child(0)->tabBarController(), tabs);
    auto pushed = std::make_shared<RecordingController>("pushed");
    // The push covers the whole tab bar controller: the outer stack becomes tabs and pushed, which
    // makes two entries.
    child(0)->navigationController()->pushViewController(pushed, true);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_FALSE(child(0)->isShown());
    navigation->popViewControllerAnimated(true);
    EXPECT_TRUE(child(0)->isShown()); // the tab reappears with its tab bar

    // Until a tint is set, the bar reports an invalid colour.
    EXPECT_FALSE(tabs->tabBar()->tintColor().isValid());
    const QColor tint = QColor::fromRgbF(91 / 255.0, 112 / 255.0, 185 / 255.0, 1.0);
    tabs->tabBar()->setTintColor(tint);
    EXPECT_EQ(tabs->tabBar()->tintColor(), tint);
    ASSERT_NE(tabs->tabBar()->buttonAt(3), nullptr);
    EXPECT_EQ(tabs->tabBar()->buttonAt(3)->text(), QStringLiteral("更多"));
    // The item is changed after the bar was built, and the existing button must take over the new
    // title.
    child(3)->tabBarItem().setTitle(QStringLiteral("我的"));
    EXPECT_EQ(tabs->tabBar()->buttonAt(3)->text(), QStringLiteral("我的"));
}

} // namespace
