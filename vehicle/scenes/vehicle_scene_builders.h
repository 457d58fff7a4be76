#pragma once
// The scene builders of the driver-vehicle subsystem, one per scene, called by
// registerVehicleScenes.

namespace vehicle::scenes {

// The appointment booking "sbid_ywyy_viewController" of Storyboard2, a static table.
void registerBizAppointScene();
// The appointment list "sbid_veh_YWYY" of Storyboard2 with its two row prototypes.
void registerVehYWYYScene();
// The document reissue "sbid_reissueNumberPlate" of Storyboard2.
void registerReissueNumberPlateScene();
// The owner contact change "sbid_veh_changeInfo" of Storyboard2.
void registerVehChangeInfoScene();
// The vehicle menu, the main storyboard's tab scene of the same name.
void registerVehicleMenuScene();
// The vehicle selection "sbid_selectVehicle" of Storyboard2.
void registerSelectVehicleScene();
// The business query "sbid_clyw_biz_transact_query" of Storyboard2 with its row prototypes.
void registerVehFlowQueryScene();

} // namespace vehicle::scenes
