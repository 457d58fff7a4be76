// Process entry: runs the application object with the application delegate of the app shell.

#include "app/app_delegate.h"
#include "app/scenes/app_scenes.h"
#include "licence/scenes/licence_scenes.h"
#include "vehicle/scenes/vehicle_scenes.h"
#include "violation/scenes/violation_scenes.h"

int main(int argc, char **argv)
{
    addSceneRegistrar(&registerViolationScenes);
    addSceneRegistrar(&registerLicenceScenes);
    addSceneRegistrar(&registerVehicleScenes);
    return AppDelegate::runApplication(argc, argv);
}
