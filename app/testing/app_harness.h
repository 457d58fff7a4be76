#pragma once
// Test support: the application started in-process, as its process entry starts it, against the
// in-process fake service with a fresh demo world.

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakeservice/testing/running_fake.h"
#include "platform/controllers/view_controller.h"

class QWidget;

class AppDelegate;
class MainTabBarViewController;

namespace apptest {

// One application run. Making it starts the fake service (its settings become the process-wide
// ones), puts the bundle's build version at "1.0", empties the current user and forgets the
// remembered login; launch() then starts the application with a new AppDelegate.
class AppHarness {
public:
    explicit AppHarness(const std::string& worldSql = "");
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    bool ok() const { return m_fake.ok(); }
    std::string error() const { return m_fake.error(); }
    fake::FakeService& fake() { return m_fake.service(); }
    const Settings& settings() const { return m_fake.settings(); }

    // Registers the scenes and launches the main storyboard's first screen in the window.
    bool launch();
    std::shared_ptr<AppDelegate> delegate() const { return m_delegate; }
    // launch(), then logs in by user name on the login screen like a user; the main tab bar, or
    // null when it did not show.
    std::shared_ptr<MainTabBarViewController> launchAndLogin(const QString& user, const QString& password);

    // The controller a user sees now.
    std::shared_ptr<ui::ViewController> top() const;
    // Waits until the controller a user sees is a Screen, or lies inside one (a tab of a tab bar);
    // null after the timeout.
    template <class Screen>
    std::shared_ptr<Screen> waitForScreen(int timeoutMs = 5000) const;

    // The interface identifiers of the calls received so far, oldest first.
    std::vector<std::string> interfaces() const;
    // Saves a picture of the application's window as screenshots/<name>.png beside the test
    // binary; answers its path.
    QString screenshot(const QString& name) const;

    // The remembered-login file and its path in the application's temporary directory.
    static std::string rememberedLoginPath();
    static std::string readRememberedLogin();
    static void writeRememberedLogin(const std::string& contents);

private:
    bool waitForTop(const std::function<bool(std::shared_ptr<ui::ViewController>)>& test, int timeoutMs) const;

    mutable fake::testing::RunningFake m_fake;
    std::shared_ptr<AppDelegate> m_delegate;
};

template <class Screen>
std::shared_ptr<Screen> AppHarness::waitForScreen(int timeoutMs) const {
    std::shared_ptr<Screen> found;
    waitForTop(
        [&found](std::shared_ptr<ui::ViewController> shown) {
            for (; shown && !found; shown = shown->parentViewController()) found = std::dynamic_pointer_cast<Screen>(shown);
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// Saves a picture of `window` as screenshots/<name>.png beside the test binary.
QString saveScreenshot(QWidget* window, const QString& name);

}  // namespace apptest
