// The licence selection: the chosen licence with the button that opens the pick dialog, the
// archive number and the button that goes on, and the two segues leaving it.

#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "licence/drv_license_select_controller.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/text_field.h"

namespace licence::scenes {

namespace {

void buildDrvLicenseSelect(DrvLicenseSelectController &c)
{
    using app::scenes::action;
    using namespace app::scenes::form;
    c.setTitle(QStringLiteral("选择驾驶证"));
    ui::TableViewCell *licence = fieldCell(QStringLiteral("驾驶证"), QStringLiteral("请选择驾驶证"), c.C_JSZH, nullptr);
    // Shows the chosen licence, readable as typed text; only the pick dialog changes it.
    c.C_JSZH->setEnabled(false);
    c.C_JSZH->setTextColor(Qt::black);
    c.tableView()->setStaticSections({
        {{licence,
             buttonCell(QStringLiteral("选择驾驶证"), false, action(c, &DrvLicenseSelectController::selectJSZHM))},
            QStringLiteral("办理业务的驾驶证"), QString()},
        {{fieldCell(QStringLiteral("档案编号"), QStringLiteral("驾驶证档案编号"), c.DABH, nullptr)},
            QStringLiteral("身份核对"), QStringLiteral("请输入所选驾驶证上的档案编号")},
        {{buttonCell(QStringLiteral("下一步"), true, action(c, &DrvLicenseSelectController::nextStep))}, QString(),
            QString()},
    });
}

} // namespace

void registerDrvLicenseSelectScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<DrvLicenseSelectController>(kDrvLicenseSelect, buildDrvLicenseSelect);
    board.defineSegue(kDrvLicenseSelect, kSelectToAppoint, ui::SegueKind::Push, kBizAppoint2);
    board.defineSegue(kDrvLicenseSelect, kSelectToChangeInfo, ui::SegueKind::Push, kDrvLicChangeInfo);
}

} // namespace licence::scenes
