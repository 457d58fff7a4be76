#pragma once
// The licence selection: the user chooses one of the licences bound to the account and proves
// knowing it by its archive number; the screen then performs the segue the menu named and hands
// the next screen a copy of the chosen licence.

#include <QStringList>

#include <string>
#include <vector>

#include "app/kit/select_dialog_controller.h"
#include "platform/itemviews/table_view_controller.h"
#include "service/jz_info.h"

namespace ui {
class Button;
class TextField;
} // namespace ui

// A static table: the chosen licence (C_JSZH, with the button that opens the pick dialog), the
// archive number (DABH) and the button that goes on. The pick rows and the licences they stand
// for are taken once, when the screen loads, so a reload of the holder's list while the screen is
// open never makes a pick reach another licence. The choice and the typed text stay while the
// screen lives.
class DrvLicenseSelectController : public ui::TableViewController, public SelectDialogControllerDelegate
{
public:
    DrvLicenseSelectController();

    // The segue nextStep performs after a successful check; set before the screen shows.
    void setNextSegueID(const std::string &nextSegueID);

    // Takes the holder's bound licences and makes one pick row per licence: its XM immediately
    // followed by its C_SFZMHM.
    void viewDidLoad() override;

    // Opens the pick dialog "请选择驾驶证" with the rows, this screen as its delegate.
    void selectJSZHM(ui::Button *sender);
    // A chosen row chooses its licence (a copy) and shows its C_SFZMHM in C_JSZH.
    void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // With no licence chosen shows the message box "请选择驾驶证". Otherwise the typed archive
    // number must equal the licence's DABH exactly (letter case and blanks count; an empty number
    // never passes), else the message box "档案编号错误"; then performs the segue named by
    // setNextSegueID with this screen as sender.
    void nextStep(ui::Button *sender);

    // The appointment booking and the contact change each get a copy of the chosen licence.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    const std::string &nextSegueID() const { return _nextSegueID; }
    const QStringList &licenceTexts() const { return _nsAry_jz_infos; }
    const JZ_Info &selectedLicence() const { return _sel_jz_info; }

    // Outlets filled by the scene: the chosen licence's number (read-only) and the archive number.
    ui::TextField *C_JSZH = nullptr;
    ui::TextField *DABH = nullptr;

private:
    std::string _nextSegueID;
    QStringList _nsAry_jz_infos;
    // The holder's licences as they were when the screen loaded, in the order of the pick rows.
    std::vector<JZ_Info> _vc_jz_info;
    JZ_Info _sel_jz_info;
};
