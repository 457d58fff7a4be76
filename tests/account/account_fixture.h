#pragma once
// The account screens' end-to-end tests: the application harness (the in-process fake service
// with a fresh demo world) with the application's scenes and code tables, a demo user logged in
// through the login call and one screen shown in a phone-sized window, driven as a user would.

#include <gtest/gtest.h>

#include "app/testing/app_harness.h"

namespace account_test {

using app::testing::shownRows;
using app::testing::tapListRow;
using ui::testing::buttonTitled;
using ui::testing::tapButton;

class AccountScreenTest : public ::testing::Test, public app::testing::AppHarness
{
protected:
    // Registers the application's scenes once and opens the code tables of its resources.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
};

} // namespace account_test
