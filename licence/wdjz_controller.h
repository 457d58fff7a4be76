#pragma once
// My licences: the licences bound to the account, the way to each one's record and to binding a
// further one, and unbinding by a long press.

#include <vector>

#include "platform/itemviews/table_view_controller.h"
#include "platform/views/gesture_recognizer.h"
#include "service/driver_license_api.h"
#include "service/jz_info.h"

// One row per licence of the current-user holder's list, which the screen shows in place and
// reloads (synchronously, on the main thread) when it loads, each time it comes on screen and
// after an unbinding. A failed reload leaves the holder's list as it was. A tap opens the
// licence's record; a press of 1.0 second on a row offers "删除", which unbinds that licence.
class WDJZ_Controller : public ui::TableViewController, public ui::GestureRecognizerDelegate
{
public:
    WDJZ_Controller();

    // Reloads the list under the activity indicator, then attaches the long press.
    void viewDidLoad() override;
    // Reloads the list and the table.
    void viewWillAppear(bool animated) override;
    // The record screen gets the tapped licence's identity document number and authority.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // Keeps the tapped licence and opens its record.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // The long press: once it has begun on a row of a licence still in the list, keeps that
    // licence, makes the row first responder and shows the menu "删除". Elsewhere nothing.
    void longPress(ui::GestureRecognizer *recognizer);
    // The menu item: unbinds the licence kept by the last press or tap; "解除绑定成功" and the list
    // reloaded, or "解除绑定失败" and the list as it was.
    void item_DeleteAction(ui::Responder *sender);
    bool canBecomeFirstResponder() const override { return true; }

    // The licence acted on last.
    const JZ_Info &currentLicence() const { return m_cur_jz_info; }

private:
    void reloadLicences();

    // The holder's list, read in place.
    std::vector<JZ_Info> &m_jz_infos;
    JZ_Info m_cur_jz_info;
    DriverLicense_API api;
};
