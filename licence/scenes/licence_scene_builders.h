#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes {

// The business query of MainStoryboard with its row prototypes, and the licence menu's segue to it.
void registerDrvLicTransactQueryScene();

} // namespace licence::scenes
