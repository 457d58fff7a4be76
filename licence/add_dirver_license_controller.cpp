/*
 * Checks the typed texts, asks for an issuing authority when the archive number calls for one, and
 * binds the licence on a worker thread. The confirm button either starts the binding directly or
 * opens the alert, whose callback stores the choice and starts it. The worker makes only the
 * service call; views, the result and the release of m_bindGuard are handled on the main queue.
 */
#include "licence/add_dirver_license_controller.h"

#include <string>

#include "app/kit/exapi.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/text.h"
#include "platform/views/text_field.h"
#include "service/driver_license_api.h"
#include "service/net_sys_user_veh.h"
#include "service/settings.h"

namespace {

// Whether the archive number's first four characters are the prefix, letter case aside; a
// shorter number does not begin with it.
bool needsAuthorityChoice(const QString &archiveNumber, const std::string &prefix)
{
    // Converting to UTF-32 makes the four characters whole code points. With the prefix "ABCD",
    // "abcd12" matches while "abc" is too short.
    const std::u32string characters = archiveNumber.toStdU32String();
    if (prefix.empty() || characters.size() < 4)
        return false;
    return ui::text::equalsIgnoringCase(QString::fromStdU32String(characters.substr(0, 4)), ui::text::fromUtf8(prefix));
}

} // namespace

AddDirverLicenseController::AddDirverLicenseController() = default;

void AddDirverLicenseController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    _sel_fzjg.reset();
    _ary_fzjg_city.clear();
    _ary_fzjg.clear();
    // Both lists are filled in one pass so that the same index means the same authority in each;
    // the alert callback relies on this.
    for (const Settings::CodeName &choice : Settings::current().bindingAuthorityChoices()) {
        _ary_fzjg_city << ui::text::fromUtf8(choice.name);
        _ary_fzjg.push_back(choice.code);
    }
}

void AddDirverLicenseController::Done(ui::Responder *)
{
    if (m_bindGuard.running())
        return;
    if (ui::text::toUtf8(SFZMHM->text()) != NetSysUserVeh::instance()->userInfo().SFZMHM) {
        EXAPI::MessageBox(QStringLiteral("身份证明号码与注册时不一致!"));
        return;
    }
    if (needsAuthorityChoice(DABH->text(), Settings::current().archiveAuthorityPrefix())) {
        showSelectFZJG();
        return;
    }
    // Forgets a choice made in an earlier attempt, which would otherwise be sent with this number.
    _sel_fzjg.reset();
    startTask();
}

void AddDirverLicenseController::showSelectFZJG()
{
    auto *alert
        = new ui::AlertView(QStringLiteral("请选择发证机关"), QString(), this, QStringLiteral("取消"), _ary_fzjg_city);
    alert->show();
}

void AddDirverLicenseController::alertViewClickedButtonAtIndex(ui::AlertView *, int buttonIndex)
{
    // Button 0 is the cancel button and the cities start at 1, so button 2 picks _ary_fzjg[1].
    if (buttonIndex < 1 || buttonIndex > static_cast<int>(_ary_fzjg.size()))
        return;
    _sel_fzjg = _ary_fzjg[static_cast<std::size_t>(buttonIndex - 1)];
    startTask();
}

void AddDirverLicenseController::startTask()
{
    if (!m_bindGuard.begin())
        return;
    // The thread gets the texts as they are now; the user may edit them while it runs.
    auto self = std::static_pointer_cast<AddDirverLicenseController>(shared_from_this());
    const std::string sfzmhm = ui::text::toUtf8(SFZMHM->text());
    const std::string dabh = ui::text::toUtf8(DABH->text());
    const std::optional<std::string> fzjg = _sel_fzjg;
    // The captured self keeps the controller alive until the binding has finished, even if the
    // user leaves the screen.
    ui::dispatch::runInNewThread([self, sfzmhm, dabh, fzjg] { Task(self, sfzmhm, dabh, fzjg); });
}

void AddDirverLicenseController::Task(const std::shared_ptr<AddDirverLicenseController> &screen,
    const std::string &sfzmhm, const std::string &dabh, const std::optional<std::string> &fzjg)
{
    ui::dispatch::asyncMain([screen] { EXAPI::setUpActivity2(screen->view()); });
    auto api = std::make_shared<DriverLicense_API>();
    const bool bound = api->bindLicense(sfzmhm, dabh, fzjg);
    // The api object is captured too, because its error text is read here after the worker has
    // ended.
    ui::dispatch::asyncMain([screen, api, bound] {
        EXAPI::StopActivity2(screen->view());
        // Released before the outcome is examined, so a failed binding can be tried again.
        screen->m_bindGuard.end();
        if (!bound) {
            EXAPI::MessageBox(ui::text::fromUtf8(api->error));
            return;
        }
        EXAPI::MessageBox(QStringLiteral("添加成功"));
        if (auto navigation = screen->navigationController()) {
            navigation->popViewControllerAnimated(true);
            if (auto top = navigation->topViewController())
                top->reloadInputViews();
        }
    });
}
