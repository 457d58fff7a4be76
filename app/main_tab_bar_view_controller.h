#pragma once
// The main tab bar after login: licence menu, vehicle menu, traffic information and the hub.

#include "platform/controllers/tab_bar_controller.h"

namespace ui {
class NavigationItem;
}

// Reloads the user's bound licences and vehicles when it loads (synchronously, before the tabs
// show) and keeps the top bar's title on the selected tab's title.
class MainTabBarViewController : public ui::TabBarController
{
public:
    MainTabBarViewController();

    // The navigation item whose title shows the selected tab's title (the tab bar's own item in
    // the navigation controller it is the root of).
    ui::NavigationItem *topbar = nullptr;

    // Reloads both bound lists (a failed reload keeps its list and shows its failure as a brief
    // notice), makes the navigation bar opaque and, on systems before 7.0, tints the tab bar.
    void viewDidLoad() override;

    // Items tagged 1 to 5 put their title on the top bar; other tags change nothing.
    void tabBarDidSelectItem(ui::TabBar *tabBar, ui::TabBarItem *item) override;
};
