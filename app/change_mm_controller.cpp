/*
 * Sends a password change in the background and, once it is accepted, brings the copies of the
 * password up to date. The main thread reads the fields and starts the call; the worker touches
 * just the copied strings and the API object; the completion, back on the main thread, updates
 * this screen, the shared holder and the remembered login.
 */
#include "app/change_mm_controller.h"

#include <memory>
#include <string>

#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/personal_info_api.h"
#include "app/remembered_login.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/overlays/notice.h"
#include "service/net_sys_user_veh.h"

Change_MMController::Change_MMController() = default;

void Change_MMController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    _userInfo = NetSysUserVeh::instance()->userInfo();
    for (ui::TextField *field : {edit_old_pw, edit_new_pw, edit_new_pw2})
        field->setDelegate(this);
}

void Change_MMController::updateAction(ui::Responder *)
{
    // Tested before the activity indicator is shown: runGuardedAsyncThenMain would refuse a second
    // call too, but its completion, which hides the indicator, would then not run for that tap.
    if (m_changeGuard.running())
        return;
    if (edit_new_pw->text() != edit_new_pw2->text()) {
        ui::Notice::showMessage(view(), QStringLiteral("两次密码输入不一致"));
        return;
    }
    // The texts are copied here because the worker must not read views.
    const std::string oldPassword = edit_old_pw->text().toStdString();
    const std::string newPassword = edit_new_pw->text().toStdString();
    const NetSysUserVeh::UserInfo user = _userInfo;
    // The captured pointer keeps the screen, and with it the guard, alive until the completion has
    // run, even if the user leaves meanwhile.
    auto self = std::static_pointer_cast<Change_MMController>(shared_from_this());
    auto api = std::make_shared<PersonalInfo_API>();
    // The worker writes this flag and the completion reads it afterwards, so the two do not touch
    // it at the same time.
    auto accepted = std::make_shared<bool>(false);
    ui::Notice::showActivity(view());
    runGuardedAsyncThenMain(
        self, &Change_MMController::m_changeGuard,
        [api, user, oldPassword, newPassword, accepted] {
            *accepted = api->changePassword(user, oldPassword, newPassword);
        },
        [self, api, user, newPassword, accepted] {
            ui::Notice::hideActivity(self->view());
            // A refusal leaves the held records and the remembered password as they were.
            if (!*accepted) {
                ui::Notice::showMessage(self->view(), failureText(api->error));
                return;
            }
            // The held record carries the new password from now on, so a later
            // profile change (which sends the whole record) cannot undo this one.
            self->_userInfo.MM = newPassword;
            // The holder's record is read afresh and only its password replaced, so other fields
            // changed while the call ran are kept.
            NetSysUserVeh::UserInfo held = NetSysUserVeh::instance()->userInfo();
            held.MM = newPassword;
            NetSysUserVeh::instance()->setUserInfo(held);
            // The next start must not fill in the password that no longer works.
            app::updateRememberedPassword(user, newPassword);
            EXAPI::MessageBox(QStringLiteral("密码更改成功"));
            // Null when the screen has left its navigation stack during the call.
            if (auto navigation = self->navigationController())
                navigation->popToRootViewControllerAnimated(true);
        });
}

void Change_MMController::cancelAction(ui::Responder *)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

bool Change_MMController::textFieldShouldReturn(ui::TextField *textField)
{
    textField->resignFirstResponder();
    return true;
}
