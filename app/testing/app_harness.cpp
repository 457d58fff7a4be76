#include "app/testing/app_harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/app_delegate.h"
#include "app/login_view_controller.h"
#include "app/main_tab_bar_view_controller.h"
#include "app/remembered_login.h"
#include "app/scenes/app_scenes.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/file_text.h"
#include "platform/runtime/application.h"
#include "platform/runtime/bundle.h"
#include "platform/views/button.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/paths.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/runtime/text.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"
#include "platform/controllers/view_controller.h"
#include "service/net_sys_user_veh.h"

namespace apptest {

namespace {

// Lets the background work of an earlier run finish and its delayed calls (the start screen's
// 3.0 s wait) fire, so that nothing of it lands in the next run's window.
void drainPendingWork() {
    ui::dispatch::waitForBackgroundWork(5000);
    ui::testing::waitNominal(3.5);
    ui::dispatch::waitForBackgroundWork(5000);
    ui::testing::pump(10);
}

}  // namespace

AppHarness::AppHarness(const std::string& worldSql) : m_fake(true, worldSql) {
    drainPendingWork();
    ui::Bundle::setBuildVersion(QStringLiteral("1.0"));
    NetSysUserVeh::instance()->setUserInfo(NetSysUserVeh::UserInfo());
    const QString remembered = QString::fromStdString(rememberedLoginPath());
    QFile::remove(remembered);
    QDir(remembered).removeRecursively();  // left by a test that blocks the name with a folder
}

AppHarness::~AppHarness() {
    // Pending completions of this run finish while the fake service still answers.
    drainPendingWork();
}

bool AppHarness::launch() {
    registerAppScenes();
    m_delegate = std::make_shared<AppDelegate>();
    ui::Application::instance()->launch(m_delegate);
    return ui::Application::rootViewController() != nullptr;
}

std::shared_ptr<MainTabBarViewController> AppHarness::launchAndLogin(const QString& user, const QString& password) {
    if (!launch()) return nullptr;
    auto login = waitForScreen<LoginViewController>();
    if (!login) return nullptr;
    if (login->loginMethod() != 1) ui::testing::tap(login->btnSwitchLogin);
    login->txtUser->setText(user);
    login->txtPW->setText(password);
    ui::testing::tap(login->view()->findChild<ui::Button*>(QStringLiteral("btnLogin")));
    return waitForScreen<MainTabBarViewController>();
}

std::shared_ptr<ui::ViewController> AppHarness::top() const {
    return ui::testing::topViewController(ui::Application::rootViewController());
}

bool AppHarness::waitForTop(const std::function<bool(std::shared_ptr<ui::ViewController>)>& test,
                            int timeoutMs) const {
    return ui::testing::waitUntil([this, &test] { return test(top()); }, timeoutMs);
}

std::vector<std::string> AppHarness::interfaces() const { return fake::testing::interfacesOf(m_fake.service().calls()); }

QString AppHarness::screenshot(const QString& name) const { return saveScreenshot(ui::Application::window(), name); }

QString saveScreenshot(QWidget* window, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    ui::testing::pump(50);
    ui::testing::screenshot(window, path);
    return path;
}

std::string AppHarness::rememberedLoginPath() {
    return app::rememberedLoginPath(ui::text::toUtf8(ui::Paths::temporaryDirectory()));
}

std::string AppHarness::readRememberedLogin() { return fake::testing::readFile(rememberedLoginPath()); }

void AppHarness::writeRememberedLogin(const std::string& contents) {
    fake::testing::writeFile(rememberedLoginPath(), contents);
}

}  // namespace apptest
