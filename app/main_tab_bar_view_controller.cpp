/*
 * Refreshes the user's licences and vehicles as the tab bar loads, then sets up the bars, and
 * afterwards copies the title of a selected tab to the top bar. Both reloads run through the
 * shared NetSysUserVeh instance and leave their outcomes there, so the outcomes are read only
 * after both calls.
 */
#include "app/main_tab_bar_view_controller.h"

#include <QColor>

#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "platform/controllers/navigation_bar.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/navigation_item.h"
#include "platform/controllers/tab_bar.h"
#include "platform/controllers/tab_bar_item.h"
#include "platform/overlays/notice.h"
#include "service/net_sys_user_veh.h"

namespace {
constexpr float kFlatStyleVersion = 7.0f;
const QColor kTabTint = QColor::fromRgbF(91.0f / 255.0f, 112.0f / 255.0f, 185.0f / 255.0f, 1.0f);
} // namespace

// The pointer refers to the controller's own navigation item and owns nothing.
MainTabBarViewController::MainTabBarViewController() : topbar(&navigationItem()) { }

void MainTabBarViewController::viewDidLoad()
{
    ui::TabBarController::viewDidLoad();
    NetSysUserVeh *holder = NetSysUserVeh::instance();
    holder->refreshDriverLicences();
    holder->refreshVehicles();
    // A failed reload keeps the lists as they were; the notice tells why they may be out of date.
    for (const NetSysUserVeh::ReloadOutcome *reload : {&holder->driverLicencesReload(), &holder->vehiclesReload()}) {
        // Stops at the first failure, so when both reloads fail only the licences' reason is
        // shown.
        if (!reload->success) {
            ui::Notice::showMessage(view(), failureText(reload->error));
            break;
        }
    }
    if (auto navigation = navigationController())
        navigation->navigationBar()->setTranslucent(false);
    // A 6.1 system gets the tint; 7.0 and later keep their tab bar colour.
    if (iOSVersion() < kFlatStyleVersion)
        tabBar()->setTintColor(kTabTint);
}

void MainTabBarViewController::tabBarDidSelectItem(ui::TabBar *, ui::TabBarItem *item)
{
    const int tag = item->tag();
    if (tag >= 1 && tag <= 5 && topbar != nullptr)
        topbar->setTitle(item->title());
}
