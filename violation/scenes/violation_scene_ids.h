#pragma once
// Scene and segue identifiers of the violation subsystem's screens, and the reuse identifier of
// its one plain cell; the reuse identifiers of its cell classes are declared with them.

namespace violation::scenes {

// MainStoryboard scenes: processing, registered under its screen class name, and the payment
// summary and the bank page. The violation list is app::scenes::kViolationList, since the licence
// and vehicle records lead to it too.
inline constexpr char kIllegalProcess[] = "IllegalProcessController";
inline constexpr char kPayment[] = "sbid_payment";
inline constexpr char kWapPayment[] = "sbid_wapPayVew";

// Segues leaving the violation list.
inline constexpr char kIllegalInfoToPayment[] = "IllegalInfo_TO_Payment";
inline constexpr char kIllegalInfoToProcess[] = "IllegalInfo_TO_Process";

// Storyboard2 scenes.
inline constexpr char kTrafficInfo[] = "sbid_traffic_info";

// Reuse identifier of the news screen's row of the chosen city, a plain cell (the news rows are
// Traffic_Cell's).
inline constexpr char kCityCell[] = "rid_select_city";

} // namespace violation::scenes
