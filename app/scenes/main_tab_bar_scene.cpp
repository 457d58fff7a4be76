// The main tab bar: four tabs, each shown once its scene is registered.

#include <array>

#include "app/main_tab_bar_view_controller.h"
#include "app/scenes/app_scene_builders.h"
#include "app/scenes/app_scenes.h"
#include "platform/controllers/navigation_item.h"
#include "platform/controllers/storyboard.h"
#include "platform/controllers/tab_bar_item.h"

namespace app::scenes {

namespace {

struct Tab
{
    const char *scene;
    const char *title;
    const char *picture;
    int tag;
};

// In tab order, with the item each tab shows unless its scene gives one; the tags 1 to 4 make a
// selected tab's title the top bar's title.
const std::array<Tab, 4> kTabs = {{
    {kLicenceMenu, "驾驶证业务", "tab_licence.png", 1},
    {kVehicleMenu, "机动车业务", "tab_vehicle.png", 2},
    {kTrafficMenu, "交通信息", "tab_traffic.png", 3},
    {kHub, "我的车驾", "tab_account.png", 4},
}};

const char *const kTabSeguePrefix = "MainTabBar_TO_";

void buildMainTabBar(MainTabBarViewController &screen)
{
    for (const auto &child : screen.viewControllers()) {
        for (const Tab &tab : kTabs) {
            // A tab whose own scene gave it an item keeps that item.
            if (child->sceneIdentifier() == tab.scene && child->tabBarItem().title().isEmpty())
                child->tabBarItem().set(QString::fromUtf8(tab.title), QString::fromUtf8(tab.picture), tab.tag);
        }
    }
    if (auto first = screen.selectedViewController())
        screen.topbar->setTitle(first->tabBarItem().title());
}

} // namespace

void registerMainTabBarScene(ui::Storyboard &storyboard)
{
    storyboard.registerScene<MainTabBarViewController>(kMainTabBar, buildMainTabBar);
}

void defineMainTabs(ui::Storyboard &storyboard)
{
    for (const Tab &tab : kTabs) {
        if (storyboard.hasScene(tab.scene))
            storyboard.defineSegue(
                kMainTabBar, std::string(kTabSeguePrefix) + tab.scene, ui::SegueKind::TabRelationship, tab.scene);
    }
}

} // namespace app::scenes
