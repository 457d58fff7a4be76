/*
 * Registers the account scenes by running six builders; registerAppScenes calls it before
 * defineMainTabs, which needs the hub scene present.
 */
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/app_scenes.h"

void registerAccountScenes()
{
    app::scenes::registerRegisterScene();
    app::scenes::registerHubScene();
    app::scenes::registerPersonalInfoScene();
    app::scenes::registerChangeInfoStyle1Scene();
    app::scenes::registerChangePasswordScene();
    app::scenes::registerCheckRealNameScene();
}
