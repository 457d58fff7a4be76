#pragma once
// Binding a further driving licence to the account.

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/action_guard.h"
#include "platform/controllers/view_controller.h"
#include "platform/overlays/alert_view.h"

namespace ui {
class TextField;
}

// The user types the identity document number (which must be the account's) and the licence's
// archive number. An archive number beginning with the deployment's archiveAuthorityPrefix asks
// for the issuing authority first ("请选择发证机关"). The binding runs on a thread of its own with
// the texts as they were when it started; success shows "添加成功" and goes back, a failure shows
// the binding's error text and keeps the texts. A second binding is not started while one runs.
class AddDirverLicenseController : public ui::ViewController, public ui::AlertViewDelegate
{
public:
    AddDirverLicenseController();

    // Outlets, filled by the scene.
    ui::TextField *SFZMHM = nullptr;
    ui::TextField *DABH = nullptr;

    // Takes the authority choices of the settings; no authority is chosen.
    void viewDidLoad() override;

    // The confirm button.
    void Done(ui::Responder *sender);
    // The authority choice: "取消" and one button per city of the choices.
    void showSelectFZJG();
    // A city button binds with its authority; "取消" binds nothing.
    void alertViewClickedButtonAtIndex(ui::AlertView *alertView, int buttonIndex) override;

    const QStringList &authorityCities() const { return _ary_fzjg_city; }
    // The authority of the last choice, none when the last binding started without one.
    const std::optional<std::string> &selectedAuthority() const { return _sel_fzjg; }
    // True while a binding runs.
    bool isBinding() const { return m_bindGuard.running(); }

private:
    // Starts the binding with the typed texts and the chosen authority, unless one runs.
    void startTask();
    // The binding, on its own thread: indicator, the call, then on the main queue the outcome.
    static void Task(const std::shared_ptr<AddDirverLicenseController> &screen, const std::string &sfzmhm,
        const std::string &dabh, const std::optional<std::string> &fzjg);

    QStringList _ary_fzjg_city;
    std::vector<std::string> _ary_fzjg;
    std::optional<std::string> _sel_fzjg;
    ActionGuard m_bindGuard;
};
