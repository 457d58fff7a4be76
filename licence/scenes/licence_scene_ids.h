#pragma once
// Scene and segue identifiers of the driver-licence subsystem's screens and the reuse identifiers
// of their plain cells.

namespace licence::scenes {

// MainStoryboard scenes, registered under their screen class names: the appointment booking
// (reached by "BIZAppoint_TO_BIZAppoint2" from the licence selection), the appointment list
// (reached by "JZYW_TO_BIZQuery" from the licence menu), the two steps of the reissue application
// and the contact change.
inline constexpr char kBizAppoint2[] = "DrvLicenseBizAppointController2";
inline constexpr char kBizQuery[] = "DrvLicenseBizQueryController";
inline constexpr char kDrvLicenseReissue[] = "DrvLicenseReissueController";
inline constexpr char kDrvLicenseReissue2[] = "DrvLicenseReissueController2";
inline constexpr char kDrvLicChangeInfo[] = "DrvLicChangeInfoController";

// The segue from step 1 to step 2 of the reissue application.
inline constexpr char kReissue1To2[] = "drvLostReissue1_To_2";

// The appointment list's rows: the licence choice, the title row of an appointment and its four
// caption-and-value rows.
inline constexpr char kSelectDrvLicCell[] = "SELECT_DRV_LIC_CELL";
inline constexpr char kDrvBizInfoTitleCell[] = "DRV_BIZ_INFO_TITLE_CELL";
inline constexpr char kDrvBizInfoRowCell[] = "DRV_BIZ_INFO_ROW_CELL";

} // namespace licence::scenes
