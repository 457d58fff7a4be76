#pragma once
// Scene, segue and cell identifiers of the violation subsystem's screens.

namespace violation::scenes {

// MainStoryboard scenes: the violation list and processing, registered under their screen class
// names, and the payment summary and the bank page.
inline constexpr char kIllegalInfo[] = "IllegalInfoController";
inline constexpr char kIllegalProcess[] = "IllegalProcessController";
inline constexpr char kPayment[] = "sbid_payment";
inline constexpr char kWapPayment[] = "sbid_wapPayVew";

// Segues leaving the violation list.
inline constexpr char kIllegalInfoToPayment[] = "IllegalInfo_TO_Payment";
inline constexpr char kIllegalInfoToProcess[] = "IllegalInfo_TO_Process";

// Reuse identifier of a violation row.
inline constexpr char kIllegalInfoCell[] = "IllegalInfo_Cell";

// Storyboard2 scenes.
inline constexpr char kTrafficInfo[] = "sbid_traffic_info";

// Reuse identifiers of the news screen: the row of the chosen city and the row of a news item.
inline constexpr char kCityCell[] = "rid_select_city";
inline constexpr char kNewsCell[] = "rid_traffice_info";

}  // namespace violation::scenes
