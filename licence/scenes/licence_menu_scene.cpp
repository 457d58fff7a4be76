// The driver-licence business menu: the picture menu of the licence tab and the segues leaving it.

#include "app/kit/picture_menu.h"
#include "licence/jzyw_controller.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"

namespace licence::scenes {

void registerLicenceMenuScene()
{
    // A tab: its title and tab item come from the main tab bar.
    app::scenes::registerPictureMenuScene<JZYW_Controller>(app::scenes::kLicenceMenu);
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    const char *menu = app::scenes::kLicenceMenu;
    board.defineSegue(menu, kMenuToLostReissue, ui::SegueKind::Push, kDrvLicenseReissue);
    board.defineSegue(menu, kMenuToDamageReissue, ui::SegueKind::Push, kDrvLicenseReissue);
    board.defineSegue(menu, kMenuToAppointSelect, ui::SegueKind::Push, kDrvLicenseSelect);
    board.defineSegue(menu, kMenuToContactSelect, ui::SegueKind::Push, kDrvLicenseSelect);
    board.defineSegue(menu, kMenuToTransactQuery, ui::SegueKind::Push, kDrvLicTransactQuery);
    board.defineSegue(menu, kMenuToAppointQuery, ui::SegueKind::Push, kBizQuery);
}

} // namespace licence::scenes
