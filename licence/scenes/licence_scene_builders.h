#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes { } // namespace licence::scenes
