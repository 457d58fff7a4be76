#pragma once
// The application against the fake service with the scenes of every subsystem registered, as the
// process entry registers them; for the screens' tests of the business subsystems.
//
//     class MyScreenTest : public businesstest::BusinessScreenTest {};   // launched, demo01 logged in
//     TEST_F(MyScreenTest, ...) { ... tabs->navigationController() ... app.fake().calls() ... }

#include "app/main_tab_bar_view_controller.h"
#include "app/testing/app_harness.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

#include "platform/controllers/storyboard.h"

namespace ui {
class CollectionViewController;
class NavigationController;
class ViewController;
} // namespace ui

namespace businesstest {

// The harness with every scene registered and the notices forgotten; not launched yet.
class BusinessAppTest : public ::testing::Test
{
protected:
    void SetUp() override;

    app::testing::AppHarness app;
};

// The application launched and logged in on the login screen, showing the main tab bar.
class BusinessScreenTest : public BusinessAppTest
{
protected:
    void SetUp() override;

    // The account logged in; demo01 (张三, real-name verified) unless a test class says otherwise.
    virtual QString account() const { return QStringLiteral("demo01"); }
    virtual QString password() const { return QStringLiteral("demo123"); }

    std::shared_ptr<MainTabBarViewController> tabs;
};

// Taps, like a user, the tab whose scene is `sceneIdentifier`; the tab's screen, or null when the
// tab bar has no such tab.
std::shared_ptr<ui::ViewController> openTab(MainTabBarViewController &tabs, const std::string &sceneIdentifier);

// Forgets the brief notices, then taps item `item` of `menu` like a user; the screen the tap pushed
// onto `navigation`, or null when it pushed none.
std::shared_ptr<ui::ViewController> tapMenuItem(
    ui::CollectionViewController &menu, ui::NavigationController &navigation, int item);

} // namespace businesstest
