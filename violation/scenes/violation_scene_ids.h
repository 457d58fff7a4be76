#pragma once
// Scene and cell identifiers of the violation subsystem's screens.

namespace violation::scenes {

// Storyboard2 scenes.
inline constexpr char kTrafficInfo[] = "sbid_traffic_info";

// Reuse identifiers of the news screen: the row of the chosen city and the row of a news item.
inline constexpr char kCityCell[] = "rid_select_city";
inline constexpr char kNewsCell[] = "rid_traffice_info";

}  // namespace violation::scenes
