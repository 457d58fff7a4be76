#pragma once
// Scene identifiers of the payment screens (both in MainStoryboard).

namespace violation::scenes {

inline constexpr char kPayment[] = "sbid_payment";
inline constexpr char kWapPayment[] = "sbid_wapPayVew";

}  // namespace violation::scenes
