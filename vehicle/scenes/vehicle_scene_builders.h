#pragma once
// The scene builders of the driver-vehicle subsystem, one per scene, called by
// registerVehicleScenes.

namespace vehicle::scenes {

// The vehicle menu, the main storyboard's tab scene of the same name.
void registerVehicleMenuScene();
// The vehicle selection "sbid_selectVehicle" of Storyboard2.
void registerSelectVehicleScene();

} // namespace vehicle::scenes
