#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes {

// The appointment booking, a static table.
void registerBizAppoint2Scene();
// The appointment list with its three row prototypes.
void registerBizQueryScene();
// The two steps of the reissue application (MainStoryboard) and the segue between them.
void registerReissueScenes();
// The licence contact change (MainStoryboard).
void registerChangeInfoScene();

} // namespace licence::scenes
