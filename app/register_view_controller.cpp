/*
 * Collects the fields of a new account, asks for the SMS code and sends the registration. City and
 * district come from pick lists: prepareForSegue notes in m_listStatus which list was opened, and
 * RecvSelectedWithText uses that note to choose the label to fill. btnSubmit sends only after
 * firstInputError finds nothing, and turns the chosen names into codes first. The keyboard
 * handlers shift the view for the field that last began editing.
 */
#include "app/register_view_controller.h"

#include <string>

#include "app/account_pick_lists.h"
#include "app/keyboard_avoidance.h"
#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/segue.h"
#include "platform/itemviews/table_view.h"
#include "platform/runtime/notification_center.h"
#include "platform/views/label.h"
#include "service/call_constants.h"
#include "service/code_table_db.h"
#include "service/settings.h"

namespace {

// Both requests answer with a text, and only this exact spelling, case included, counts as
// success.
const char *const kAccepted = "Success";

bool sameSegue(const std::string &identifier, const char *name)
{
    return QString::fromStdString(identifier).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

std::string utf8(const ui::TextField *field)
{
    return field->text().toStdString();
}

} // namespace

RegisterViewController::RegisterViewController()
    : ui::TableViewController(ui::TableViewStyle::Grouped), m_registerAPI(Settings::current().serviceEndpoint())
{ }

RegisterViewController::~RegisterViewController()
{
    // The observers registered in viewDidLoad capture this, so they must be gone before the object
    // is; a later keyboard notification would otherwise call into a destroyed screen.
    ui::NotificationCenter::defaultCenter().removeObserver(this);
}

void RegisterViewController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    ui::NotificationCenter &center = ui::NotificationCenter::defaultCenter();
    center.addObserver(
        this, ui::kKeyboardWillShowNotification, [this](const ui::KeyboardInfo &info) { keyboardWillShow(info); });
    center.addObserver(
        this, ui::kKeyboardWillHideNotification, [this](const ui::KeyboardInfo &info) { keyboardWillHide(info); });
}

void RegisterViewController::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    const bool cities = sameSegue(segue.identifier(), app::scenes::kRegisterToCityList);
    const bool districts = sameSegue(segue.identifier(), app::scenes::kRegisterToTownList);
    // Other segues, such as the one back to the login screen, need no preparation and leave
    // m_listStatus unchanged.
    if (!cities && !districts)
        return;
    auto list = segue.destinationAs<SelectListViewController>();
    if (!list)
        return;
    // The pick list holds its delegate strongly: hand it this screen's own shared reference.
    list->setListDelegte(std::shared_ptr<SelectListDelegate>(shared_from_this(), this));
    // No selection callback is passed in either case; the choice comes back through the delegate
    // set above. The status has to match the list just loaded, or the text would land in the wrong
    // label.
    if (cities) {
        list->loadWithTitle(QStringLiteral("选择城市"), app::cityNameList(), {});
        m_listStatus = 1;
    } else {
        list->loadWithTitle(QStringLiteral("选择区县"), app::districtNameList(SXCS->text().toStdString()), {});
        m_listStatus = 2;
    }
}

void RegisterViewController::RecvSelectedWithText(const QString &text)
{
    // With status 0 no list has been opened and the text is dropped. The status is not reset after
    // a choice, so it keeps naming the last list opened.
    ui::Label *label = m_listStatus == 2 ? SXQX : m_listStatus == 1 ? SXCS : nullptr;
    if (label == nullptr)
        return;
    label->setText(text);
    label->setTextColor(Qt::black);
    // An empty text brings the prompt back. The outlet may be unset, in which case only the label
    // changes.
    if (label == SXQX && districtPrompt != nullptr)
        districtPrompt->setHidden(!text.isEmpty());
}

void RegisterViewController::tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
}

void RegisterViewController::showResult(const std::string &result)
{
    // A call that did not reach the service, and a refusal without a reason, show the network
    // error text.
    EXAPI::MessageBox(failureText(result == service::kTransportFailure ? std::string() : result));
}

void RegisterViewController::btnGetSMSCode(ui::Responder *)
{
    // Success is silent here; only other results open a message.
    const std::string result = m_registerAPI.getSMSCode(utf8(SJHM));
    if (result != kAccepted)
        showResult(result);
}

// The order of the checks decides which message the user sees. With "abc" and "abd" as the two
// passwords, the length check answers first and the mismatch is not mentioned. The length checks
// are lower bounds counted in UTF-16 units: a password of 5 is refused and one of 6 passes.
QString RegisterViewController::firstInputError() const
{
    if (!EXAPI::Check_YHDH(YHDH->text()))
        return QStringLiteral("只含有汉字、数字、字母、下划线不能以下划线开头和结尾,长度在3到15位之间");
    if (MM->text().length() < 6)
        return QStringLiteral("密码太短");
    if (MM->text() != MM2->text())
        return QStringLiteral("两次密码输入不一样");
    if (!EXAPI::Check_eMail(DZYX->text()))
        return QStringLiteral("错误的邮箱格式");
    if (SFZMHM->text().length() < 18)
        return QStringLiteral("身份证号码错误");
    if (LXZSXXDZ->text().length() < 10)
        return QStringLiteral("联系地址错误");
    if (SXQX->text().length() < 2)
        return QStringLiteral("所选区县为空");
    if (SJHM->text().length() < 11)
        return QStringLiteral("手机号码错误");
    if (XM->text().length() < 2)
        return QStringLiteral("你输入姓名有误");
    if (DXYZM->text().length() < 6)
        return QStringLiteral("短信验证码输入不完整");
    // A null string is also empty, which btnSubmit takes as permission to send.
    return QString();
}

void RegisterViewController::btnSubmit(ui::Responder *)
{
    const QString refusal = firstInputError();
    if (!refusal.isEmpty()) {
        EXAPI::MessageBox(refusal);
        return;
    }
    CodeTableDB *codes = CodeTableDB::instance();
    // The labels hold names, while the registration takes codes. The division must be looked up
    // first because the authority code is derived from it.
    const std::string division = codes->districtCode(SXCS->text().toStdString(), SXQX->text().toStdString());
    const std::string authority = codes->authorityCode(division);
    // The first ten arguments are all std::string values, so swapping two of them would still
    // compile; keep their order in step with registerUser.
    const std::string result = m_registerAPI.registerUser(utf8(DZYX), authority, utf8(LXZSXXDZ), division, utf8(MM),
        utf8(SFZMHM), utf8(SJHM), utf8(XM), utf8(YHDH), utf8(DXYZM), "1", "1", "1");
    if (result != kAccepted) {
        showResult(result);
        // Returning here keeps the screen and the typed input, so the user can correct it and
        // submit again.
        return;
    }
    EXAPI::MessageBox(QStringLiteral("注册成功"));
    backLogin(this);
}

void RegisterViewController::backLogin(ui::Responder *)
{
    performSegueWithIdentifier(app::scenes::kRegisterToLogin, this);
}

void RegisterViewController::keyboardWillShow(const ui::KeyboardInfo &info)
{
    app::moveViewAboveKeyboard(view(), m_current_focus, info);
}

void RegisterViewController::keyboardWillHide(const ui::KeyboardInfo &)
{
    app::restoreViewOrigin(view());
}

void RegisterViewController::textFieldDidBeginEditing(ui::TextField *textField)
{
    // Recorded for keyboardWillShow, which needs to know which field to keep visible. It is not
    // cleared when editing ends, so it goes on pointing to the last field used.
    m_current_focus = textField;
}

bool RegisterViewController::textFieldShouldReturn(ui::TextField *textField)
{
    // Giving up the focus is what closes the keyboard when Return is pressed.
    textField->resignFirstResponder();
    return true;
}

void RegisterViewController::textFieldDidEndEditing(ui::TextField *) { }
