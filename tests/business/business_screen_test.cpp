/*
 * Brings the application up in two stages, scenes registered first and the login after, and then
 * reaches screens by tab or menu item. Notices are cleared once the login is done and again before
 * a menu tap, so one found afterwards comes from the step under test.
 */
#include "business_screen_test.h"

#include "app/scenes/app_scenes.h"
#include "licence/scenes/licence_scenes.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/collection_view.h"
#include "platform/itemviews/collection_view_controller.h"
#include "platform/overlays/notice.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "vehicle/scenes/vehicle_scenes.h"
#include "violation/scenes/violation_scenes.h"

namespace businesstest {

void BusinessAppTest::SetUp()
{
    ASSERT_TRUE(app.ok()) << app.error();
    addSceneRegistrar(&registerViolationScenes);
    addSceneRegistrar(&registerLicenceScenes);
    addSceneRegistrar(&registerVehicleScenes);
    ui::Notice::clearHistory();
}

void BusinessScreenTest::SetUp()
{
    BusinessAppTest::SetUp();
    // A fatal failure in the base SetUp returns only from there; this stops the launch on a
    // harness that is not ready.
    if (HasFatalFailure())
        return;
    tabs = app.launchAndLogin(account(), password());
    ASSERT_TRUE(tabs);
    ui::Notice::clearHistory();
}

std::shared_ptr<ui::ViewController> openTab(MainTabBarViewController &tabs, const std::string &sceneIdentifier)
{
    const auto children = tabs.viewControllers();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->sceneIdentifier() == sceneIdentifier) {
            // The driver taps by position, so the scene's index among the tab bar's children has
            // to be its tab's index.
            if (!ui::testing::tapTab(tabs, static_cast<int>(i)))
                return nullptr;
            ui::testing::pump();
            return children[i];
        }
    }
    return nullptr;
}

std::shared_ptr<ui::ViewController> tapMenuItem(
    ui::CollectionViewController &menu, ui::NavigationController &navigation, int item)
{
    ui::Notice::clearHistory();
    const std::size_t before = navigation.viewControllers().size();
    menu.collectionView()->userTapItemAtIndexPath(ui::IndexPath::forItem(item, 0));
    ui::testing::pump();
    const auto stack = navigation.viewControllers();
    // Only a longer stack counts as a push: going from 1 to 2 screens returns the new top, while a
    // tap that just shows a notice leaves 1 and gives null.
    return stack.size() > before ? stack.back() : nullptr;
}

} // namespace businesstest
