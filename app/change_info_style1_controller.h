#pragma once
// The one-field edit screen of the account: the e-mail address or the contact address.

#include <QString>

#include <functional>
#include <memory>

#include "platform/controllers/view_controller.h"
#include "service/user_info.h"

namespace ui {
class Label;
class TextField;
} // namespace ui

// Shows the old value and takes the new one; the update callback given by the opening screen
// sends the edited record. The screen stays open after an update; its cancel button pops it.
class ChangeInfoStyle1Controller : public ui::ViewController
{
public:
    // Runs with a copy of the edited record.
    using UpdateAction = std::function<void(NetSysUserVeh::UserInfo)>;

    // A new edit screen from "Storyboard2", scene "sbid_changeInfoStyle1" (null when the scene is
    // not registered).
    static std::shared_ptr<ChangeInfoStyle1Controller> create();

    // Outlets, filled by the scene.
    ui::Label *item1Title = nullptr;
    ui::Label *item1Value = nullptr;
    ui::Label *item2Title = nullptr;
    ui::TextField *item2Value = nullptr;

    // Loads the view first (so the outlets exist), then sets the title, the caption, the old
    // value in both value views, and keeps the callback and a copy of the record. The title
    // "修改电子邮箱" makes this the e-mail edit, "修改联系地址" the address edit; any other title
    // keeps the kind of edit as it was.
    void loadWithTitle(const QString &title, const QString &item1Caption, const QString &item1OldValue,
        UpdateAction updateAction, const NetSysUserVeh::UserInfo &blockArg);

    // Puts the typed text into the record's field of this edit (unchecked) and runs the callback
    // with a copy of the record.
    void updateAction(ui::Responder *sender);
    // Pops the screen.
    void noUpdateAction(ui::Responder *sender);

    // 1 e-mail, 2 contact address, 0 none.
    int changeType() const { return _change_type; }

private:
    int _change_type = 0;
    UpdateAction _updateAction;
    NetSysUserVeh::UserInfo _userArgs;
};
