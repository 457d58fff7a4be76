/*
 * Pushes and pops screens on a navigation controller shown in a window, and checks view loading,
 * appearance calls, stack contents, the bar and object lifetime. Scenes come from a storyboard by
 * identifier or are built directly as recording controllers, which write their calls to one shared
 * log. The bar follows the item of whichever controller is on top, so pushes, pops and title
 * changes are checked through it. The last tests drop their own references and watch through weak
 * pointers, to show that a popped screen lives just as long as something still needs it.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>

#include "demo_scenes.h"
#include "platform/controllers/navigation_bar.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/label.h"
#include "platform/views/view.h"

namespace {

using demo::DetailController;
using demo::RecordingController;
using demo::SelfLoadingController;
using ui::NavigationController;
using ui::ViewController;

// Gives the tests registered scenes, an empty lifecycle log and ownership of the window they show.
class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Scenes must be registered before make() asks the storyboard for one. The log is shared
        // between tests, so entries of an earlier test would otherwise spoil the comparisons.
        demo::registerDemoScenes();
        demo::lifecycleLog().clear();
    }
    void TearDown() override
    {
        // Deleting null is harmless for a test that showed no window. The event pass then lets
        // work queued by the deletion run before the next test starts.
        delete window;
        QCoreApplication::processEvents();
    }

    // A navigation controller with `root`, shown as the root of a window.
    std::shared_ptr<NavigationController> showStack(const std::shared_ptr<ViewController> &root)
    {
        auto navigation = NavigationController::withRoot(root);
        // Call showStack at most once per test: the fixture remembers a single window and deletes
        // only that one.
        window = ui::testing::showInWindow(navigation);
        return navigation;
    }

    template <class T> std::shared_ptr<T> make(const char *sbid)
    {
        // The cast gives null when the scene's controller is not a T, so a wrong identifier and
        // type pair shows up as an empty pointer.
        return std::dynamic_pointer_cast<T>(
            ui::Storyboard::named(demo::kStoryboard).instantiateViewControllerWithIdentifier(sbid));
    }

    QWidget *window = nullptr;
};

TEST_F(NavigationTest, PushLoadsTheViewSynchronouslyAndOnlyOnceAcrossAnEntryOperation)
{
    auto navigation = showStack(std::make_shared<RecordingController>("root"));
    auto detail = make<DetailController>("sbid_detail");
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->isViewLoaded());
    detail->loadItem(QStringLiteral("罚款"));
    // Handing over data must not load the view; the controller keeps the text until the push
    // creates the label.
    EXPECT_FALSE(detail->viewLoadedAtEntry);
    navigation->pushViewController(detail, true);
    // Loaded inside the push: the outlet exists and shows what the entry operation handed over.
    ASSERT_NE(detail->itemLabel, nullptr);
    EXPECT_EQ(detail->itemLabel->text(), QStringLiteral("罚款"));
    // Once after both the entry operation and the push: neither may repeat the load of the other.
    EXPECT_EQ(detail->didLoadCount, 1);

    // An entry operation that loads the view itself (loadView + viewDidLoad), then a push.
    auto screen = make<SelfLoadingController>("sbid_selfloading");
    screen->loadWithTitle(QStringLiteral("变更"), true);
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("变更"));
    navigation->pushViewController(screen, true);
    EXPECT_EQ(screen->didLoadCount, 1);
    // A second viewDidLoad would attach the gestures again and make this 2.
    EXPECT_EQ(screen->gesturesAttached, 1);
    EXPECT_EQ(navigation->navigationBar()->titleText(), QStringLiteral("变更"));
}

TEST_F(NavigationTest, ExplicitLoadViewAloneLeavesViewDidLoadToTheFirstShowing)
{
    auto navigation = showStack(std::make_shared<RecordingController>("root"));
    auto screen = make<SelfLoadingController>("sbid_selfloading");
    // With false the screen runs loadView but not viewDidLoad, so it has a view while didLoadCount
    // is still 0.
    screen->loadWithTitle(QStringLiteral("修改电子邮箱"), false);
    EXPECT_TRUE(screen->isViewLoaded());
    EXPECT_EQ(screen->didLoadCount, 0);
    screen->view(); // reading the view after an explicit load does not run viewDidLoad
    EXPECT_EQ(screen->didLoadCount, 0);
    navigation->pushViewController(screen, true);
    // The push finds the view loaded but viewDidLoad still owed, and runs it now.
    EXPECT_EQ(screen->didLoadCount, 1);
    navigation->popViewControllerAnimated(true);
    navigation->pushViewController(screen, true);
    // The test's own pointer keeps the screen alive across the pop, so the second push shows the
    // same loaded view and must not run viewDidLoad again.
    EXPECT_EQ(screen->didLoadCount, 1);
}

TEST_F(NavigationTest, AppearanceCallsOnPushAndOnTheRevealByPop)
{
    auto root = std::make_shared<RecordingController>("root");
    auto navigation = showStack(root);
    auto second = std::make_shared<RecordingController>("second");
    // Showing the stack has already logged the root's first appearance; clearing leaves just the
    // calls of the push.
    demo::lifecycleLog().clear();
    navigation->pushViewController(second, true);
    // Loading comes first, then both "will" calls, then both "did" calls, with the leaving screen
    // ahead of the arriving one in each pair.
    EXPECT_EQ(demo::lifecycleLog(),
        (std::vector<std::string> {
            "second:didLoad", "root:willDisappear", "second:willAppear", "root:didDisappear", "second:didAppear"}));
    demo::lifecycleLog().clear();
    EXPECT_EQ(navigation->popViewControllerAnimated(true), second);
    // No didLoad here: the root kept its view while it was covered.
    EXPECT_EQ(demo::lifecycleLog(),
        (std::vector<std::string> {
            "second:willDisappear", "root:willAppear", "second:didDisappear", "root:didAppear"}));
    // One for the first showing in the window and one for the reveal by the pop.
    EXPECT_EQ(root->willAppearCount, 2);
    EXPECT_TRUE(root->isShown());
    EXPECT_FALSE(second->isShown());
}

TEST_F(NavigationTest, StackShapesForPopToCountMinusThreeAndPopToRoot)
{
    // [tab bar, selection, form]: count - 3 is the tab bar that holds the menu.
    auto tabs = make<demo::TabsController>("sbid_tabs");
    auto navigation = showStack(tabs);
    auto menu = std::dynamic_pointer_cast<demo::MenuController>(tabs->viewControllers().at(0));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->navigationController(), navigation); // through the tab bar parent
    EXPECT_EQ(menu->tabBarController(), tabs);

    auto selection = std::make_shared<RecordingController>("selection");
    auto form = std::make_shared<RecordingController>("form");
    menu->navigationController()->pushViewController(selection, true);
    // Pushing through selection works only because the push before it gave selection its
    // navigation controller.
    selection->navigationController()->pushViewController(form, true);
    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 3u);
    // The cast comes before the subtraction because size() is unsigned. Here 3 - 3 gives index 0;
    // in the short stack below 2 - 3 gives -1, where unsigned arithmetic would wrap to a huge
    // index.
    const auto target = navigation->viewControllerAtIndex(static_cast<long>(stack.size()) - 3);
    EXPECT_EQ(target, tabs);
    const auto popped = form->navigationController()->popToViewController(target, true);
    // Popped controllers are returned in stack order, lowest first, and the target itself is not
    // among them.
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<ViewController>> {selection, form}));
    EXPECT_EQ(navigation->topViewController(), tabs);
    // A popped controller loses its link to the stack, which is also what allows it to be pushed
    // again below.
    EXPECT_EQ(form->navigationController(), nullptr);

    // A short stack gives no controller at count - 3 and popping to it does nothing.
    navigation->pushViewController(selection, true);
    EXPECT_EQ(navigation->viewControllerAtIndex(static_cast<long>(navigation->viewControllers().size()) - 3), nullptr);
    // The null from the failed lookup can be passed straight on: nothing is popped and the two
    // controllers stay.
    EXPECT_TRUE(navigation->popToViewController(nullptr, true).empty());
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    // Pop to root goes back to the tab bar, not further; a pop from a popped screen is a no-op.
    navigation->pushViewController(form, true);
    const auto district = form;
    navigation->popToRootViewControllerAnimated(true);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>> {tabs}));
    EXPECT_EQ(district->navigationController(), nullptr);
    // The root is never popped, so with one controller left the call returns null and the stack
    // keeps its size.
    EXPECT_EQ(navigation->popViewControllerAnimated(true), nullptr);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, RefusedPushesAndPopsChangeNothing)
{
    auto root = std::make_shared<RecordingController>("root");
    auto navigation = showStack(root);
    auto other = std::make_shared<RecordingController>("other");
    navigation->pushViewController(other, true);
    navigation->pushViewController(other, true); // already on the stack
    navigation->pushViewController(nullptr, true);
    auto elsewhere = NavigationController::withRoot(std::make_shared<RecordingController>("x"));
    // A controller belongs to one stack at a time, so this push is refused and the other stack
    // keeps its root.
    navigation->pushViewController(elsewhere->topViewController(), true); // held by another stack
    // Root and other only: the repeated, null and foreign pushes added nothing.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(navigation->popToViewController(std::make_shared<RecordingController>("stranger"), true).empty());
    // Nothing lies above the top, so the result is empty, the same answer as for a controller that
    // is not on the stack.
    EXPECT_TRUE(navigation->popToViewController(other, true).empty()); // already the top
    EXPECT_EQ(navigation->topViewController(), other);
}

TEST_F(NavigationTest, BarShowsTheTopTitleAndTheBackButtonPops)
{
    auto root = make<demo::MenuController>("sbid_menu");
    auto navigation = showStack(root);
    // The same bar object serves the whole stack, so this pointer stays usable across the pushes
    // and pops below.
    ui::NavigationBar *bar = navigation->navigationBar();
    EXPECT_EQ(bar->titleText(), QStringLiteral("菜单"));
    EXPECT_FALSE(bar->isBackButtonShown());
    EXPECT_TRUE(bar->isTranslucent());
    bar->setTranslucent(false);
    EXPECT_FALSE(bar->isTranslucent());

    auto detail = make<DetailController>("sbid_detail");
    navigation->pushViewController(detail, true);
    EXPECT_EQ(bar->titleText(), QStringLiteral("详情"));
    EXPECT_TRUE(bar->isBackButtonShown());
    detail->navigationItem().setTitle(QStringLiteral("交通违法信息"));
    // The bar has to follow a title set after the push, not just read it once when the screen
    // arrives.
    EXPECT_EQ(bar->titleText(), QStringLiteral("交通违法信息"));
    // The content below the bar starts at (0, 0) of the screen's own frame.
    EXPECT_EQ(detail->view()->frame().topLeft(), QPointF(0, 0));

    ASSERT_TRUE(ui::testing::tapBackButton(*navigation));
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(bar->titleText(), QStringLiteral("菜单"));
    // At the root there is no back button, so the driver reports that it tapped nothing.
    EXPECT_FALSE(ui::testing::tapBackButton(*navigation));
}

TEST_F(NavigationTest, RightBarButtonBelongsToTheTopItem)
{
    auto root = make<demo::MenuController>("sbid_menu");
    int taps = 0;
    // Set before the stack is shown, so the bar must pick the button up from the item when the
    // root appears.
    root->navigationItem().setRightBarButtonItem(QStringLiteral("添加"), [&taps] { ++taps; });
    auto navigation = showStack(root);
    ui::NavigationBar *bar = navigation->navigationBar();
    EXPECT_TRUE(bar->isRightButtonShown());
    EXPECT_EQ(bar->rightButtonTitle(), QStringLiteral("添加"));
    ASSERT_TRUE(ui::testing::tapRightBarButton(*navigation));
    EXPECT_EQ(taps, 1);

    // A pushed screen without one hides it; popping back shows the root's again.
    navigation->pushViewController(make<DetailController>("sbid_detail"), true);
    EXPECT_FALSE(bar->isRightButtonShown());
    // The root's handler must stay out of reach while another screen is on top; the final count of
    // 1 confirms it did not run.
    EXPECT_FALSE(ui::testing::tapRightBarButton(*navigation));
    ASSERT_TRUE(ui::testing::tapBackButton(*navigation));
    EXPECT_TRUE(bar->isRightButtonShown());

    // An empty title takes the button away.
    root->navigationItem().setRightBarButtonItem(QString(), [&taps] { ++taps; });
    EXPECT_FALSE(bar->isRightButtonShown());
    // Goes to the item directly, past the hidden button: even then the handler given with an empty
    // title must not run, so taps stays at 1.
    root->navigationItem().tapRightBarButton();
    EXPECT_EQ(taps, 1);
}

TEST_F(NavigationTest, PoppedControllerStaysAliveForAPendingCompletion)
{
    auto navigation = showStack(std::make_shared<RecordingController>("root"));
    auto detail = make<DetailController>("sbid_detail");
    navigation->pushViewController(detail, true);
    // Neither watcher keeps its object alive: the weak pointer expires with the controller and the
    // QPointer turns null when the view is destroyed.
    std::weak_ptr<DetailController> watch = detail;
    QPointer<ui::View> widget = detail->view();
    bool completionRan = false;
    // Work posted by the screen holds it; the user leaves before the completion runs.
    ui::dispatch::asyncMain([screen = detail, &completionRan] {
        screen->itemLabel->setText(QStringLiteral("已更新"));
        completionRan = true;
    });
    navigation->popViewControllerAnimated(true);
    // Gives up the test's own reference. With the stack's gone too, the copy captured by the
    // posted work is what keeps the screen alive.
    detail.reset();
    EXPECT_FALSE(watch.expired());
    // Runs the event loop until the posted work has finished, for at most 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return completionRan; }, 2000));
    // The last reference may go in a later event than the completion itself, so let the queue
    // drain before checking.
    ui::testing::pump();
    EXPECT_TRUE(watch.expired()); // released once nothing holds it any more
    EXPECT_TRUE(widget.isNull()); // and its views with it
}

TEST_F(NavigationTest, ScreenMayPopItselfFromItsOwnHandler)
{
    auto navigation = showStack(std::make_shared<RecordingController>("root"));
    auto detail = make<DetailController>("sbid_detail");
    std::weak_ptr<DetailController> watch = detail;
    navigation->pushViewController(detail, true);
    // After the reset below the stack is the holder of the screen, as when a button handler runs
    // inside it; a raw pointer adds no reference that would hide an early release.
    ViewController *raw = detail.get();
    detail.reset();
    // Inside the screen's own call: the pop must not destroy it under the caller.
    raw->navigationController()->popViewControllerAnimated(true);
    // The pointer returned by the pop is dropped at the end of that statement, so something else
    // has to hold the screen until control is back in the event loop. The raw call on the next
    // line depends on that.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(raw->navigationController(), nullptr);
    // The delayed release happens in this event pass, after which the screen must be gone and not
    // leaked.
    ui::testing::pump();
    EXPECT_TRUE(watch.expired());
}

} // namespace
