#pragma once
// Scene and segue identifiers of the driver-licence subsystem's screens.

namespace licence::scenes {

// MainStoryboard scenes, registered under their screen class names: the two steps of the reissue
// application and the contact change.
inline constexpr char kDrvLicenseReissue[] = "DrvLicenseReissueController";
inline constexpr char kDrvLicenseReissue2[] = "DrvLicenseReissueController2";
inline constexpr char kDrvLicChangeInfo[] = "DrvLicChangeInfoController";

// The segue from step 1 to step 2 of the reissue application.
inline constexpr char kReissue1To2[] = "drvLostReissue1_To_2";

} // namespace licence::scenes
