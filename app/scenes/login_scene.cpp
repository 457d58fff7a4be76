// The login screen: the badge, a card with the two fields, the login button, the method switch
// and the way to registration.

#include "app/kit/scene_style.h"
#include "app/login_view_controller.h"
#include "app/scenes/app_scene_builders.h"
#include "app/scenes/app_scenes.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace app::scenes {

namespace {

// Adds one borderless field with its icon and returns it so that the caller can keep it in the
// screen. The icon's place follows from the field's frame: for a field at x 52, y 160, it lies at
// x 22, y 172, which centres its 20 points in the row's 44.
ui::TextField *addField(LoginViewController &screen, const QRectF &frame, const QString &icon, bool secure)
{
    ui::View *root = screen.view();
    addImage(root, QRectF(frame.x() - 30, frame.y() + 12, 20, 20), icon);
    auto *field = new ui::TextField();
    field->setFrame(frame);
    field->setBorderStyle(ui::TextBorderStyle::None);
    field->setFont(ui::systemFont(16));
    field->setSecureTextEntry(secure);
    // The screen itself receives the field's delegate calls, so it must implement the text field
    // delegate.
    field->setDelegate(&screen);
    root->addSubview(field);
    return field;
}

void buildLogin(LoginViewController &screen)
{
    screen.setTitle(QStringLiteral("用户登录"));
    ui::View *root = screen.view();
    root->setBackgroundColor(kScreenBackground);

    addImage(root, QRectF(120, 24, 80, 80), QStringLiteral("logo.png"));
    addLabel(root, QRectF(0, 110, 320, 30), QStringLiteral("澜垣交警"), 20, kBrandBlue, Qt::AlignHCenter, true);

    // The panel's 89 points are two rows of 44 and a line of 1: the first row starts at 160, the
    // line is at 204 and the second row starts at 205. Moving one of them means moving the others.
    addPanel(root, QRectF(0, 160, 320, 89));
    addSeparator(root, QRectF(52, 204, 268, 1));
    screen.txtUser = addField(screen, QRectF(52, 160, 254, 44), QStringLiteral("field_user.png"), false);
    screen.txtUser->setObjectName(QStringLiteral("txtUser"));
    screen.txtPW = addField(screen, QRectF(52, 205, 254, 44), QStringLiteral("field_password.png"), true);
    screen.txtPW->setObjectName(QStringLiteral("txtPW"));
    screen.txtPW->setPlaceholder(QStringLiteral("密码"));

    ui::Button *login = addMainButton(root, QRectF(20, 272, 280, 44), QStringLiteral("登录"));
    // The button is not kept in a member of the screen, so this name is the way to find it; the
    // test harness looks up "btnLogin" to tap it.
    login->setObjectName(QStringLiteral("btnLogin"));
    login->addTapHandler(action(screen, &LoginViewController::btnLoginClick));

    screen.btnSwitchLogin = addTextButton(root, QRectF(20, 326, 280, 32), QStringLiteral("切换为手机号登陆方式"));
    screen.btnSwitchLogin->setObjectName(QStringLiteral("btnSwitchLogin"));
    screen.btnSwitchLogin->addTapHandler(action(screen, &LoginViewController::btnSwitchLoginMeth));

    ui::Button *reg = addTextButton(root, QRectF(20, 364, 280, 32), QStringLiteral("还没有账号?立即注册"));
    reg->setObjectName(QStringLiteral("btnRegister"));
    // The button only names the segue; its target and kind come from registerLoginScene.
    screen.connectSegue(reg, kLoginToRegister);
}

} // namespace

void registerLoginScene(ui::Storyboard &storyboard)
{
    storyboard.registerScene<LoginViewController>(kLogin, buildLogin);
    // Replacing the root leaves no login screen behind the tab bar to go back to, whereas
    // registration is pushed and can return. Both target scenes are registered after this call in
    // registerAppScenes, so a segue may name a scene that does not exist yet.
    storyboard.defineSegue(kLogin, kLoginToMainTabBar, ui::SegueKind::ReplaceRootInNavigation, kMainTabBar);
    storyboard.defineSegue(kLogin, kLoginToRegister, ui::SegueKind::Push, kRegister);
}

} // namespace app::scenes
