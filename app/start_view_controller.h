#pragma once
// The start screen: asks the service for the newest client version before the login screen.

#include <QString>

#include "platform/controllers/view_controller.h"
#include "platform/overlays/alert_view.h"

// The main storyboard's first screen. Its check ends in one of: the failure alert (its only
// button ends the process), the update prompt (cancel ends the process, update opens the store
// page and leaves the screen idle), or the login screen 3.0 s after a version that is not newer.
class StartViewController : public ui::ViewController, public ui::AlertViewDelegate
{
public:
    StartViewController() = default;

    // Starts the version check in the background.
    void viewDidLoad() override;

    // Shows the update prompt "更新提示" with both versions and the buttons "取消" and "更新".
    void showUpdatePromptDialogNewVersion(const QString &buildVersion, const QString &newestVersion);

    // Both alerts: 0 ends the process with status 0, 1 opens the store page, others nothing.
    void alertViewClickedButtonAtIndex(ui::AlertView *alertView, int buttonIndex) override;

    // Performs the segue "StartViewToLoginView" with the screen as sender.
    void GotoLoginView(ui::Responder *sender);

private:
    void showFailureAlert();
};
