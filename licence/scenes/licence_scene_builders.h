#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes {

// The licence menu, the main storyboard's tab scene of the same name, with the segues leaving it.
void registerLicenceMenuScene();
// The licence selection with its two segues to the booking and the contact change.
void registerDrvLicenseSelectScene();

} // namespace licence::scenes
