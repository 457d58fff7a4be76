#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "app/wdcj_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"

namespace app::scenes {

namespace {

void buildHub(WDCJ_Controller &c)
{
    using namespace form;
    RightDetailCell *personal = nullptr;
    c.tableView()->setStaticSections({
        {{detailCell(QStringLiteral("我的驾驶证"), c.JZXX_Cell, true),
             detailCell(QStringLiteral("我的机动车"), c.CLXX_Cell, true)},
            QStringLiteral("绑定信息"), QString()},
        {{detailCell(QStringLiteral("个人信息"), personal, true)}, QStringLiteral("账户"), QString()},
    });
    c.connectSegue(c.JZXX_Cell, kHubToMyLicences);
    c.connectSegue(c.CLXX_Cell, kHubToMyVehicles);
    c.connectSegue(personal, kHubToPersonalInfo);
}

} // namespace

void registerHubScene()
{
    ui::Storyboard &board = ui::Storyboard::named(kMainStoryboard);
    // The hub is a tab: its title and tab item come from the main tab bar.
    board.registerScene<WDCJ_Controller>(kHub, buildHub);
    // The licence and vehicle lists are scenes of their own subsystems; until they are
    // registered these rows lead nowhere.
    board.defineSegue(kHub, kHubToMyLicences, ui::SegueKind::Push, kMyLicences);
    board.defineSegue(kHub, kHubToMyVehicles, ui::SegueKind::Push, kMyVehicles);
    board.defineSegue(kHub, kHubToPersonalInfo, ui::SegueKind::Push, kPersonalInfo);
}

} // namespace app::scenes
