// The traffic-information menu: a grid of picture items on the screen's grey.

#include "app/kit/image_and_lable_cell.h"
#include "app/kit/storyboard_ids.h"
#include "app/kit/scene_style.h"
#include "platform/itemviews/collection_view.h"
#include "platform/controllers/storyboard.h"
#include "violation/jtxx_controller.h"
#include "violation/scenes/violation_scene_builders.h"

namespace violation::scenes {

namespace {

const char* const kItemCell = "Image_Lable_Cell";

void buildTrafficMenu(JTXX_Controller& menu) {
    ui::CollectionView* grid = menu.collectionView();
    grid->setBackgroundColor(app::scenes::kScreenBackground);
    grid->setItemSize(QSizeF(90, 100));
    grid->setSpacing(10);
    grid->registerPrototype(kItemCell, [] { return new ImageAndLableCell(kItemCell); });
}

}  // namespace

void registerTrafficMenuScene() {
    // A tab: its title and tab item come from the main tab bar.
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<JTXX_Controller>(app::scenes::kTrafficMenu, buildTrafficMenu);
}

}  // namespace violation::scenes
