#pragma once
// Scene and segue identifiers of the driver-licence subsystem's screens; the reuse identifiers of
// its cell classes are declared with them. The hub's way to my licences is app::scenes::kMyLicences.

namespace licence::scenes {

// MainStoryboard scenes, registered under their screen class names.
inline constexpr char kAddDriverLicence[] = "AddDirverLicenseController";
inline constexpr char kLicenceRecord[] = "JSRXX_Controller";

// Segues of my licences: a licence's record (performed by a row tap) and the binding screen (the
// list's bar button).
inline constexpr char kMyLicencesToRecord[] = "JZ_TO_JSRXXVView";
inline constexpr char kMyLicencesToAdd[] = "WDJZ_TO_AddDirverLicense";
// The licence record's way to the licence's violations.
inline constexpr char kRecordToViolations[] = "JSRXX_TO_IllegalInfo";

} // namespace licence::scenes
