#pragma once
// Scene identifiers of the vehicle subsystem's screens and the reuse identifiers of their plain
// cells; the reuse identifiers of its cell classes are declared with them.

namespace vehicle::scenes {

// Storyboard2 scenes that code instantiates: the appointment booking, the appointment list, the
// document reissue and the owner contact change.
inline constexpr char kBizAppoint[] = "sbid_ywyy_viewController";
inline constexpr char kVehYWYY[] = "sbid_veh_YWYY";
inline constexpr char kReissueNumberPlate[] = "sbid_reissueNumberPlate";
inline constexpr char kVehChangeInfo[] = "sbid_veh_changeInfo";

// The appointment list's row of the chosen vehicle, a plain cell (the appointments are
// YWYY_Info_Cell's).
inline constexpr char kYWYYSelectVehicleCell[] = "rid_veh_YWYY_select_vehicle";

} // namespace vehicle::scenes
