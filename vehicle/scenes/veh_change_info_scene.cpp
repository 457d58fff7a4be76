// The contact change of a vehicle's owner.

#include "app/kit/contact_change_controller.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/veh_lic_change_info_controller.h"

namespace vehicle::scenes {

namespace {

// The shared contact-change builder lays out the whole form; only this text is particular to the
// vehicle screen.
void buildVehChangeInfo(VehLicChangeInfoController &c)
{
    app::scenes::buildContactChangeForm(c, QStringLiteral("机动车登记的手机号码"));
}

} // namespace

// The identifier and the controller type belong together: the scene registered under
// kVehChangeInfo is built as a VehLicChangeInfoController.
void registerVehChangeInfoScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2)
        .registerScene<VehLicChangeInfoController>(kVehChangeInfo, buildVehChangeInfo);
}

} // namespace vehicle::scenes
