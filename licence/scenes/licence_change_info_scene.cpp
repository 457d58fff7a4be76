// The contact change of a bound licence.

#include "app/kit/contact_change_controller.h"
#include "app/kit/storyboard_ids.h"
#include "licence/drv_lic_change_info_controller.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"

namespace licence::scenes {

namespace {

// Only the title and the phone hint are specific to licences; the form itself comes from the
// shared contact change builder, so a change to its layout belongs there.
void buildChangeInfo(DrvLicChangeInfoController &c)
{
    c.setTitle(QStringLiteral("联系方式变更"));
    app::scenes::buildContactChangeForm(c, QStringLiteral("驾驶证登记的手机号码"));
}

} // namespace

// The segue into this scene is defined by the licence selection, which names it by
// kDrvLicChangeInfo.
void registerChangeInfoScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<DrvLicChangeInfoController>(kDrvLicChangeInfo, buildChangeInfo);
}

} // namespace licence::scenes
