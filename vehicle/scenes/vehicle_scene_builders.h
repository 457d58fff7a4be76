#pragma once
// The scene builders of the driver-vehicle subsystem, one per scene, called by
// registerVehicleScenes.

namespace vehicle::scenes { } // namespace vehicle::scenes
