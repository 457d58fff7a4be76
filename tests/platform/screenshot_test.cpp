#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>

#include "demo_scenes.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/application.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/drivers.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace {

QString screenPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/platform_screens/") + name;
}

bool hasChineseFont()
{
    for (const QString &family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!family.isEmpty()) {
            return true;
        }
    }
    return false;
}

// A login-like window with Chinese texts, an alert and a notice, saved as a PNG for a person to
// look at (platform_screens/login.png beside the test binary). The picture must not be blank.
TEST(Screenshot, AWindowWithChineseTextIsDrawn)
{
    ASSERT_TRUE(hasChineseFont()) << "no font with Chinese characters is installed";
    ui::Time::setScale(1); // the notice stays up while the picture is taken
    ui::View *shell = ui::Application::window();
    auto *screen = new ui::View(QRectF(0, 0, ui::Application::kWindowWidth, ui::Application::kWindowHeight), shell);
    ui::View &window = *screen;
    window.setBackgroundColor(QColor(239, 239, 244));
    auto *title = new ui::Label(QStringLiteral("交通安全服务平台"), &window);
    title->setFrame(QRectF(0, 40, 320, 40));
    title->setAlignment(Qt::AlignHCenter);
    title->setFont(ui::boldSystemFont(22));
    auto *user = new ui::TextField(&window);
    user->setFrame(QRectF(30, 120, 260, 36));
    user->setPlaceholder(QStringLiteral("用户名"));
    auto *password = new ui::TextField(&window);
    password->setFrame(QRectF(30, 166, 260, 36));
    password->setSecureTextEntry(true);
    password->setText(QStringLiteral("secret"));
    auto *login = new ui::Button(ui::ButtonType::Rounded, &window);
    login->setFrame(QRectF(30, 222, 260, 40));
    login->setTitle(QStringLiteral("登录"));
    auto *change = new ui::Button(&window);
    change->setFrame(QRectF(30, 270, 260, 30));
    change->setTitle(QStringLiteral("切换为手机号登陆方式"));
    auto *methods = new ui::SegmentedControl({QStringLiteral("拍照"), QStringLiteral("相册")}, &window);
    methods->setFrame(QRectF(60, 310, 200, 29));
    methods->setSelectedSegmentIndex(0);
    ASSERT_TRUE(ui::testing::showAndActivate(shell));
    ui::testing::type(user, QStringLiteral("岵A12345"));
    auto *alert = new ui::AlertView(QStringLiteral("更新提示"), QStringLiteral("请更新,当前版本v1.0.0最新版本v1.2.0!"),
        nullptr, QStringLiteral("取消"), {QStringLiteral("更新")});
    alert->show();
    ui::Notice::showMessage(&window, QStringLiteral("两次密码输入不一致"));
    ui::testing::pump(50);

    const QString path = screenPath(QStringLiteral("login.png"));
    ASSERT_TRUE(ui::testing::screenshot(shell, path));
    const QImage shot(path);
    ASSERT_EQ(shot.size(), QSize(320, 568));
    // Dark pixels of the title's glyphs in its strip: the text was drawn, not left out.
    int dark = 0;
    for (int y = 45; y < 75; ++y) {
        for (int x = 60; x < 260; ++x) {
            dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 200);
    EXPECT_EQ(ui::testing::topAlert(), alert);
    alert->dismissWithClickedButtonIndex(0, false);
    delete screen;
    shell->hide(); // later tests show windows of their own
}

// A navigation stack whose top is a grouped static table, then an alert and a pick-style table
// alert over it, saved as PNGs for a person to look at. Each overlay must change the picture.
TEST(Screenshot, AStackWithATableAnAlertAndATableAlertAreDrawn)
{
    demo::registerDemoScenes();
    auto &board = ui::Storyboard::named(demo::kStoryboard);
    auto navigation = ui::NavigationController::withRoot(board.instantiateViewControllerWithIdentifier("sbid_menu"));
    // The application's window: alerts and dialogs go over it whatever earlier tests left shown.
    ui::View *window = ui::Application::window();
    ui::Application::setRootViewController(navigation);
    ASSERT_TRUE(ui::testing::showAndActivate(window));
    navigation->pushViewController(board.instantiateViewControllerWithIdentifier("sbid_static"), false);
    ui::testing::pump(20);
    const auto shoot = [&](const char *name) {
        const QString path = screenPath(QString::fromLatin1(name));
        EXPECT_TRUE(ui::testing::screenshot(window, path)) << name;
        return QImage(path);
    };
    const QImage stack = shoot("stack_table.png");
    ASSERT_EQ(stack.size(), QSize(320, 568));

    auto *alert
        = new ui::AlertView(QStringLiteral("提示"), QStringLiteral("变更成功"), nullptr, QStringLiteral("确定"), {});
    alert->show();
    ui::testing::pump(20);
    const QImage withAlert = shoot("alert.png");
    alert->dismissWithClickedButtonIndex(0, false);

    auto dialog = std::make_shared<ui::TableAlert>(
        QStringLiteral("请选择办理地点"), QStringLiteral("取消"), [](int) { return 3; },
        [](ui::TableAlert &, const ui::IndexPath &path) {
            auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, "pick");
            cell->textLabel()->setText(QStringLiteral("车辆管理所 %1").arg(path.row + 1));
            return cell;
        });
    dialog->show();
    ui::testing::pump(20);
    const QImage withDialog = shoot("table_alert.png");
    dialog->dismiss();

    // The centre of the screen shows the table, then the alert box, then the dialog's rows.
    const QRect centre(60, 250, 200, 60);
    EXPECT_NE(stack.copy(centre), withAlert.copy(centre));
    EXPECT_NE(stack.copy(centre), withDialog.copy(centre));
    EXPECT_NE(withAlert.copy(centre), withDialog.copy(centre));
    ui::Application::setRootViewController(nullptr);
    window->hide();
    ui::testing::pump();
}

} // namespace
