#pragma once
// Scene identifiers of the vehicle subsystem's screens.

namespace vehicle::scenes {

// Storyboard2 scenes that code instantiates: the document reissue and the owner contact change.
inline constexpr char kReissueNumberPlate[] = "sbid_reissueNumberPlate";
inline constexpr char kVehChangeInfo[] = "sbid_veh_changeInfo";

} // namespace vehicle::scenes
