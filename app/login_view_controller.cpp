/*
 * Signs the user in on a worker thread and brings the outcome back to the main thread. A tap takes
 * the login guard and copies the two texts and the method, so the thread works on values that
 * later typing or switching cannot change. The thread reaches views only through blocks posted to
 * the main thread, and each of its three outcomes releases the guard there. On success the user
 * record is published and the login remembered before the screen changes. On loading, the
 * remembered login is read back into the same fields.
 */
#include "app/login_view_controller.h"

#include <optional>
#include <string>

#include "app/app_delegate.h"
#include "app/keyboard_avoidance.h"
#include "app/kit/exapi.h"
#include "app/ns_user_info.h"
#include "app/remembered_login.h"
#include "app/scenes/app_scenes.h"
#include "app/user_login_api.h"
#include "platform/overlays/alert_view.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/notification_center.h"
#include "platform/runtime/text.h"
#include "platform/views/button.h"
#include "platform/views/view.h"
#include "service/net_sys_user_veh.h"
#include "service/settings.h"

namespace {

constexpr double kPauseAfterLogin = 1.0;

} // namespace

LoginViewController::LoginViewController()
    : m_loginAPI(std::make_shared<UserLoginAPI>(Settings::current().serviceEndpoint()))
{ }

LoginViewController::~LoginViewController()
{
    // The keyboard handler captures a bare this, so it must be removed before the object goes
    // away.
    ui::NotificationCenter::defaultCenter().removeObserver(this);
}

void LoginViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    ui::NotificationCenter::defaultCenter().addObserver(
        this, ui::kKeyboardWillShowNotification, [this](const ui::KeyboardInfo &info) { keyboardWillShow(info); });
    // The default comes first because a remembered login without a method leaves _login_meth as it
    // is; showMethod comes last so that the switch reflects what was read.
    _login_meth = 1;
    readSaved_YHDH();
    showMethod();
}

// The button names the method a tap would change to, while the placeholder names the one in force.
// With method 1 the button offers the phone number and the field asks for the user name.
void LoginViewController::showMethod()
{
    if (_login_meth == 1) {
        btnSwitchLogin->setTitle(QStringLiteral("切换为手机号登陆方式"), ui::ControlState::Normal);
        txtUser->setPlaceholder(QStringLiteral("用户名"));
    } else if (_login_meth == 2) {
        btnSwitchLogin->setTitle(QStringLiteral("切换为用户名登陆方式"), ui::ControlState::Normal);
        txtUser->setPlaceholder(QStringLiteral("手机号"));
    }
}

void LoginViewController::btnSwitchLoginMeth(ui::Responder *)
{
    _login_meth = _login_meth == 1 ? 2 : 1;
    showMethod();
    txtUser->setText(QString());
    txtPW->setText(QString());
}

void LoginViewController::readSaved_YHDH()
{
    const std::string directory = app::rememberedLoginDirectory();
    const std::optional<app::RememberedLogin> saved = app::readRememberedLogin(directory);
    if (!saved) {
        txtUser->setText(QString());
        txtPW->setText(QString());
        _login_meth = 1;
        return;
    }
    if (saved->method)
        _login_meth = *saved->method;
    std::optional<std::string> password;
    if (saved->legacyPassword) {
        // The older layout kept the password in the file: move it to the store and rewrite the
        // file without it, even when the store cannot take it.
        password = saved->legacyPassword;
        app::storeRememberedPassword(*password);
        app::writeRememberedLogin(directory, saved->user, _login_meth);
    } else {
        password = app::rememberedPassword();
    }
    txtUser->setText(ui::text::fromUtf8(saved->user));
    // With no password in the store, the user text is still filled in and the password field is
    // left empty.
    txtPW->setText(ui::text::fromUtf8(password.value_or(std::string())));
}

void LoginViewController::save_YHDH(const QString &user, const QString &password, int method)
{
    // The method of the login that succeeded, not the one the switch shows now: the switch may
    // have been tapped while the login ran.
    if (!app::writeRememberedLogin(app::rememberedLoginDirectory(), ui::text::toUtf8(user), method))
        return;
    // Reached only once the file holds this user. Storing the password after a failed write would
    // pair it with the user of an earlier login.
    app::storeRememberedPassword(ui::text::toUtf8(password));
}

void LoginViewController::btnLoginClick(ui::Responder *)
{
    // From here on the guard is held until userLoginThread posts its end, so a return added below
    // must release it or the button stays dead.
    if (!m_loginGuard.begin())
        return;
    // The strong pointer keeps the screen alive until the thread and its posted blocks are done,
    // even if the screen has been left meanwhile.
    auto self = std::static_pointer_cast<LoginViewController>(shared_from_this());
    const QString user = txtUser->text();
    const QString password = txtPW->text();
    const int method = _login_meth;
    auto api = m_loginAPI;
    ui::dispatch::runInNewThread(
        [self, api, user, password, method] { userLoginThread(self, api, user, password, method); });
}

void LoginViewController::userLoginThread(std::shared_ptr<LoginViewController> self, std::shared_ptr<UserLoginAPI> api,
    QString user, QString password, int method)
{
    // A null QString differs from an empty one: null ends the login without a message, while an
    // empty but non-null text goes on to the login call.
    if (user.isNull() || password.isNull()) {
        ui::dispatch::asyncMain([self] { self->m_loginGuard.end(); });
        return;
    }
    ui::dispatch::asyncMain([self] { EXAPI::setUpActivity1WithTitle(self->view(), QStringLiteral("正在登陆中")); });
    // The call blocks this thread until the answer is in. Any method other than 1 logs in by
    // phone.
    const bool ok = method == 1 ? api->loginByName(ui::text::toUtf8(user), ui::text::toUtf8(password))
                                : api->loginByPhone(ui::text::toUtf8(user), ui::text::toUtf8(password));
    ui::dispatch::asyncMain([self] { EXAPI::StopActivity1(self->view()); });
    // Delays success and failure alike, without holding up the main thread. The guard is still
    // held, so a tap during the pause starts nothing.
    ui::dispatch::sleepFor(kPauseAfterLogin);
    if (ok) {
        AppDelegate::setUserInfo(api->makeNSUserInfo());
        const NetSysUserVeh::UserInfo record = api->copyUserInfo();
        ui::dispatch::asyncMain([self, record, user, password, method] {
            self->m_loginGuard.end();
            // Must precede the segue, because the main tab bar reloads its lists through this same
            // instance as it loads.
            NetSysUserVeh::instance()->setUserInfo(record);
            self->save_YHDH(user, password, method);
            self->performSegueWithIdentifier(app::scenes::kLoginToMainTabBar, self.get());
        });
    } else {
        // Copied while the guard is held: once it is released, another login may use the same api
        // object and change its error.
        const QString message = ui::text::fromUtf8(api->error);
        ui::dispatch::asyncMain([self, message] {
            self->m_loginGuard.end();
            auto *alert
                = new ui::AlertView(QStringLiteral("登录失败"), message, nullptr, QString(), {QStringLiteral("OK")});
            alert->show();
        });
    }
}

void LoginViewController::keyboardWillShow(const ui::KeyboardInfo &info)
{
    // current_focus is the field last edited; it is not cleared when editing ends and is null
    // before the first edit.
    app::moveViewAboveKeyboard(view(), current_focus, info);
}

void LoginViewController::textFieldDidBeginEditing(ui::TextField *textField)
{
    current_focus = textField;
}

bool LoginViewController::textFieldShouldReturn(ui::TextField *textField)
{
    textField->resignFirstResponder();
    return true;
}

void LoginViewController::textFieldDidEndEditing(ui::TextField *)
{
    app::restoreViewOrigin(view());
}
