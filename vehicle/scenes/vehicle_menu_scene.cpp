// The vehicle business menu: the picture menu of the vehicle tab.

#include "app/kit/picture_menu.h"
#include "vehicle/clyw_controller.h"
#include "vehicle/scenes/vehicle_scene_builders.h"

namespace vehicle::scenes {

void registerVehicleMenuScene()
{
    // A tab: its title and tab item come from the main tab bar.
    app::scenes::registerPictureMenuScene<CLYW_Controller>(app::scenes::kVehicleMenu);
}

} // namespace vehicle::scenes
