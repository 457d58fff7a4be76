/*
 * Shows the account record in a table and leads from its rows to the ways of changing it.
 * viewWillAppear copies the holder's record into _usr_info, and the e-mail, address and division
 * edits start from that copy. Those edits end in sendProfileChange, which sends a complete record
 * and stores it in the holder only on success. The rows therefore show a change only when
 * viewWillAppear runs again. The password and real-name rows just push screens from the
 * storyboard.
 */
#include "app/personal_info_view_controller.h"

#include <string>

#include "app/account_pick_lists.h"
#include "app/change_info_style1_controller.h"
#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/select_list_view_controller.h"
#include "app/ns_user_info.h"
#include "app/personal_info_api.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/runtime/application.h"
#include "service/code_table_db.h"
#include "service/net_sys_user_veh.h"

namespace {

// Sends an edited record (main thread, synchronously). On success the holder takes it.
bool sendProfileChange(const NetSysUserVeh::UserInfo &edited)
{
    PersonalInfo_API api;
    if (!api.updateUserInfo(edited)) {
        // The error belongs to the object that made the call, so it has to be read while api is
        // still in scope.
        EXAPI::MessageBox(failureText(api.error));
        return false;
    }
    EXAPI::MessageBox(QStringLiteral("操作成功"));
    // Storing comes after the accepted reply, so a refused edit leaves the holder as it was. A
    // screen's own _usr_info is not touched here and keeps the old values until it is read again.
    NetSysUserVeh::instance()->setUserInfo(edited);
    return true;
}

void pushOn(
    const std::shared_ptr<ui::NavigationController> &navigation, const std::shared_ptr<ui::ViewController> &screen)
{
    // Without a navigation controller or a screen, nothing is pushed and the tap has no visible
    // effect.
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}

} // namespace

PersonalInfoViewController::PersonalInfoViewController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void PersonalInfoViewController::viewWillAppear(bool animated)
{
    ui::TableViewController::viewWillAppear(animated);
    // Both members come from the same read: _usr_info keeps the std::string record that edits are
    // built on, and _userInfo holds the platform strings for the rows.
    _usr_info = NetSysUserVeh::instance()->userInfo();
    _userInfo = NSUserInfo::userWithUserInfo(_usr_info);
    bindUserInfo(_userInfo);
}

QString PersonalInfoViewController::realNameText(const std::string &SMBJ)
{
    if (SMBJ == "-1")
        return QStringLiteral("未提交实名认证");
    if (SMBJ == "0")
        return QStringLiteral("已提交未审核");
    if (SMBJ == "1")
        return QStringLiteral("已审核");
    if (SMBJ == "2")
        return QStringLiteral("审核未通过");
    // A state outside the four known ones is shown as it came, so an empty state gives an empty
    // text.
    return QString::fromStdString(SMBJ);
}

void PersonalInfoViewController::bindUserInfo(const std::shared_ptr<NSUserInfo> &userInfo)
{
    if (!userInfo)
        return;
    CodeTableDB *codes = CodeTableDB::instance();
    const std::string division = userInfo->LXZSXZQH().toStdString();
    namecell->bind(userInfo->XM());
    ID->bind(userInfo->SFZMHM());
    phoneNumber->bind(userInfo->SJHM());
    e_mail->bind(userInfo->DZYX());
    // The two names are joined without a separator. Both are looked up from the same division
    // code, so the row follows LXZSXZQH alone and not FZJG.
    city->bind(QString::fromStdString(codes->cityNameOfDivision(division) + codes->districtName(division)));
    address->bind(userInfo->LXZSXXDZ());
    // This row shows a fixed caption; the password itself is never put on the screen.
    password->bind(QStringLiteral("修改密码"));
    realname->bind(realNameText(userInfo->SMBJ().toStdString()));
}

void PersonalInfoViewController::tableViewDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath == ui::IndexPath {1, 1}) {
        change_DZYX();
    } else if (indexPath == ui::IndexPath {1, 2}) {
        change_XZQH();
    } else if (indexPath == ui::IndexPath {1, 3}) {
        change_LXDZ();
    } else if (indexPath == ui::IndexPath {2, 0}) {
        change_MM();
    } else if (indexPath == ui::IndexPath {2, 1}) {
        check_realName();
    }
}

void PersonalInfoViewController::openFieldEdit(
    const QString &title, const QString &caption, const std::string &oldValue)
{
    auto edit = ChangeInfoStyle1Controller::create();
    if (!edit)
        return;
    // The callback captures nothing and gets the edited record as its argument, so it does not
    // depend on this screen still being alive. No field is named in the call: the e-mail and
    // address edits differ here only in title, caption and old value.
    edit->loadWithTitle(
        title, caption, QString::fromStdString(oldValue),
        [](NetSysUserVeh::UserInfo edited) { sendProfileChange(edited); }, _usr_info);
    pushOn(navigationController(), edit);
}

void PersonalInfoViewController::change_DZYX()
{
    openFieldEdit(QStringLiteral("修改电子邮箱"), QStringLiteral("原eMail:"), _usr_info.DZYX);
}

void PersonalInfoViewController::change_LXDZ()
{
    openFieldEdit(QStringLiteral("修改联系地址"), QStringLiteral("原地址:"), _usr_info.LXZSXXDZ);
}

void PersonalInfoViewController::change_XZQH()
{
    auto cityList = SelectListViewController::create();
    auto districtList = SelectListViewController::create();
    if (!cityList || !districtList)
        return;
    // Shared by the two callbacks below: chooseCity writes the city name and chooseDistrict reads
    // it later, after this method has returned.
    auto chosenCity = std::make_shared<std::string>();
    // shared_from_this needs this screen to be owned by a shared_ptr already. The callbacks hold
    // the screen and their own lists weakly, because a list that owned a callback owning the same
    // list would never be freed.
    std::weak_ptr<PersonalInfoViewController> weakSelf
        = std::static_pointer_cast<PersonalInfoViewController>(shared_from_this());
    std::weak_ptr<SelectListViewController> weakCities = cityList;
    std::weak_ptr<SelectListViewController> weakDistricts = districtList;

    // The district list: the chosen district, with the kept city, becomes the record's division
    // and issuing authority. The list then closes itself.
    auto chooseDistrict = [weakSelf, weakDistricts, chosenCity](const ui::IndexPath &indexPath) {
        auto self = weakSelf.lock();
        auto districts = weakDistricts.lock();
        if (!self || !districts || indexPath.row < 0 || indexPath.row >= districts->listData.size())
            return true;
        CodeTableDB *codes = CodeTableDB::instance();
        const std::string division
            = codes->districtCode(*chosenCity, districts->listData.at(indexPath.row).toStdString());
        // The edit is made on a copy, so a refused change leaves _usr_info intact for the next
        // attempt.
        NetSysUserVeh::UserInfo edited = self->_usr_info;
        // Authority and division are set together because the authority code is derived from the
        // division; changing only one would send a record whose two codes disagree.
        edited.FZJG = codes->authorityCode(division);
        edited.LXZSXZQH = division;
        // Success leaves both pick lists at once by going back to the root screen. After a failure
        // this callback pops nothing itself.
        if (sendProfileChange(edited)) {
            if (auto navigation = self->navigationController())
                navigation->popToRootViewControllerAnimated(true);
        }
        return true;
    };

    // The city list: keeps the chosen city and shows only its districts; it stays below them.
    auto chooseCity = [weakCities, districtList, chosenCity, chooseDistrict](const ui::IndexPath &indexPath) {
        // Unlike the city list, districtList is captured strongly: until it is pushed, this
        // callback is what keeps it alive once change_XZQH has returned.
        auto cities = weakCities.lock();
        if (!cities || indexPath.row < 0 || indexPath.row >= cities->listData.size())
            return false;
        *chosenCity = cities->listData.at(indexPath.row).toStdString();
        districtList->loadWithTitle(QStringLiteral("选择行政区划"), app::districtNameList(*chosenCity), chooseDistrict);
        // The same district list serves every city choice. If the user picks one city, goes back
        // and picks another, the view already exists with the first city's rows and must be
        // reloaded to show the new ones.
        if (districtList->isViewLoaded())
            districtList->tableView()->reloadData();
        pushOn(cities->navigationController(), districtList);
        return false;
    };

    cityList->loadWithTitle(QStringLiteral("选择城市"), app::cityNameList(), chooseCity);
    pushOn(navigationController(), cityList);
}

void PersonalInfoViewController::change_MM()
{
    pushOn(navigationController(),
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(app::scenes::kChangePassword));
}

void PersonalInfoViewController::check_realName()
{
    // States "0" (submitted) and "1" (approved) make the tap do nothing. "-1", "2" and any other
    // value open the screen, so a refused verification can be submitted again.
    if (_usr_info.SMBJ == "0" || _usr_info.SMBJ == "1")
        return;
    pushOn(navigationController(),
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(app::scenes::kCheckRealName));
}

void PersonalInfoViewController::btnExitSystem(ui::Responder *)
{
    ui::Application::terminate(0);
}
