#pragma once
// The personal-information screen: the account record, and the ways to change it.

#include <memory>

#include "platform/itemviews/table_view_controller.h"
#include "service/user_info.h"

class NSUserInfo;
class RightDetailCell;

namespace ui {
class ScrollView;
}

// A static table of the record's rows. Each time it is about to be shown it re-reads the
// current-user holder, so changes made in the edit screens show when the user comes back.
// Profile changes (e-mail, address, district) are sent synchronously on the main thread; the
// holder's record changes only after the service accepted a change.
class PersonalInfoViewController : public ui::TableViewController
{
public:
    PersonalInfoViewController();

    // Outlets, filled by the scene.
    RightDetailCell *namecell = nullptr;
    RightDetailCell *ID = nullptr;
    RightDetailCell *phoneNumber = nullptr;
    RightDetailCell *e_mail = nullptr;
    RightDetailCell *city = nullptr;
    RightDetailCell *address = nullptr;
    RightDetailCell *password = nullptr;
    RightDetailCell *realname = nullptr;
    ui::ScrollView *scrolleView = nullptr;

    // Copies the holder's record and shows it.
    void viewWillAppear(bool animated) override;
    // Shows the record in the rows; the city row is the city and district of its division code.
    void bindUserInfo(const std::shared_ptr<NSUserInfo> &userInfo);

    // (1,1) e-mail, (1,2) district, (1,3) contact address, (2,0) password, (2,1) real-name
    // verification; other rows do nothing.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // Open the edit screens: e-mail, contact address, the city-then-district pick lists, the
    // password screen, and (unless already submitted or reviewed) the real-name verification.
    void change_DZYX();
    void change_LXDZ();
    void change_XZQH();
    void change_MM();
    void check_realName();
    // Ends the application at once with status 0.
    void btnExitSystem(ui::Responder *sender);

    // The text of the real-name row for a real-name state.
    static QString realNameText(const std::string &SMBJ);

private:
    // Opens the one-field edit screen for the e-mail or the contact address.
    void openFieldEdit(const QString &title, const QString &caption, const std::string &oldValue);

    NetSysUserVeh::UserInfo _usr_info;
    std::shared_ptr<NSUserInfo> _userInfo;
};
