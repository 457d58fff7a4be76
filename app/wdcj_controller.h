#pragma once
// The account hub: the counts of the bound licences and vehicles, and the way to the account.

#include <QString>

#include "platform/itemviews/table_view_controller.h"

class RightDetailCell;

// A static table whose rows lead (through the storyboard) to the user's licences, vehicles and
// personal information. The counts are loaded once, when the view loads.
class WDCJ_Controller : public ui::TableViewController
{
public:
    WDCJ_Controller();

    // Outlets, filled by the scene: the rows of the bound licences and of the bound vehicles.
    RightDetailCell *JZXX_Cell = nullptr;
    RightDetailCell *CLXX_Cell = nullptr;

    // Reloads the bound licences, and the bound vehicles when none are cached, synchronously on
    // the main thread, and shows their counts. A failed reload keeps its list: the row then shows
    // the count of the list kept, or nothing when none was ever loaded (never "not bound"), and a
    // brief notice tells the failure when the hub appears.
    void viewDidLoad() override;
    // Shows the failure of the reload, once, when the hub first appears after it.
    void viewDidAppear(bool animated) override;
    // The rows lead on through the storyboard; the row's highlight goes again.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

private:
    QString m_reloadFailure;
};
