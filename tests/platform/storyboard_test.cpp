/*
 * Drives storyboard scenes and their segues in a real window and checks where each one leaves the
 * controllers. Most tests begin with showMenu(), which makes the initial scene the root of a
 * navigation stack. They then set off a segue by identifier, by a click on a control or by a tap
 * on a row, and read the outcome from the stack, from the window's root controller or from the
 * presented controller. The demo controllers record what they were told, so a test can check the
 * sender and the prepared identifiers after the transition is over.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "demo_scenes.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/controllers/tab_bar.h"
#include "platform/controllers/tab_bar_controller.h"
#include "platform/controllers/window_root.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"
#include "platform/views/label.h"

namespace {

using demo::DetailController;
using demo::MenuController;
using ui::NavigationController;
using ui::Storyboard;
using ui::ViewController;

// Holds the window and its navigation controller for one test. Both stay null until showMenu()
// runs, so a test that only instantiates scenes opens no window.
class StoryboardTest : public ::testing::Test
{
protected:
    // Runs before every test, so registration can be repeated within one process.
    void SetUp() override { demo::registerDemoScenes(); }
    void TearDown() override
    {
        // Deleting null does nothing, which covers the tests that never call showMenu(). The
        // window goes first; the fixture's own reference to the navigation controller is released
        // only after TearDown.
        delete window;
        // Events still queued by this test are delivered here, not in the middle of the next one.
        QCoreApplication::processEvents();
    }
    Storyboard &board() { return Storyboard::named(demo::kStoryboard); }

    // The initial scene inside a navigation controller, shown in a window.
    std::shared_ptr<MenuController> showMenu()
    {
        // The cast gives null if the initial scene is of another type.
        auto menu = std::dynamic_pointer_cast<MenuController>(board().instantiateInitialViewController());
        navigation = NavigationController::withRoot(menu);
        window = ui::testing::showInWindow(navigation);
        return menu;
    }

    QWidget *window = nullptr;
    std::shared_ptr<NavigationController> navigation;
};

TEST_F(StoryboardTest, InstantiationGivesNewControllersThatKnowTheirStoryboard)
{
    auto first = board().instantiateViewControllerWithIdentifier("sbid_detail");
    auto second = board().instantiateViewControllerWithIdentifier("sbid_detail");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->storyboard(), &board());
    EXPECT_EQ(first->sceneIdentifier(), "sbid_detail");
    // Instantiating a scene does not load its view, which leaves room to hand it data first.
    EXPECT_FALSE(first->isViewLoaded());
    // Addresses are compared: asking for the same name again must give the same storyboard object,
    // not an equal copy.
    EXPECT_EQ(&Storyboard::named(demo::kStoryboard), &board());
    EXPECT_EQ(board().instantiateViewControllerWithIdentifier("sbid_missing"), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<MenuController>(board().instantiateInitialViewController()));
}

TEST_F(StoryboardTest, SeguePreparationHandsDataToTheDestinationBeforeItsViewLoads)
{
    auto menu = showMenu();
    menu->nextItem = QStringLiteral("违法记录");
    menu->performSegueWithIdentifier("ShowDetail", menu.get());
    auto detail = std::dynamic_pointer_cast<DetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(menu->preparedIdentifiers, std::vector<std::string> {"ShowDetail"});
    EXPECT_EQ(menu->lastSender, menu.get());
    EXPECT_FALSE(detail->viewLoadedAtEntry);
    EXPECT_EQ(detail->item, QStringLiteral("违法记录"));
    // The label shows the item although only the plain field was set during preparation: the view
    // loaded afterwards, and the count below shows that it did so once.
    EXPECT_EQ(detail->itemLabel->text(), QStringLiteral("违法记录"));
    EXPECT_EQ(detail->didLoadCount, 1);
    EXPECT_EQ(detail->navigationController(), navigation);
}

TEST_F(StoryboardTest, UnknownOrEmptyIdentifierDoesNothing)
{
    auto menu = showMenu();
    menu->performSegueWithIdentifier("showdetail", menu.get()); // identifiers match exactly
    menu->performSegueWithIdentifier("", menu.get());
    menu->performSegueWithIdentifier("tab1", menu.get()); // a relationship is no segue to perform
    // Still empty after all three calls, so a rejected identifier stops before the preparation
    // step and not just before the push.
    EXPECT_TRUE(menu->preparedIdentifiers.empty());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    auto loose = std::make_shared<MenuController>(); // made in code: no storyboard
    loose->performSegueWithIdentifier("ShowDetail", nullptr);
    EXPECT_TRUE(loose->preparedIdentifiers.empty());
}

TEST_F(StoryboardTest, ControlTriggeredSeguePreparesWithTheControlAsSender)
{
    auto menu = showMenu();
    // A fatal check, because the click below needs an existing widget.
    ASSERT_NE(menu->detailButton, nullptr);
    QTest::mouseClick(menu->detailButton, Qt::LeftButton);
    EXPECT_EQ(menu->preparedIdentifiers, std::vector<std::string> {"ShowDetail"});
    // The sender is the clicked button here, while a segue performed from code reports whatever
    // object the caller passed.
    EXPECT_EQ(menu->lastSender, menu->detailButton);
    EXPECT_TRUE(std::dynamic_pointer_cast<DetailController>(navigation->topViewController()));
}

TEST_F(StoryboardTest, RowTriggeredSegueAndPopBack)
{
    auto menu = showMenu();
    auto table = std::dynamic_pointer_cast<demo::StaticTableController>(
        board().instantiateViewControllerWithIdentifier("sbid_static"));
    // Pushed by hand, so the stack is menu and table before the tap adds the detail scene as the
    // third entry.
    navigation->pushViewController(table, true);
    ASSERT_TRUE(ui::testing::tapRow(table->tableView(), {1, 1}));
    auto detail = std::dynamic_pointer_cast<DetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(table->taps, (std::vector<ui::IndexPath> {ui::IndexPath {1, 1}})); // did-select still reported
    EXPECT_EQ(navigation->viewControllers().size(), 3u);

    // Goes back two levels at once, from three controllers to one. The comparison is by pointer,
    // so the menu must be the original instance and not a newly made one.
    detail->performSegueWithIdentifier("BackToMenu", detail.get());
    EXPECT_EQ(navigation->viewControllers(), std::vector<std::shared_ptr<ViewController>> {menu});
}

TEST_F(StoryboardTest, RootReplacementPutsTheTabBarAtTheRootOfANewStack)
{
    auto menu = showMenu();
    menu->performSegueWithIdentifier("ReplaceWithTabs", menu.get());
    // Read from the window, because the fixture's member still refers to the replaced stack. That
    // reference also keeps the old controller alive for the isShown() check further down.
    auto root = std::dynamic_pointer_cast<NavigationController>(ui::windowRootViewController(window));
    ASSERT_TRUE(root);
    EXPECT_NE(root, navigation);
    auto tabs = std::dynamic_pointer_cast<demo::TabsController>(root->topViewController());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->viewControllers().size(), 2u); // made from the tab relationships, in order
    EXPECT_EQ(tabs->viewControllers()[0]->sceneIdentifier(), "sbid_menu");
    EXPECT_EQ(tabs->viewControllers()[1]->sceneIdentifier(), "sbid_static");
    // Tab items are the scenes' own from instantiation, before a tab's view loads.
    EXPECT_FALSE(tabs->viewControllers()[1]->isViewLoaded());
    ASSERT_NE(tabs->tabBar()->buttonAt(1), nullptr);
    EXPECT_EQ(tabs->tabBar()->buttonAt(1)->text(), QStringLiteral("我的"));
    EXPECT_EQ(tabs->viewControllers()[1]->tabBarItem().tag(), 2);
    EXPECT_TRUE(tabs->isShown());
    EXPECT_TRUE(tabs->viewControllers()[0]->isShown());
    EXPECT_FALSE(navigation->isShown());
    // The search goes down through both containers: from the new navigation controller to the tab
    // bar controller, then to its first tab.
    auto top = ui::testing::topViewController(root);
    EXPECT_EQ(top, tabs->viewControllers()[0]);
}

TEST_F(StoryboardTest, PresentAndDismissOverTheScreen)
{
    auto menu = showMenu();
    menu->performSegueWithIdentifier("PresentDetail", menu.get());
    auto detail = std::dynamic_pointer_cast<DetailController>(menu->presentedViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->presentingViewController(), menu);
    EXPECT_TRUE(detail->isShown());
    EXPECT_FALSE(menu->isShown());
    EXPECT_EQ(detail->view()->window(), window);
    // Starting from the navigation controller, the search ends at the presented controller and not
    // at the menu that presented it.
    EXPECT_EQ(ui::testing::topViewController(navigation), detail);
    // Taken as a baseline, so that the later check counts only the appearance caused by the
    // dismissal.
    const int appearancesBefore = menu->willAppearCount;
    bool completed = false;
    detail->dismissViewControllerAnimated(true, [&] { completed = true; });
    // No events are processed in between, so the completion has to run before the dismiss call
    // returns, even with animation requested.
    EXPECT_TRUE(completed);
    EXPECT_EQ(menu->presentedViewController(), nullptr);
    EXPECT_TRUE(menu->isShown());
    EXPECT_EQ(menu->willAppearCount, appearancesBefore + 1);
    // The local pointer keeps the dismissed controller alive, so its view can still be asked.
    EXPECT_FALSE(detail->view()->isVisible());
}

} // namespace
