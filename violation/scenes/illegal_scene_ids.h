#pragma once
// Scene, segue and cell identifiers of the violation list and the violation processing.

namespace violation::scenes {

// MainStoryboard scenes, registered under their screen class names.
inline constexpr char kIllegalInfo[] = "IllegalInfoController";
inline constexpr char kIllegalProcess[] = "IllegalProcessController";

// Segues leaving the list.
inline constexpr char kIllegalInfoToPayment[] = "IllegalInfo_TO_Payment";
inline constexpr char kIllegalInfoToProcess[] = "IllegalInfo_TO_Process";

// Reuse identifier of a violation row.
inline constexpr char kIllegalInfoCell[] = "IllegalInfo_Cell";

}  // namespace violation::scenes
