// Shared set-up of the account screens' end-to-end tests: the in-process fake service with a
// fresh demo world, the application's scenes, the code tables, a logged-in demo user and the
// screens shown in a phone-sized window, driven as a user would.

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "fakeservice/testing/running_fake.h"
#include "platform/controllers/navigation_controller.h"
#include "service/user_info.h"

class SelectListViewController;

namespace ui {
class Button;
class View;
}  // namespace ui

namespace account_test {

class AccountScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Logs in through the login API against the fake and puts the record in the holder.
    NetSysUserVeh::UserInfo logIn(const std::string& user, const std::string& password);

    // Shows a navigation stack whose root is the scene `sceneId` of "MainStoryboard".
    std::shared_ptr<ui::NavigationController> showRootScene(const std::string& sceneId);
    // The top of the shown stack as the given screen class (null when it is another).
    template <class Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(m_navigation ? m_navigation->topViewController() : nullptr);
    }
    std::shared_ptr<ui::NavigationController> navigation() const { return m_navigation; }

    // Calls of one interface received by the fake since the test began.
    std::vector<fake::CallRecord> callsOf(const std::string& jkid);
    // The message of the newest visible alert ("" when none); dismissMessages closes them all.
    static QString alertMessage();
    static void dismissMessages();
    // The newest brief notice since the test began ("" when none).
    static QString lastNotice();
    // Waits until the background work of the screens has come back to the main thread.
    static void settle();

    // Saves a picture of the window under the screenshot folder as <name>.png.
    void snap(const QString& name);

    fake::testing::RunningFake fake;

private:
    std::shared_ptr<ui::NavigationController> m_navigation;
    QWidget* m_window = nullptr;
};

// The button under `root` whose title is `title` (null when none).
ui::Button* buttonTitled(ui::View* root, const QString& title);
// Taps it like a user; fails the test when there is none.
void tapButton(ui::View* root, const QString& title);
// The texts the pick list's rows show, top to bottom.
std::vector<QString> shownRows(SelectListViewController& list);
// Taps the row of the pick list showing `text`; false when the list shows no such text.
bool tapListRow(SelectListViewController& list, const QString& text);

}  // namespace account_test
