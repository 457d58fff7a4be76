#pragma once
// The login screen: by user name or by phone number, with the last login remembered.

#include <QString>

#include <memory>

#include "app/kit/action_guard.h"
#include "platform/controllers/view_controller.h"
#include "platform/runtime/notification_center.h"
#include "platform/views/text_field.h"

namespace ui {
class Button;
} // namespace ui

class UserLoginAPI;

// Signs the user in and leaves for the main tab bar ("GotoMainTabbar"). One login runs at a
// time: a tap while a login thread of this screen runs starts nothing. The remembered login is
// the user text and method in "YHDH_Log.txt" of the temporary directory; its password lives
// only in the credential store.
class LoginViewController : public ui::ViewController, public ui::TextFieldDelegate
{
public:
    LoginViewController();
    ~LoginViewController() override;

    // Outlets, filled by the scene.
    ui::TextField *txtUser = nullptr;
    ui::TextField *txtPW = nullptr;
    ui::Button *btnSwitchLogin = nullptr;

    // Registers for the keyboard, reads the remembered login and shows its method.
    void viewDidLoad() override;

    // The login button: starts userLoginThread on a new thread with the two texts and the method.
    void btnLoginClick(ui::Responder *sender);
    // The switch button: toggles the method, its title and the placeholder, and empties both fields.
    void btnSwitchLoginMeth(ui::Responder *sender);

    // Reads the remembered login into the fields and the method. A file of the older layout
    // with the password hands the password to the credential store and is rewritten without it.
    void readSaved_YHDH();
    // Remembers a successful login with the values taken at its tap: the user text and method in
    // the file, the password in the credential store. When the file cannot be written nothing is
    // remembered (the password is not stored either) and nothing fails.
    void save_YHDH(const QString &user, const QString &password, int method);

    // Moves the view up so the focused field stays above the keyboard.
    void keyboardWillShow(const ui::KeyboardInfo &info);

    void textFieldDidBeginEditing(ui::TextField *textField) override;
    bool textFieldShouldReturn(ui::TextField *textField) override;
    void textFieldDidEndEditing(ui::TextField *textField) override;

    // The login method: 1 by user name, 2 by phone number.
    int loginMethod() const { return _login_meth; }
    // True from a tap until its outcome has reached the main thread.
    bool isLoggingIn() const { return m_loginGuard.running(); }

private:
    // The background part of one login, with the values taken at the tap.
    static void userLoginThread(std::shared_ptr<LoginViewController> self, std::shared_ptr<UserLoginAPI> api,
        QString user, QString password, int method);
    void showMethod();

    int _login_meth = 1;
    ui::View *current_focus = nullptr;
    std::shared_ptr<UserLoginAPI> m_loginAPI;
    ActionGuard m_loginGuard;
};
