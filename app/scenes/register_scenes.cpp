// Fills the storyboards with the scenes of the application.

#include "app/scenes/app_scene_builders.h"
#include "app/scenes/app_scenes.h"
#include "platform/storyboard.h"

void registerAppScenes() {
    ui::Storyboard& main = ui::Storyboard::named(app::scenes::kMainStoryboard);
    app::scenes::registerStartScene(main);
    app::scenes::registerLoginScene(main);
    app::scenes::registerMainTabBarScene(main);
    app::scenes::registerSelectListScene(main);
    registerAccountScenes();
    // Last, so that every tab scene registered above is known.
    app::scenes::defineMainTabs(main);
}
