#pragma once
// The registration screen: a new user's account with an SMS code sent to the phone.

#include <QString>

#include <memory>

#include "app/kit/select_list_view_controller.h"
#include "app/user_register_api.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"

namespace ui {
class Label;
struct Notification;
using KeyboardInfo = Notification;
} // namespace ui

// A static table of the account's fields. Both requests run synchronously on the main thread.
// Every input check runs before the registration is sent; the first that fails shows its message
// and nothing is sent. After "注册成功" the screen goes back to the login screen ("RegToLogin").
class RegisterViewController : public ui::TableViewController, public SelectListDelegate, public ui::TextFieldDelegate
{
public:
    RegisterViewController();
    ~RegisterViewController() override;

    // Outlets, filled by the scene.
    ui::TextField *YHDH = nullptr;
    ui::TextField *XM = nullptr;
    ui::TextField *MM = nullptr;
    ui::TextField *MM2 = nullptr;
    ui::TextField *DZYX = nullptr;
    ui::TextField *SFZMHM = nullptr;
    ui::Label *SXCS = nullptr;
    ui::Label *SXQX = nullptr;
    ui::TextField *LXZSXXDZ = nullptr;
    ui::TextField *SJHM = nullptr;
    ui::TextField *DXYZM = nullptr;
    // The prompt of the district row, shown while no district is chosen. The district label
    // itself stays empty until then, since the input check counts its text.
    ui::Label *districtPrompt = nullptr;

    // Registers for the keyboard's will-show and will-hide notifications.
    void viewDidLoad() override;
    // "GotoCityList" and "GoToTownList" (compared without regard to case) fill the pick list with
    // the cities, or with the districts of the chosen city, and make this screen its delegate.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;
    // The chosen city or district, shown in black in its label (a district in place of its prompt).
    void RecvSelectedWithText(const QString &text) override;
    // The city and district rows open their pick lists through the storyboard; the row's
    // highlight goes again.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // Asks for the SMS code for the typed phone number; shows any result but success.
    void btnGetSMSCode(ui::Responder *sender);
    // Checks the input and registers; on success shows "注册成功" and goes back to the login.
    void btnSubmit(ui::Responder *sender);
    // Goes back to the login screen.
    void backLogin(ui::Responder *sender);

    // Moves the view up so the focused field stays above the keyboard, and back.
    void keyboardWillShow(const ui::KeyboardInfo &info);
    void keyboardWillHide(const ui::KeyboardInfo &info);

    void textFieldDidBeginEditing(ui::TextField *textField) override;
    bool textFieldShouldReturn(ui::TextField *textField) override;
    void textFieldDidEndEditing(ui::TextField *textField) override;

    // Which pick list is open: 1 city, 2 district, 0 none.
    int listStatus() const { return m_listStatus; }

private:
    // The input check that fails first, as its message; "" when every check passes.
    QString firstInputError() const;
    // Shows a request's result: "error" as the network error text, any other text unchanged.
    static void showResult(const std::string &result);

    UserRegisterAPI m_registerAPI;
    ui::TextField *m_current_focus = nullptr;
    int m_listStatus = 0;
};
