#include "licence/scenes/licence_scenes.h"

#include "licence/scenes/licence_scene_builders.h"

void registerLicenceScenes()
{
    licence::scenes::registerMyLicencesScene();
    licence::scenes::registerAddDriverLicenceScene();
    licence::scenes::registerLicenceRecordScene();
}
