/*
 * Runs the whole application against a fake service for tests. Construction clears what an earlier
 * run left behind; a test then either launches the app and drives its login screen, or logs in
 * directly through the API and shows a single scene. The recorded service calls and the
 * remembered-login file can be inspected afterwards. The process-wide state, such as the user info
 * and the build version, is shared between runs, so each harness resets it.
 */
#include "app/testing/app_harness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/app_delegate.h"
#include "app/kit/list_cell.h"
#include "app/kit/select_list_view_controller.h"
#include "app/login_view_controller.h"
#include "app/main_tab_bar_view_controller.h"
#include "app/remembered_login.h"
#include "app/scenes/app_scenes.h"
#include "app/user_login_api.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/file_text.h"
#include "platform/itemviews/table_view.h"
#include "platform/runtime/application.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"
#include "service/net_sys_user_veh.h"

namespace app::testing {

namespace {

// Lets the background work of an earlier run finish and its delayed calls (the start screen's
// 3.0 s wait) fire, so that nothing of it lands in the next run's window.
void drainPendingWork()
{
    // The order matters: background work ends first and may post delayed calls, the wait of 3.5
    // outlasts the start screen's 3.0, those calls may start new background work, and the final
    // pump delivers its completions on the main thread.
    ui::dispatch::waitForBackgroundWork(5000);
    ui::testing::waitNominal(3.5);
    ui::dispatch::waitForBackgroundWork(5000);
    ui::testing::pump(10);
}

} // namespace

// The fake service is a member and so exists before the body drains; late requests of an earlier
// run then meet a running service.
AppHarness::AppHarness(const std::string &worldSql) : m_fake(true, worldSql)
{
    drainPendingWork();
    // The start screen compares versions, so a fixed build version keeps its outcome from
    // depending on an earlier test.
    ui::Bundle::setBuildVersion(QStringLiteral("1.0"));
    NetSysUserVeh::instance()->setUserInfo(NetSysUserVeh::UserInfo());
    const QString remembered = QString::fromStdString(rememberedLoginPath());
    // QFile::remove deletes a plain file but not a folder, hence the second call; a missing path
    // is no problem for either.
    QFile::remove(remembered);
    QDir(remembered).removeRecursively(); // left by a test that blocks the name with a folder
}

// Members are destroyed after the body, so m_fake is still alive while the screens close and the
// work drains.
AppHarness::~AppHarness()
{
    // Pending completions of this run finish while the fake service still answers.
    closeScreens();
    drainPendingWork();
}

// Scenes must be registered before the launch, which builds the first screen from them. The result
// tells whether a root controller came up.
bool AppHarness::launch()
{
    registerAppScenes();
    m_delegate = std::make_shared<AppDelegate>();
    ui::Application::instance()->launch(m_delegate);
    return ui::Application::rootViewController() != nullptr;
}

// Logs in the way a user does, by filling the fields and tapping. It returns null when the launch
// fails or the login screen does not appear; otherwise it returns what the wait for the tab bar
// gives.
std::shared_ptr<MainTabBarViewController> AppHarness::launchAndLogin(const QString &user, const QString &password)
{
    if (!launch())
        return nullptr;
    auto login = waitForScreen<LoginViewController>();
    if (!login)
        return nullptr;
    // The method is switched before the fields are filled, so the text is entered for method 1.
    if (login->loginMethod() != 1)
        ui::testing::tap(login->btnSwitchLogin);
    login->txtUser->setText(user);
    login->txtPW->setText(password);
    ui::testing::tap(login->view()->findChild<ui::Button *>(QStringLiteral("btnLogin")));
    return waitForScreen<MainTabBarViewController>();
}

// Logs in without any screen and stores the user info for scenes shown on their own. A failed
// login is recorded as a test failure but does not stop the function, since EXPECT_TRUE carries
// on.
NetSysUserVeh::UserInfo AppHarness::logIn(const std::string &user, const std::string &password)
{
    UserLoginAPI api(m_fake.settings().serviceEndpoint());
    EXPECT_TRUE(api.loginByName(user, password)) << api.error;
    NetSysUserVeh::instance()->setUserInfo(api.copyUserInfo());
    // Dropping the login's own calls means that interfaces() and callsOf() report only what the
    // test does next.
    m_fake.service().clearCalls();
    return api.copyUserInfo();
}

std::shared_ptr<ui::NavigationController> AppHarness::showRootScene(const std::string &sceneId)
{
    return showRootScene(app::scenes::kMainStoryboard, sceneId);
}

std::vector<std::string> AppHarness::interfaces() const
{
    return fake::testing::interfacesOf(m_fake.service().calls());
}

std::vector<fake::CallRecord> AppHarness::callsOf(const std::string &jkid) const
{
    return fake::testing::callsOf(m_fake.service().calls(), jkid);
}

std::string AppHarness::rememberedLoginPath()
{
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // no argument, and hides the function of the namespace.
    return app::rememberedLoginPath(ui::text::toUtf8(ui::Paths::temporaryDirectory()));
}

std::string AppHarness::readRememberedLogin()
{
    return fake::testing::readFile(rememberedLoginPath());
}

// Call this after constructing the harness, which deletes the file, and before launching if the
// login screen is to find the contents.
void AppHarness::writeRememberedLogin(const std::string &contents)
{
    fake::testing::writeFile(rememberedLoginPath(), contents);
}

// Reads the texts from the cells of section 0 rather than from listData, so a test sees what the
// table really shows.
std::vector<QString> shownRows(SelectListViewController &list)
{
    std::vector<QString> texts;
    ui::TableView *table = list.tableView();
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        auto *cell = dynamic_cast<List_Cell *>(table->cellForRowAtIndexPath(ui::IndexPath {0, row}));
        // A cell of another type gives an empty text instead of being skipped, so positions in the
        // result still match row numbers.
        texts.push_back(cell != nullptr ? cell->title->text() : QString());
    }
    return texts;
}

bool tapListRow(SelectListViewController &list, const QString &text)
{
    // The index in listData serves as the row number. An absent text gives -1 and returns false
    // without a tap; of duplicates, the first is tapped.
    const int row = static_cast<int>(list.listData.indexOf(text));
    return row >= 0 && ui::testing::tapRow(list.tableView(), ui::IndexPath {0, row});
}

} // namespace app::testing
