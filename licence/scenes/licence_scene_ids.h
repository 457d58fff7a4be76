#pragma once
// Scene and segue identifiers of the driver-licence subsystem's screens. The menu's own scene is
// the main tab bar's tab app::scenes::kLicenceMenu (app/kit/storyboard_ids.h).

namespace licence::scenes {

// MainStoryboard scenes, registered under their screen class names.
inline constexpr char kDrvLicenseSelect[] = "DrvLicenseSelectController";
inline constexpr char kDrvLicenseReissue[] = "DrvLicenseReissueController";
inline constexpr char kDrvLicenseBizAppoint2[] = "DrvLicenseBizAppointController2";
inline constexpr char kDrvLicChangeInfo[] = "DrvLicChangeInfoController";
inline constexpr char kDrvLicTransactQuery[] = "DrvLicTransactQueryController";
inline constexpr char kDrvLicenseBizQuery[] = "DrvLicenseBizQueryController";

// Segues leaving the licence menu.
inline constexpr char kMenuToLostReissue[] = "BIZAppoint_TO_LostReissueDrvLic";
inline constexpr char kMenuToDamageReissue[] = "BIZAppoint_TO_DamageReissueDrvLic";
inline constexpr char kMenuToAppointSelect[] = "JZYW_TO_BIZAppoint";
inline constexpr char kMenuToContactSelect[] = "JZYW_TO_ConcatChange";
inline constexpr char kMenuToTransactQuery[] = "JZYW_TO_BIZTransactionQuery";
inline constexpr char kMenuToAppointQuery[] = "JZYW_TO_BIZQuery";

// Segues leaving the licence selection; the menu names the one the selection performs.
inline constexpr char kSelectToAppoint[] = "BIZAppoint_TO_BIZAppoint2";
inline constexpr char kSelectToChangeInfo[] = "DrvLicSelect_TO_DrvLicChangeInfo";

} // namespace licence::scenes
