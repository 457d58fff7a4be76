// The traffic-information menu: the picture menu of the traffic tab.

#include "app/kit/picture_menu.h"
#include "violation/jtxx_controller.h"
#include "violation/scenes/violation_scene_builders.h"

namespace violation::scenes {

void registerTrafficMenuScene()
{
    // A tab: its title and tab item come from the main tab bar.
    app::scenes::registerPictureMenuScene<JTXX_Controller>(app::scenes::kTrafficMenu);
}

} // namespace violation::scenes
