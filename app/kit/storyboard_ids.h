#pragma once
// The storyboards and the scene identifiers that more than one subsystem names: the kit's own
// scenes, the tabs of the main tab bar and the scenes the account hub leads to. Identifiers of a
// subsystem's own scenes stay in its scenes/ folder.
//
// Scenes that code instantiates use their "sbid_..." identifier; the others are registered under
// the name of their screen class.

namespace app::scenes {

inline constexpr char kMainStoryboard[] = "MainStoryboard";
inline constexpr char kStoryboard2[] = "Storyboard2";

// The kit's pick list (MainStoryboard).
inline constexpr char kSelectList[] = "sbid_SelectListView";

// The four tabs of the main tab bar, in tab order (MainStoryboard); the app shell defines the tab
// relationships, each business subsystem registers its menu, and a tab shows once its scene is
// registered.
inline constexpr char kLicenceMenu[] = "JZYW_Controller";
inline constexpr char kVehicleMenu[] = "CLYW_Controller";
inline constexpr char kTrafficMenu[] = "JTXX_Controller";
inline constexpr char kHub[] = "WDCJ_Controller";

// Scenes of the business subsystems that the account hub leads to (MainStoryboard), once they are
// registered.
inline constexpr char kMyLicences[] = "WDJZ_Controller";
inline constexpr char kMyVehicles[] = "WDCL_Controller";

// The violation list (MainStoryboard), which the licence and vehicle records lead to.
inline constexpr char kViolationList[] = "IllegalInfoController";

} // namespace app::scenes
