#pragma once
// Scene and segue identifiers of the driver-licence subsystem's screens and the reuse identifiers
// of their plain cells. The menu's own scene is the main tab bar's tab app::scenes::kLicenceMenu
// (app/kit/storyboard_ids.h).

namespace licence::scenes {

// MainStoryboard scenes, registered under their screen class names.
inline constexpr char kDrvLicenseSelect[] = "DrvLicenseSelectController";
inline constexpr char kDrvLicenseReissue[] = "DrvLicenseReissueController";
inline constexpr char kDrvLicenseReissue2[] = "DrvLicenseReissueController2";
inline constexpr char kBizAppoint2[] = "DrvLicenseBizAppointController2";
inline constexpr char kDrvLicChangeInfo[] = "DrvLicChangeInfoController";
inline constexpr char kDrvLicTransactQuery[] = "DrvLicTransactQueryController";
inline constexpr char kBizQuery[] = "DrvLicenseBizQueryController";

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

// The segue from step 1 to step 2 of the reissue application.
inline constexpr char kReissue1To2[] = "drvLostReissue1_To_2";

// The appointment list's rows: the licence choice, the title row of an appointment and its four
// caption-and-value rows.
inline constexpr char kSelectDrvLicCell[] = "SELECT_DRV_LIC_CELL";
inline constexpr char kDrvBizInfoTitleCell[] = "DRV_BIZ_INFO_TITLE_CELL";
inline constexpr char kDrvBizInfoRowCell[] = "DRV_BIZ_INFO_ROW_CELL";

// The business query's two choice rows, plain cells (its cards are BizInfo_Cell's).
inline constexpr char kTransactQueryBizTypeCell[] = "rid_select_bizType";
inline constexpr char kTransactQueryDrvLicCell[] = "rid_select_drvLic";

// MainStoryboard scenes of my licences (the hub's way to the list is app::scenes::kMyLicences): the
// binding screen and a licence's record, registered under their screen class names.
inline constexpr char kAddDriverLicence[] = "AddDirverLicenseController";
inline constexpr char kLicenceRecord[] = "JSRXX_Controller";

// Segues of my licences: a licence's record (performed by a row tap) and the binding screen (the
// list's bar button).
inline constexpr char kMyLicencesToRecord[] = "JZ_TO_JSRXXVView";
inline constexpr char kMyLicencesToAdd[] = "WDJZ_TO_AddDirverLicense";
// The licence record's way to the licence's violations.
inline constexpr char kRecordToViolations[] = "JSRXX_TO_IllegalInfo";

} // namespace licence::scenes
