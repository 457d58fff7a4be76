#pragma once
// The scene builders of the driver-vehicle subsystem, one per scene, called by
// registerVehicleScenes.

namespace vehicle::scenes {

// The document reissue "sbid_reissueNumberPlate" of Storyboard2.
void registerReissueNumberPlateScene();
// The owner contact change "sbid_veh_changeInfo" of Storyboard2.
void registerVehChangeInfoScene();

} // namespace vehicle::scenes
