#pragma once
// Test support for the screens of the licence and vehicle businesses: reading what a call sent,
// entering a business screen as its menu or selection does, and driving the contact-change form
// the licence and the vehicle contact changes share.

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "fakeservice/call_record.h"

class ContactChangeController;
class MainTabBarViewController;

namespace app::testing {
class AppHarness;
}

namespace ui {
struct IndexPath;
class TableAlert;
class TableView;
class ViewController;
} // namespace ui

namespace businesstest {

// The text of the member `key` of the call's decrypted document; "<absent>" when it has none.
std::string documentMember(const fake::CallRecord &call, const char *key);

// Pushes `screen` on the navigation controller of the main tab bar, as a menu or a selection
// screen pushes the next one, and lets it appear.
void pushOnTabs(MainTabBarViewController &tabs, const std::shared_ptr<ui::ViewController> &screen);
// Pushes a plain screen standing in for the selection screen, so that the business screen pushed
// next lies on [tabs, selection, screen] as on the road through the menu.
void pushSelectionStandIn(MainTabBarViewController &tabs);
// Waits until the tab bar is alone on its navigation stack again (back at the menus); false after
// the timeout.
bool backAtTheTabs(MainTabBarViewController &tabs);
// Takes every screen above the tab bar off its stack at once.
void popToTabs(MainTabBarViewController &tabs);

// Taps the cell at `indexPath` of `table` itself, like a user's finger on the row's content, so
// that a tap recogniser on the cell takes it; false when the table has no such row.
bool tapCell(ui::TableView *table, const ui::IndexPath &indexPath);

// What a user types into the four fields of a contact change.
struct ContactInput
{
    QString address;  // XXDZ
    QString postcode; // YZBM
    QString mobile;   // SJHM, the record's mobile number or empty
    QString email;    // DZYX
};

// Input that passes every check when `recordMobile` is the record's mobile number (empty: the
// number stays).
ContactInput validContactInput(const QString &recordMobile = QString());

// Sets the four fields.
void enterContact(ContactChangeController &screen, const ContactInput &input);
// Taps the city (row 0) or district (row 1) row like a user and picks the row showing `text` in
// the dialog that opens; false when no dialog opened or it has no such row.
bool chooseCity(ContactChangeController &screen, const QString &text);
bool chooseDistrict(ContactChangeController &screen, const QString &text);
// Taps the submit button like a user and waits for the screen's call to come back.
void submitContact(ContactChangeController &screen);
// Taps the city (row 0) or district (row 1) row and answers the pick dialog shown (null when
// none opened).
std::shared_ptr<ui::TableAlert> openPickDialog(ContactChangeController &screen, int row);
// Checks that the screen shows the city, district and account's mobile number, and four empty
// text fields whose delegate is the screen.
void expectFreshForm(
    ContactChangeController &screen, const QString &city, const QString &town, const QString &accountMobile);

// One input the checks refuse, or one that shows a check passing by failing a later one.
struct ContactRefusal
{
    const char *name;
    ContactInput input;
    QString notice;
};
// The refusals of the checks in their order, for a record whose mobile number is recordMobile.
std::vector<ContactRefusal> contactRefusals(const QString &recordMobile);
// Submits each of the refusals on the screen and checks its brief notice and that the input stays.
void expectContactRefusals(ContactChangeController &screen, const QString &recordMobile);

// One row of the telephone values a contact change sends: whether the record has a contact
// telephone of its own and whether the user typed the record's mobile number, and the contact
// telephone and mobile number sent then.
struct TelephoneCase
{
    const char *name;
    std::string recordTelephone;
    bool typed;
    std::string telephone;
    std::string mobile;
};
// The four rows, for a record with mobile number recordMobile (and, where it has one, the
// telephone recordTelephone) on the account with mobile number accountMobile.
std::vector<TelephoneCase> telephoneCases(
    const std::string &recordMobile, const std::string &accountMobile, const std::string &recordTelephone);

// Taps submit, checks that "变更成功" shows and answers it; the one call of jkid the submission
// sent (an empty record, and a failure, when it sent none or more).
fake::CallRecord submitAccepted(
    app::testing::AppHarness &app, ContactChangeController &screen, const std::string &jkid);

} // namespace businesstest
