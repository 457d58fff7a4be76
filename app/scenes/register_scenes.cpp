// Fills the storyboards with the scenes of the application.

#include "app/kit/kit_scenes.h"
#include "app/scenes/app_scene_builders.h"
#include "app/scenes/app_scenes.h"
#include "platform/controllers/storyboard.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<void (*)()> &sceneRegistrars()
{
    static std::vector<void (*)()> registrars;
    return registrars;
}

} // namespace

void addSceneRegistrar(void (*registrar)())
{
    auto &registrars = sceneRegistrars();
    if (std::find(registrars.begin(), registrars.end(), registrar) == registrars.end())
        registrars.push_back(registrar);
}

void registerAppScenes()
{
    app::scenes::registerKitScenes();
    ui::Storyboard &main = ui::Storyboard::named(app::scenes::kMainStoryboard);
    app::scenes::registerStartScene(main);
    app::scenes::registerLoginScene(main);
    app::scenes::registerMainTabBarScene(main);
    registerAccountScenes();
    for (void (*registrar)() : sceneRegistrars())
        registrar();
    // Last, so that every tab scene registered above is known.
    app::scenes::defineMainTabs(main);
}
