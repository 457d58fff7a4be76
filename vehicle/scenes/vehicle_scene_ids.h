#pragma once
// Scene and segue identifiers of the vehicle subsystem's screens; the reuse identifiers of its
// cell classes are declared with them. The hub's way to my vehicles is app::scenes::kMyVehicles.

namespace vehicle::scenes {

// MainStoryboard scenes, registered under their screen class names.
inline constexpr char kAddVehicle[] = "AddVehicleController";
inline constexpr char kVehicleRecord[] = "VehicleController";

// Segues of my vehicles: a vehicle's record (performed by a row tap) and the binding screen (the
// list's bar button).
inline constexpr char kMyVehiclesToRecord[] = "CL_TO_CLXX";
inline constexpr char kMyVehiclesToAdd[] = "WDCL_TO_AddVehicle";
// The vehicle record's way to the vehicle's unpaid violations.
inline constexpr char kRecordToViolations[] = "VehicleInfo_TO_IllegalInfo";

} // namespace vehicle::scenes
