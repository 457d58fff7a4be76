#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace ui {
class NavigationController;
class TabBarController;
class ViewController;
} // namespace ui

namespace ui::testing {

// A phone-sized window (320 x 568) showing `root` as its root controller; `root` appears
// before this returns. The window is the caller's (delete it to end the scene).
QWidget *showInWindow(const std::shared_ptr<ViewController> &root);

// The controller a user would see under `root`: down through presented controllers, the top of
// navigation stacks and the selected tab.
std::shared_ptr<ViewController> topViewController(const std::shared_ptr<ViewController> &root);

// The navigation stack `controller` is on (root first); empty when it is on none.
std::vector<std::shared_ptr<ViewController>> navigationStack(const ViewController &controller);

// Clicks the navigation bar's back button like a user. False when the bar shows none.
bool tapBackButton(NavigationController &navigation);

// Clicks the navigation bar's right button like a user. False when the bar shows none.
bool tapRightBarButton(NavigationController &navigation);

// Clicks tab `index` of the tab bar like a user. False when there is no such tab.
bool tapTab(TabBarController &tabs, int index);

} // namespace ui::testing
