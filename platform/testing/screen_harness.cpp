/*
 * Shows controllers in a test window, waits for their work and reads or answers what they display.
 * The harness shares ownership of the navigation stack but holds the window as a raw pointer it
 * must delete: showRoot replaces both, and closeScreens, which the destructor also runs, clears
 * them. Alerts, notices and the application's window are reached through platform-wide state, so
 * the functions for them are static and need no harness window.
 */
#include "platform/testing/screen_harness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QWidget>

#include "platform/controllers/storyboard.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/application.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/button.h"
#include "platform/views/view.h"

namespace ui::testing {

namespace {
constexpr int kSettleTimeoutMs = 10000;
} // namespace

ScreenHarness::ScreenHarness() = default;

ScreenHarness::~ScreenHarness()
{
    closeScreens();
}

void ScreenHarness::closeScreens()
{
    // Alerts are answered before settling because a button's handler may start background work.
    // The window and stack stay until that work has come back, and the final pump runs deletions
    // that closing them left pending.
    dismissMessages();
    settle();
    delete m_window;
    m_window = nullptr;
    m_navigation.reset();
    pump();
}

std::shared_ptr<NavigationController> ScreenHarness::showRoot(std::shared_ptr<ViewController> root)
{
    // Deleting null does nothing, so the first call needs no special case. The old window goes
    // while m_navigation still holds the old stack.
    delete m_window;
    m_navigation = NavigationController::withRoot(std::move(root));
    m_window = showInWindow(m_navigation);
    showAndActivate(m_window);
    return m_navigation;
}

std::shared_ptr<NavigationController> ScreenHarness::showRootScene(
    const std::string &storyboard, const std::string &sceneId)
{
    auto root = Storyboard::named(storyboard).instantiateViewControllerWithIdentifier(sceneId);
    EXPECT_TRUE(root) << sceneId;
    return showRoot(std::move(root));
}

std::shared_ptr<ViewController> ScreenHarness::applicationTop()
{
    return topViewController(Application::rootViewController());
}

bool ScreenHarness::waitForApplicationTop(
    const std::function<bool(std::shared_ptr<ViewController>)> &test, int timeoutMs)
{
    return waitUntil([&test] { return test(applicationTop()); }, timeoutMs);
}

QString ScreenHarness::alertMessage()
{
    AlertView *alert = AlertView::topAlert();
    return alert != nullptr ? alert->message() : QString();
}

void ScreenHarness::dismissMessages()
{
    // The newest alert is fetched again on each round, so one raised by a button's handler is
    // answered too. The loop ends only when none is left, which relies on a click taking its alert
    // off the visible list.
    while (AlertView *alert = AlertView::topAlert())
        alert->clickButtonAtIndex(0);
}

QString ScreenHarness::lastNotice()
{
    return Notice::lastMessage();
}

void ScreenHarness::settle()
{
    // The wait comes first, then the pump gives the event loop 20 ms to deliver what the work
    // posted to the main thread.
    dispatch::waitForBackgroundWork(kSettleTimeoutMs);
    pump(20);
}

Button *buttonTitled(View *root, const QString &title)
{
    const QList<Button *> buttons = root->findChildren<Button *>();
    for (Button *button : buttons) {
        // Titles must match exactly, and the first match wins when several buttons share one.
        // Hidden buttons count as well, as findChildren does not look at visibility.
        if (button->currentTitle() == title)
            return button;
    }
    return nullptr;
}

void tapButton(View *root, const QString &title)
{
    Button *button = buttonTitled(root, title);
    // A failed ASSERT returns from this function only; the calling test records the failure and
    // runs on.
    ASSERT_NE(button, nullptr) << title.toStdString();
    tap(button);
}

QString ScreenHarness::screenshot(const QString &name) const
{
    return saveScreenshot(m_window ? m_window : Application::window(), name);
}

QString saveScreenshot(QWidget *window, const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    pump(50);
    const bool saved = screenshot(window, path);
    EXPECT_TRUE(saved) << path.toStdString();
    return saved ? path : QString();
}

} // namespace ui::testing
