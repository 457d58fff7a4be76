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
// The licence menu, the main storyboard's tab scene of the same name, with the segues leaving it.
void registerLicenceMenuScene();
// The licence selection with its two segues to the booking and the contact change.
void registerDrvLicenseSelectScene();
// The business query of MainStoryboard with its row prototypes.
void registerDrvLicTransactQueryScene();

} // namespace licence::scenes
