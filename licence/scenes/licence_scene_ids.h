#pragma once
// Scene, segue and plain-cell identifiers of the driver-licence subsystem's screens; the reuse
// identifiers of its cell classes are declared with them.

namespace licence::scenes {

// MainStoryboard: the business query, registered under its screen class name, and the licence
// menu's segue that leads to it.
inline constexpr char kDrvLicTransactQuery[] = "DrvLicTransactQueryController";
inline constexpr char kJzywToBizTransactionQuery[] = "JZYW_TO_BIZTransactionQuery";

// Reuse identifiers of the business query's two choice rows, plain cells (its cards are
// BizInfo_Cell's).
inline constexpr char kSelectBizTypeCell[] = "rid_select_bizType";
inline constexpr char kSelectDrvLicCell[] = "rid_select_drvLic";

} // namespace licence::scenes
