#pragma once
// The steps of a person walking the licence and vehicle tabs: the real-name gate of a menu,
// answering the message boxes, typing, and passing the two selection screens the menus lead
// through.

#include <QString>

#include <memory>
#include <vector>

class DrvLicenseSelectController;
class SelectVehicleInfoController;

namespace ui {
class CollectionViewController;
class NavigationController;
class TextField;
class ViewController;
} // namespace ui

namespace businesstest {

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
