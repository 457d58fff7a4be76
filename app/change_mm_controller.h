#pragma once
// The password screen of the account.

#include "app/kit/action_guard.h"
#include "platform/controllers/view_controller.h"
#include "platform/views/text_field.h"
#include "service/user_info.h"

// Changes the password with the old one and the new one typed twice. The call runs in the
// background; one change runs at a time. After the change the held record (the holder's and this
// screen's copy) carries the new password, so a later profile change does not send the old one,
// and a login remembered for this account remembers the new password.
class Change_MMController : public ui::ViewController, public ui::TextFieldDelegate
{
public:
    Change_MMController();

    // Outlets, filled by the scene.
    ui::TextField *edit_old_pw = nullptr;
    ui::TextField *edit_new_pw = nullptr;
    ui::TextField *edit_new_pw2 = nullptr;

    // Copies the holder's record and becomes the delegate of the three fields.
    void viewDidLoad() override;

    // Refuses two different new passwords with a brief notice; otherwise sends the change and,
    // when accepted, shows "密码更改成功" and goes back to the root screen.
    void updateAction(ui::Responder *sender);
    // Pops the screen.
    void cancelAction(ui::Responder *sender);

    bool textFieldShouldReturn(ui::TextField *textField) override;

    // True while a change is being sent.
    bool isChanging() const { return m_changeGuard.running(); }
    // The record the change is sent for.
    const NetSysUserVeh::UserInfo &userInfo() const { return _userInfo; }

private:
    NetSysUserVeh::UserInfo _userInfo;
    ActionGuard m_changeGuard;
};
