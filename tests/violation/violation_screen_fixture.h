#pragma once
// The application with the violation scenes against the fake service; logged in, with helpers
// that open the violation list the way the licence and vehicle record screens do and add
// violations to the fake's world.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_tab_bar_view_controller.h"
#include "app/testing/app_harness.h"

class IllegalInfoController;

namespace violationtest {

// demo01 (张三) and the licence and authority of the demo world.
inline constexpr char kLicenceNumber[] = "990102199001011234";
inline constexpr char kArchiveNumber[] = "990100123456";
inline constexpr char kAuthority[] = "岵A";

// The application harness with the violation scenes registered and the notices forgotten; not
// launched yet.
class ViolationAppTest : public ::testing::Test
{
protected:
    void SetUp() override;

    app::testing::AppHarness app;
};

// The application launched and logged in as demo01.
class ViolationScreenTest : public ViolationAppTest
{
protected:
    void SetUp() override;

    // The list made from its scene, page 1 of the licence's violations loaded, then pushed.
    std::shared_ptr<IllegalInfoController> openLicenceList(
        const std::string &jszh, const std::string &fzjg = kAuthority);
    // The same for a plate's unpaid violations.
    std::shared_ptr<IllegalInfoController> openPlateList(const std::string &hphm, const std::string &hpzl);
    // Pulls the list up past its footer and lets go, as a user loads the next page.
    void pullUp(IllegalInfoController &list);
    // Adds `count` copies of violation `model` with the serial numbers prefix1, prefix2, ...,
    // recorded for licence jszh.
    void copyViolation(const std::string &model, const std::string &prefix, int count, const std::string &jszh);
    // Taps the row of section `section` of the list.
    void tapRow(IllegalInfoController &list, int section);

    std::shared_ptr<MainTabBarViewController> tabs;

private:
    std::shared_ptr<IllegalInfoController> makeList();
    std::shared_ptr<IllegalInfoController> push(std::shared_ptr<IllegalInfoController> list);
};

} // namespace violationtest
