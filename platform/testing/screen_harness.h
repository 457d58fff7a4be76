#pragma once
// Test support: the screens of one test, shown in a phone-sized window and read and driven as a
// user sees them. The application harness of the app layer builds on it; a test that needs only
// the platform uses it directly:
//
//     ui::testing::ScreenHarness screens;
//     screens.showRoot(std::make_shared<MyScreen>());
//     ui::testing::tapButton(screens.top<MyScreen>()->view(), QStringLiteral("确定"));
//     EXPECT_EQ(screens.alertMessage(), QStringLiteral("..."));

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/view_controller.h"

class QWidget;

namespace ui {
class Button;
class View;
} // namespace ui

namespace ui::testing {

class ScreenHarness
{
public:
    ScreenHarness();
    // closeScreens().
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness &) = delete;
    ScreenHarness &operator=(const ScreenHarness &) = delete;

    // Shows a navigation stack whose root is `root` in a new window (closing an earlier one).
    std::shared_ptr<NavigationController> showRoot(std::shared_ptr<ViewController> root);
    // The same for a new controller of scene `sceneId` of the storyboard `storyboard`; fails the
    // test when the scene is unknown.
    std::shared_ptr<NavigationController> showRootScene(const std::string &storyboard, const std::string &sceneId);
    // Answers the alerts still shown, lets the screens' background work come back, and closes the
    // window. A harness whose screens call a service closes them while the service still runs.
    void closeScreens();
    // The stack shown and its window (null before showRoot).
    std::shared_ptr<NavigationController> navigation() const { return m_navigation; }
    QWidget *window() const { return m_window; }
    // The top of the stack shown as a Screen (null when it is another or none is shown).
    template <class Screen> std::shared_ptr<Screen> top() const
    {
        return std::dynamic_pointer_cast<Screen>(m_navigation ? m_navigation->topViewController() : nullptr);
    }

    // The controller a user sees now in the application's window.
    static std::shared_ptr<ViewController> applicationTop();
    // Waits until the controller a user sees in the application's window is a Screen, or lies
    // inside one (a tab of a tab bar); null after the timeout.
    template <class Screen> static std::shared_ptr<Screen> waitForScreen(int timeoutMs = 5000);

    // The message of the newest visible alert ("" when none); dismissMessages answers them all
    // with their first button.
    static QString alertMessage();
    static void dismissMessages();
    // The newest brief notice since the test began ("" when none).
    static QString lastNotice();
    // Waits until the background work of the screens has come back to the main thread.
    static void settle();

    // Saves a picture of the window shown (the application's window when there is none) as
    // screenshots/<name>.png beside the test program; answers its path.
    QString screenshot(const QString &name) const;

private:
    static bool waitForApplicationTop(const std::function<bool(std::shared_ptr<ViewController>)> &test, int timeoutMs);

    std::shared_ptr<NavigationController> m_navigation;
    QWidget *m_window = nullptr;
};

template <class Screen> std::shared_ptr<Screen> ScreenHarness::waitForScreen(int timeoutMs)
{
    std::shared_ptr<Screen> found;
    waitForApplicationTop(
        [&found](std::shared_ptr<ViewController> shown) {
            for (; shown && !found; shown = shown->parentViewController())
                found = std::dynamic_pointer_cast<Screen>(shown);
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// The button under `root` whose title is `title` (null when none).
Button *buttonTitled(View *root, const QString &title);
// Taps it like a user; fails the test when there is none.
void tapButton(View *root, const QString &title);

// Saves a picture of `window` as screenshots/<name>.png beside the test program, for a person to
// look at; answers the path, or "" (and fails the test) when it could not be written.
QString saveScreenshot(QWidget *window, const QString &name);

} // namespace ui::testing
