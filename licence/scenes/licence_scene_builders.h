#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes {

// The appointment booking, a static table.
void registerBizAppoint2Scene();
// The appointment list with its three row prototypes.
void registerBizQueryScene();

} // namespace licence::scenes
