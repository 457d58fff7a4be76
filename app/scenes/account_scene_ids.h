#pragma once
// Scene and segue identifiers of registration, the account screens and real-name verification.

#include "app/scenes/app_scenes.h"

namespace app::scenes {

// MainStoryboard scenes without a storyboard identifier (named after their screen class).
inline constexpr char kPersonalInfo[] = "PersonalInfoViewController";

// Storyboard2 scenes.
inline constexpr char kChangeInfoStyle1[] = "sbid_changeInfoStyle1";
inline constexpr char kChangePassword[] = "sbid_changePassword";
inline constexpr char kCheckRealName[] = "sbid_check_realName";

// Segues of the registration screen.
inline constexpr char kRegisterToCityList[] = "GotoCityList";
inline constexpr char kRegisterToTownList[] = "GoToTownList";
inline constexpr char kRegisterToLogin[] = "RegToLogin";
// Segues of the hub (storyboard-triggered by its rows).
inline constexpr char kHubToMyLicences[] = "WDCJ_TO_WDJZ";
inline constexpr char kHubToMyVehicles[] = "WDCJ_TO_WDCL";
inline constexpr char kHubToPersonalInfo[] = "WDCJ_TO_PersonalInfo";

} // namespace app::scenes
