#include "vehicle/scenes/vehicle_scenes.h"

#include "vehicle/scenes/vehicle_scene_builders.h"

void registerVehicleScenes()
{
    vehicle::scenes::registerMyVehiclesScene();
    vehicle::scenes::registerAddVehicleScene();
    vehicle::scenes::registerVehicleRecordScene();
}
