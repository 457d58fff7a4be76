#pragma once
// The scene builders of the driver-vehicle subsystem, one per scene, called by
// registerVehicleScenes.

namespace vehicle::scenes {

// The business query "sbid_clyw_biz_transact_query" of Storyboard2 with its row prototypes.
void registerVehFlowQueryScene();

} // namespace vehicle::scenes
