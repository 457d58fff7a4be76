/*
 * Fills the storyboards by calling seven registrars in turn, each adding one scene that can then
 * be instantiated by its identifier.
 */
#include "vehicle/scenes/vehicle_scenes.h"

#include "vehicle/scenes/vehicle_scene_builders.h"

void registerVehicleScenes()
{
    vehicle::scenes::registerBizAppointScene();
    vehicle::scenes::registerVehYWYYScene();
    vehicle::scenes::registerReissueNumberPlateScene();
    vehicle::scenes::registerVehChangeInfoScene();
    vehicle::scenes::registerVehicleMenuScene();
    vehicle::scenes::registerSelectVehicleScene();
    vehicle::scenes::registerVehFlowQueryScene();
}
