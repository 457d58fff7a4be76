#pragma once
// The contact change of a licence holder or of a vehicle's owner: the city and district of the
// contact address picked from the code tables, the detailed address, postcode and e-mail address,
// and the record's mobile number, typed to hand the record the account's mobile number.

#include <QStringList>

#include <functional>
#include <string>

#include "app/kit/action_guard.h"
#include "app/kit/select_dialog_controller.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"

namespace ui {
class Button;
class GestureRecognizer;
class Label;
} // namespace ui

// A static table screen; the scene (buildContactChangeForm) makes the rows, ties a tap on the city
// and district rows to select_XZQH_city and select_XZQH_town and the submit button to submit, and
// makes the screen the delegate of its text fields. The text fields start empty. A subclass names
// the record the data belong to and sends the change; a second submit while the change is being
// sent is ignored.
class ContactChangeController : public ui::TableViewController,
                                public SelectDialogControllerDelegate,
                                public ui::TextFieldDelegate
{
public:
    // Tags of the tables of the city and the district pick dialogs.
    static constexpr int kCityDialogTag = 1;
    static constexpr int kTownDialogTag = 2;

    ContactChangeController();

    // Outlets, filled by the scene: the city and district of the contact address and the
    // account's mobile number (labels); the detailed address, postcode, the record's mobile
    // number typed to confirm a change of number, and the e-mail address (text fields).
    ui::Label *XZQH_City = nullptr;
    ui::Label *XZQH_Town = nullptr;
    ui::Label *Cur_JZ_SJHM = nullptr;
    ui::TextField *XXDZ = nullptr;
    ui::TextField *YZBM = nullptr;
    ui::TextField *SJHM = nullptr;
    ui::TextField *DZYX = nullptr;

    // Empties the two pick lists.
    void viewDidLoad() override;

    // Shows the city and district of the record's division code (names from the code tables, ""
    // when not found) and the account's mobile number.
    void updateDisplay();

    // Opens the pick dialog "请选择城市" with every city of the code tables (table tag 1).
    void select_XZQH_city(ui::GestureRecognizer *sender);
    // Opens the pick dialog of the districts of the city shown, titled with the district shown
    // (table tag 2).
    void select_XZQH_town(ui::GestureRecognizer *sender);
    // A city chosen (tag 1) is shown and empties the district; a district (tag 2) is shown. The
    // text is read from the chosen row of the dialog's table; other tags do nothing.
    void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // Checks the input in order (detailed address of at least 10 characters, a postcode, the
    // typed mobile number empty or the record's, a valid e-mail address); the first that fails
    // is a brief notice and nothing is sent. Otherwise sends the change in the background:
    // success shows "变更成功" and goes back to the screen below the one that led here (the
    // business menu; the root on a shorter stack), a failure shows the error and keeps the input.
    void submit(ui::Button *sender);

    // Ends editing of the field.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    // The rows of the city and district dialogs opened last.
    const QStringList &cityList() const { return _city_list; }
    const QStringList &townList() const { return _town_list; }

protected:
    // The values of a submission that passed the checks, taken on the main thread.
    struct ContactChange
    {
        std::string city;        // the city shown
        std::string town;        // the district shown ("" after a change of city)
        std::string address;     // "澜垣省" + city + district + detailed address
        std::string postcode;    // YZBM as typed
        std::string typedMobile; // SJHM as typed: "" keeps the record's mobile number
        std::string email;       // DZYX as typed
        std::string mobile;      // the mobile number the record takes
        std::string telephone;   // the contact telephone sent
    };

    // What a change call reports.
    struct Outcome
    {
        bool success = false;
        std::string error;
    };

    // The record's division code of the contact address, mobile number and contact telephone
    // ("" while there is no record).
    virtual std::string recordDivision() const = 0;
    virtual std::string recordMobile() const = 0;
    virtual std::string recordTelephone() const = 0;
    // The call that sends `change`, made on the main thread with copies of what it needs; the
    // result runs in the background.
    virtual std::function<Outcome()> changeCall(const ContactChange &change) = 0;

private:
    // The first refusal of the input, or "" when every check passes.
    QString inputRefusal() const;
    void changeFinished(const Outcome &outcome);

    QStringList _city_list;
    QStringList _town_list;
    ActionGuard m_submitGuard;
};

namespace app::scenes {

// The rows of a contact-change screen: city, district, detailed address, postcode and e-mail of
// the contact address; the record's mobile number (with `mobilePlaceholder`) and the account's;
// the submit button.
void buildContactChangeForm(ContactChangeController &c, const QString &mobilePlaceholder);

} // namespace app::scenes
