/*
 * Runs the seven builders of licence_scene_builders.h in turn, which puts their scenes and segues
 * into the main storyboard.
 */
#include "licence/scenes/licence_scenes.h"

#include "licence/scenes/licence_scene_builders.h"

void registerLicenceScenes()
{
    licence::scenes::registerBizAppoint2Scene();
    licence::scenes::registerBizQueryScene();
    licence::scenes::registerReissueScenes();
    licence::scenes::registerChangeInfoScene();
    // Defines segues to the selection and the business query before those scenes are registered
    // below; they are named by identifier only.
    licence::scenes::registerLicenceMenuScene();
    licence::scenes::registerDrvLicenseSelectScene();
    licence::scenes::registerDrvLicTransactQueryScene();
}
