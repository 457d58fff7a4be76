#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes {

// The two steps of the reissue application (MainStoryboard) and the segue between them.
void registerReissueScenes();
// The licence contact change (MainStoryboard).
void registerChangeInfoScene();

} // namespace licence::scenes
