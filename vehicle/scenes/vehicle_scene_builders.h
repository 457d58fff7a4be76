#pragma once
// The scene builders of the vehicle subsystem, one per scene, called by registerVehicleScenes.

namespace vehicle::scenes {

// My vehicles (the hub's "WDCL_Controller") with its segues to a record and to the binding.
void registerMyVehiclesScene();
// The binding of a further vehicle.
void registerAddVehicleScene();
// The vehicle record, a static table, with its segue to the violation list.
void registerVehicleRecordScene();

} // namespace vehicle::scenes
