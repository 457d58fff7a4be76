#pragma once
// Scene identifiers of the vehicle subsystem's screens and the reuse identifiers of their plain
// cells; the reuse identifiers of its cell classes are declared with them. The menu's own scene
// is the main tab bar's tab app::scenes::kVehicleMenu (app/kit/storyboard_ids.h).

namespace vehicle::scenes {

// Storyboard2 scenes, instantiated by the screens' create.
inline constexpr char kSelectVehicle[] = "sbid_selectVehicle";
inline constexpr char kReissueNumberPlate[] = "sbid_reissueNumberPlate";
inline constexpr char kBizAppoint[] = "sbid_ywyy_viewController";
inline constexpr char kVehChangeInfo[] = "sbid_veh_changeInfo";
inline constexpr char kVehFlowQuery[] = "sbid_clyw_biz_transact_query";
inline constexpr char kVehYWYY[] = "sbid_veh_YWYY";

// The appointment list's row of the chosen vehicle, a plain cell (the appointments are
// YWYY_Info_Cell's).
inline constexpr char kYWYYSelectVehicleCell[] = "rid_veh_YWYY_select_vehicle";

// The business query's two choice rows, plain cells (its cards are BizInfoVeh_Cell's).
inline constexpr char kVehFlowQueryVehicleCell[] = "rid_cell_selectVehicle";
inline constexpr char kVehFlowQueryBizTypeCell[] = "rid_cell_selectBizType";

// MainStoryboard scenes of my vehicles (the hub's way to the list is app::scenes::kMyVehicles): the
// binding screen and a vehicle's record, registered under their screen class names.
inline constexpr char kAddVehicle[] = "AddVehicleController";
inline constexpr char kVehicleRecord[] = "VehicleController";

// Segues of my vehicles: a vehicle's record (performed by a row tap) and the binding screen (the
// list's bar button).
inline constexpr char kMyVehiclesToRecord[] = "CL_TO_CLXX";
inline constexpr char kMyVehiclesToAdd[] = "WDCL_TO_AddVehicle";
// The vehicle record's way to the plate's violations.
inline constexpr char kRecordToViolations[] = "VehicleInfo_TO_IllegalInfo";

} // namespace vehicle::scenes
