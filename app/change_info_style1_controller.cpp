/*
 * Edits one text field of a user record and hands the edited record to a callback. The opening
 * screen creates the controller and calls loadWithTitle, whose title selects the field that
 * updateAction later writes. The record is a private copy, so the caller sees the edit through the
 * callback alone.
 */
#include "app/change_info_style1_controller.h"

#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"

std::shared_ptr<ChangeInfoStyle1Controller> ChangeInfoStyle1Controller::create()
{
    // The cast also gives null when the scene builds a controller of another class.
    return std::dynamic_pointer_cast<ChangeInfoStyle1Controller>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(app::scenes::kChangeInfoStyle1));
}

void ChangeInfoStyle1Controller::loadWithTitle(const QString &title, const QString &item1Caption,
    const QString &item1OldValue, UpdateAction updateAction, const NetSysUserVeh::UserInfo &blockArg)
{
    loadView();
    setTitle(title);
    item1Title->setText(item1Caption);
    item1Value->setText(item1OldValue);
    // The editable field starts with the old value, so an update without typing sends that value
    // again.
    item2Value->setText(item1OldValue);
    _updateAction = std::move(updateAction);
    _userArgs = blockArg;
    // The title is compared exactly and doubles as the selector, so rewording it in the opening
    // screen means changing it here too.
    if (title == QStringLiteral("修改电子邮箱")) {
        _change_type = 1;
    } else if (title == QStringLiteral("修改联系地址")) {
        _change_type = 2;
    }
}

void ChangeInfoStyle1Controller::updateAction(ui::Responder *)
{
    if (_change_type == 1) {
        _userArgs.DZYX = item2Value->text().toStdString();
    } else if (_change_type == 2) {
        _userArgs.LXZSXXDZ = item2Value->text().toStdString();
    }
    // Calling an empty std::function would throw, so a screen opened without a callback does
    // nothing here.
    if (_updateAction)
        _updateAction(_userArgs);
}

void ChangeInfoStyle1Controller::noUpdateAction(ui::Responder *)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
