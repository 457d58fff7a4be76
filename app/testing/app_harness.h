#pragma once
// Test support: the application started in-process, as its process entry starts it, against the
// in-process fake service with a fresh demo world. The screens' tests of every area build on it:
// a test either launches the whole application (launch, launchAndLogin) or shows one scene of the
// storyboard in a window of its own (showRootScene), logged in through the login call (logIn).

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "fakeservice/call_record.h"
#include "fakeservice/testing/running_fake.h"
#include "platform/testing/screen_harness.h"
#include "service/user_info.h"

class AppDelegate;
class MainTabBarViewController;
class SelectListViewController;

namespace app::testing {

// One application run. Making it starts the fake service (its settings become the process-wide
// ones), puts the bundle's build version at "1.0", empties the current user and forgets the
// remembered login; launch() then starts the application with a new AppDelegate.
class AppHarness : public ui::testing::ScreenHarness
{
public:
    explicit AppHarness(const std::string &worldSql = "");
    // Closes the screens while the fake service still answers, and lets the run's pending work end.
    ~AppHarness();

    bool ok() const { return m_fake.ok(); }
    std::string error() const { return m_fake.error(); }
    fake::FakeService &fake() { return m_fake.service(); }
    const Settings &settings() const { return m_fake.settings(); }

    // Registers the scenes and launches the main storyboard's first screen in the window.
    bool launch();
    std::shared_ptr<AppDelegate> delegate() const { return m_delegate; }
    // launch(), then logs in by user name on the login screen like a user; the main tab bar, or
    // null when it did not show.
    std::shared_ptr<MainTabBarViewController> launchAndLogin(const QString &user, const QString &password);

    // Logs in through the login call, without the login screen, puts the record in the holder and
    // forgets the calls so far; the record read.
    NetSysUserVeh::UserInfo logIn(const std::string &user, const std::string &password);
    // Shows a navigation stack whose root is the scene `sceneId` of "MainStoryboard".
    using ScreenHarness::showRootScene;
    std::shared_ptr<ui::NavigationController> showRootScene(const std::string &sceneId);

    // The interface identifiers of the calls received so far, oldest first.
    std::vector<std::string> interfaces() const;
    // The calls of interface jkid received so far, oldest first.
    std::vector<fake::CallRecord> callsOf(const std::string &jkid) const;

    // The remembered-login file and its path in the application's temporary directory.
    static std::string rememberedLoginPath();
    static std::string readRememberedLogin();
    static void writeRememberedLogin(const std::string &contents);

private:
    mutable fake::testing::RunningFake m_fake;
    std::shared_ptr<AppDelegate> m_delegate;
};

// The texts the kit's pick list shows in its rows, top to bottom.
std::vector<QString> shownRows(SelectListViewController &list);
// Taps the row of the pick list showing `text`; false when the list shows no such text.
bool tapListRow(SelectListViewController &list, const QString &text);

} // namespace app::testing
