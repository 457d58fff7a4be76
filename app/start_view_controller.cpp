/*
 * Decides at start-up whether the user may go on to the login screen. viewDidLoad asks the service
 * for the newest version on a background thread and handles the answer on the main thread. A
 * failed check or a newer version ends in an alert, whose buttons come back through
 * alertViewClickedButtonAtIndex; otherwise the login segue runs after a delay.
 */
#include "app/start_view_controller.h"

#include <memory>
#include <string>

#include "app/kit/exapi.h"
#include "app/scenes/app_scenes.h"
#include "app/user_login_api.h"
#include "platform/runtime/application.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/text.h"
#include "service/settings.h"

namespace {
constexpr double kDelayBeforeLogin = 3.0;
} // namespace

void StartViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    const std::string buildVersion = ui::text::toUtf8(EXAPI::getAppVersion());
    // Without valid settings there is no service to ask: the check fails at once.
    if (!Settings::installed() || Settings::current().serviceEndpoint().empty()) {
        auto self = std::static_pointer_cast<StartViewController>(shared_from_this());
        // Posting the alert lets viewDidLoad return first, so it is not shown while the view is
        // still loading.
        ui::dispatch::asyncMain([self] { self->showFailureAlert(); });
        return;
    }
    auto api = std::make_shared<UserLoginAPI>(Settings::current().serviceEndpoint());
    // The background step writes this string and the main-thread step reads it afterwards. Both
    // closures share ownership, so it outlives this method.
    auto newestVersion = std::make_shared<std::string>();
    auto self = std::static_pointer_cast<StartViewController>(shared_from_this());
    runAsyncThenMain([api, newestVersion] { *newestVersion = api->getVersion(); },
        [self, api, newestVersion, buildVersion] {
            // Success is tested first, because the string says nothing about the version when the
            // request failed. With build "1.0", an answer of "1.0" compares as 0 and leads to
            // login, while "1.1" compares greater and brings the prompt.
            if (!api->_success) {
                self->showFailureAlert();
            } else if (newestVersion->compare(buildVersion) <= 0) {
                // Byte-wise: std::string compares its chars as unsigned.
                ui::dispatch::after(kDelayBeforeLogin, self, [self] { self->GotoLoginView(self.get()); });
            } else {
                self->showUpdatePromptDialogNewVersion(
                    ui::text::fromUtf8(buildVersion), ui::text::fromUtf8(*newestVersion));
            }
        });
}

void StartViewController::showFailureAlert()
{
    auto *alert = new ui::AlertView(QStringLiteral("提示"),
        QStringLiteral("网络错误或服务器未知错误,请检查并尝试重启软件"), this, QStringLiteral("关闭程序"), {});
    alert->show();
}

void StartViewController::showUpdatePromptDialogNewVersion(const QString &buildVersion, const QString &newestVersion)
{
    const QString message = ui::text::format("请更新,当前版本v%@最新版本v%@!", buildVersion, newestVersion);
    // The cancel button has index 0 and the update button index 1, which the click handler relies
    // on.
    auto *alert = new ui::AlertView(
        QStringLiteral("更新提示"), message, this, QStringLiteral("取消"), {QStringLiteral("更新")});
    alert->show();
}

void StartViewController::alertViewClickedButtonAtIndex(ui::AlertView *, int buttonIndex)
{
    if (buttonIndex == 0) {
        ui::Application::terminate(0);
    } else if (buttonIndex == 1) {
        // Only the update prompt has a button 1, and it appears only after viewDidLoad has found
        // settings installed, so current() has settings to return here.
        ui::Application::openURL(ui::text::fromUtf8(Settings::current().storeUrl()));
    }
}

void StartViewController::GotoLoginView(ui::Responder *sender)
{
    (void)sender;
    performSegueWithIdentifier(app::scenes::kStartToLogin, this);
}
