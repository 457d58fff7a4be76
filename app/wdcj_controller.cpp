/*
 * Fills the two count rows of the account hub when its view loads and holds back a reload failure
 * until the hub is on screen. Loading asks the shared holder for fresh licences, and for vehicles
 * only when it has none. Appearing then shows the kept failure text and clears it.
 */
#include "app/wdcj_controller.h"

#include <QString>

#include "app/kit/failure_text.h"
#include "app/kit/right_detail_cell.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "service/net_sys_user_veh.h"

namespace {

// None, one and several each have their own wording; 3 gives "已绑定3个驾驶证".
QString licenceCountText(std::size_t count)
{
    if (count == 0)
        return QStringLiteral("未绑定驾驶证");
    if (count == 1)
        return QStringLiteral("已绑定驾驶证");
    return QStringLiteral("已绑定%1个驾驶证").arg(count);
}

QString vehicleCountText(std::size_t count)
{
    if (count == 0)
        return QStringLiteral("未绑定");
    if (count == 1)
        return QStringLiteral("已绑定机动车");
    return QStringLiteral("已绑定%1辆机动车").arg(count);
}

} // namespace

WDCJ_Controller::WDCJ_Controller() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void WDCJ_Controller::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    NetSysUserVeh *holder = NetSysUserVeh::instance();
    // Keeps the first failure only: when both reloads fail, the notice tells of the licences.
    const NetSysUserVeh::ReloadOutcome *failed = nullptr;

    const std::size_t licences = holder->refreshDriverLicences().size();
    // A failed reload with 2 licences still held shows 2; with none held the count is unknown and
    // the row stays blank.
    const bool licencesKnown = holder->driverLicencesReload().success || licences > 0;
    if (!holder->driverLicencesReload().success)
        failed = &holder->driverLicencesReload();
    JZXX_Cell->bind(licencesKnown ? licenceCountText(licences) : QString());

    bool vehiclesKnown = true;
    // Vehicles already held are counted without a call, so their row cannot add a failure.
    if (holder->vehicles().empty()) {
        holder->refreshVehicles();
        vehiclesKnown = holder->vehiclesReload().success || !holder->vehicles().empty();
        if (!holder->vehiclesReload().success && failed == nullptr)
            failed = &holder->vehiclesReload();
    }
    CLXX_Cell->bind(vehiclesKnown ? vehicleCountText(holder->vehicles().size()) : QString());

    // Told when the user sees the hub: it loads with the tab bar, often long before its tab shows.
    if (failed != nullptr)
        m_reloadFailure = failureText(failed->error);
}

void WDCJ_Controller::viewDidAppear(bool animated)
{
    ui::TableViewController::viewDidAppear(animated);
    if (m_reloadFailure.isEmpty())
        return;
    ui::Notice::showMessage(view(), m_reloadFailure);
    // Cleared so that coming back to the tab does not repeat the notice.
    m_reloadFailure.clear();
}

void WDCJ_Controller::tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
}
