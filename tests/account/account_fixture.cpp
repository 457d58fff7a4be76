#include "account_fixture.h"

#include <QDir>
#include <QList>

#include "app/kit/exapi.h"
#include "app/scenes/app_scenes.h"
#include "app/kit/list_cell.h"
#include "app/kit/select_list_view_controller.h"
#include "app/user_login_api.h"
#include "platform/overlays/alert_view.h"
#include "platform/views/button.h"
#include "platform/runtime/dispatch.h"
#include "platform/views/label.h"
#include "platform/overlays/notice.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/view.h"
#include "service/code_table_db.h"
#include "service/net_sys_user_veh.h"

namespace account_test {

void AccountScreenTest::SetUpTestSuite() {
    static bool registered = false;
    if (!registered) {
        registerAppScenes();
        registered = true;
    }
    const auto database = EXAPI::getDataBaseFile();
    ASSERT_TRUE(database.has_value()) << "the code-table resource is missing";
    ASSERT_TRUE(CodeTableDB::instance()->open(database->toStdString()));
}

void AccountScreenTest::SetUp() {
    ASSERT_TRUE(fake.ok()) << fake.error();
    NetSysUserVeh::instance()->setUserInfo(NetSysUserVeh::UserInfo());
}

void AccountScreenTest::TearDown() {
    dismissMessages();
    settle();
    delete m_window;
    m_window = nullptr;
    m_navigation.reset();
    ui::testing::pump();
}

NetSysUserVeh::UserInfo AccountScreenTest::logIn(const std::string& user, const std::string& password) {
    UserLoginAPI api(fake.settings().serviceEndpoint());
    EXPECT_TRUE(api.loginByName(user, password)) << api.error;
    NetSysUserVeh::instance()->setUserInfo(api.copyUserInfo());
    fake.service().clearCalls();
    return api.copyUserInfo();
}

std::shared_ptr<ui::NavigationController> AccountScreenTest::showRootScene(const std::string& sceneId) {
    auto root = ui::Storyboard::named(app::scenes::kMainStoryboard).instantiateViewControllerWithIdentifier(sceneId);
    EXPECT_TRUE(root) << sceneId;
    delete m_window;
    m_navigation = ui::NavigationController::withRoot(root);
    m_window = ui::testing::showInWindow(m_navigation);
    ui::testing::showAndActivate(m_window);
    return m_navigation;
}

std::vector<fake::CallRecord> AccountScreenTest::callsOf(const std::string& jkid) {
    std::vector<fake::CallRecord> found;
    for (const fake::CallRecord& call : fake.service().calls()) {
        if (call.jkid == jkid) found.push_back(call);
    }
    return found;
}

QString AccountScreenTest::alertMessage() {
    ui::AlertView* alert = ui::AlertView::topAlert();
    return alert != nullptr ? alert->message() : QString();
}

void AccountScreenTest::dismissMessages() {
    while (ui::AlertView* alert = ui::AlertView::topAlert()) alert->clickButtonAtIndex(0);
}

QString AccountScreenTest::lastNotice() { return ui::Notice::lastMessage(); }

void AccountScreenTest::settle() {
    ui::dispatch::waitForBackgroundWork(10000);
    ui::testing::pump(20);
}

void AccountScreenTest::snap(const QString& name) {
    const QString folder = QStringLiteral(ACCOUNT_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(ui::testing::screenshot(m_window, folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

ui::Button* buttonTitled(ui::View* root, const QString& title) {
    const QList<ui::Button*> buttons = root->findChildren<ui::Button*>();
    for (ui::Button* button : buttons) {
        if (button->currentTitle() == title) return button;
    }
    return nullptr;
}

void tapButton(ui::View* root, const QString& title) {
    ui::Button* button = buttonTitled(root, title);
    ASSERT_NE(button, nullptr) << title.toStdString();
    ui::testing::tap(button);
}

std::vector<QString> shownRows(SelectListViewController& list) {
    std::vector<QString> texts;
    ui::TableView* table = list.tableView();
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        auto* cell = dynamic_cast<List_Cell*>(table->cellForRowAtIndexPath(ui::IndexPath{0, row}));
        texts.push_back(cell != nullptr ? cell->title->text() : QString());
    }
    return texts;
}

bool tapListRow(SelectListViewController& list, const QString& text) {
    const int row = static_cast<int>(list.listData.indexOf(text));
    return row >= 0 && ui::testing::tapRow(list.tableView(), ui::IndexPath{0, row});
}

}  // namespace account_test
