#pragma once
// The steps of a person walking the licence and vehicle tabs: the tab's menu opened after the
// login, its real-name gate, answering the message boxes, typing, and passing the two selection
// screens the menus lead through.

#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appointment_support.h"
#include "business_screen_support.h"
#include "flow_query_screen_test.h"
#include "platform/controllers/navigation_controller.h"

class ContactChangeController;
class DrvLicenseSelectController;
class SelectVehicleInfoController;

namespace ui {
class CollectionViewController;
class TextField;
class ViewController;
} // namespace ui

namespace businesstest {

// The application logged in with the service's clock held, so that the time slots and the new
// applications' dates are known; its screenshots are named after shotPrefix.
class WalkSteps : public AppointmentScreenTest, protected FlowQuerySteps
{
protected:
    explicit WalkSteps(QString shotPrefix) : m_shotPrefix(std::move(shotPrefix)) { }

    void shot(const char *name);

    // The fee of an application as its payment shows it.
    struct Fee
    {
        QString details;
        QString amount;
        std::string jylx;  // the business type the order names
        std::string id;    // the application
        std::string flows; // the world's table of such applications
    };
    // Taps the card in `section` of the query screen: the payment shows `fee`, is ordered and paid
    // on the bank's page until the world has it paid, and the back button leads to the query
    // screen, which queries again.
    void payFromTheCard(FlowQueryController &screen, int section, const Fee &fee);

private:
    QString m_shotPrefix;
};

// The tab of the menu Menu (scene menuScene), opened after the login.
template <class Menu> class TabWalk : public WalkSteps
{
protected:
    TabWalk(std::string menuScene, QString shotPrefix)
        : WalkSteps(std::move(shotPrefix)), m_menuScene(std::move(menuScene))
    { }

    void SetUp() override
    {
        WalkSteps::SetUp();
        if (HasFatalFailure())
            return;
        navigation = tabs->navigationController();
        ASSERT_TRUE(navigation);
        menu = std::dynamic_pointer_cast<Menu>(openTab(*tabs, m_menuScene));
        ASSERT_TRUE(menu);
        ASSERT_EQ(app.applicationTop(), menu);
    }

    // Taps item `item` of the menu like a person; the screen it opened as a Screen, or null.
    template <class Screen> std::shared_ptr<Screen> open(int item)
    {
        return std::dynamic_pointer_cast<Screen>(tapMenuItem(*menu, *navigation, item));
    }

    std::shared_ptr<Menu> menu;
    std::shared_ptr<ui::NavigationController> navigation;

private:
    std::string m_menuScene;
};

// Walk logged in as demo02 (李四), who has not passed the real-name check.
template <class Walk> class AsUnverified : public Walk
{
protected:
    QString account() const override { return QStringLiteral("demo02"); }
    QString password() const override { return QStringLiteral("demo456"); }
};

// Taps every item of `menu` in turn, as an account that has not passed the real-name check: an
// item whose entry of `scenes` is null stays closed with the brief notice `notice`, every other
// opens its scene and is left with the back button.
void expectRealNameGate(ui::CollectionViewController &menu, ui::NavigationController &navigation,
    const std::vector<const char *> &scenes, const QString &notice);

// Waits until the screens' background work has come back and a message box shows, answers it with
// its first button and returns its message ("" when none came).
QString answerMessageBox();

// Focuses `field` like a tap into it, empties it and types `text`.
void typeInto(ui::TextField *field, const QString &text);

// On a contact change: chooses the city and district showing `city` and `district` and types the
// four fields of `input`; false when a pick dialog did not open or lacked its row.
bool fillContactChange(
    ContactChangeController &screen, const QString &city, const QString &district, const ContactInput &input);

// The licence selection: taps "选择驾驶证" and picks row `row` of the dialog it opens (false when no
// dialog or no such row).
bool chooseLicence(DrvLicenseSelectController &select, int row);
// Types the archive number and taps "下一步"; the screen a person sees then.
std::shared_ptr<ui::ViewController> nextWithArchiveNumber(DrvLicenseSelectController &select, const QString &archive);

// The vehicle selection: taps the vehicle row and picks row `row` of the dialog it opens (false
// when no dialog or no such row).
bool chooseVehicle(SelectVehicleInfoController &select, int row);
// Types the engine-number tail and the owner's identity number, taps "下一步" and lets the check
// come back; the screen a person sees then.
std::shared_ptr<ui::ViewController> nextWithOwnership(
    SelectVehicleInfoController &select, const QString &engineTail, const QString &owner);

} // namespace businesstest
