#pragma once
// Scene and plain-cell identifiers of the vehicle subsystem's screens; the reuse identifiers of its
// cell classes are declared with them.

namespace vehicle::scenes {

// Storyboard2: the business query.
inline constexpr char kVehFlowQuery[] = "sbid_clyw_biz_transact_query";

// Reuse identifiers of the business query's two choice rows, plain cells (its cards are
// BizInfoVeh_Cell's).
inline constexpr char kSelectVehicleCell[] = "rid_cell_selectVehicle";
inline constexpr char kSelectBizTypeCell[] = "rid_cell_selectBizType";

} // namespace vehicle::scenes
