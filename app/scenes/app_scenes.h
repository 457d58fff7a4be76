#pragma once
// Storyboards and scene identifiers of the app shell, and the registration of its scenes.
//
// Scenes that code instantiates use their "sbid_..." identifier; the others are registered under
// the name of their screen class.

namespace app::scenes {

inline constexpr char kMainStoryboard[] = "MainStoryboard";
inline constexpr char kStoryboard2[] = "Storyboard2";

// MainStoryboard scenes without a storyboard identifier.
inline constexpr char kStart[] = "StartViewController";
inline constexpr char kLogin[] = "LoginViewController";
inline constexpr char kMainTabBar[] = "MainTabBarViewController";
inline constexpr char kRegister[] = "RegisterViewController";
// The four tabs of the main tab bar, in tab order; a tab shows once its scene is registered.
inline constexpr char kLicenceMenu[] = "JZYW_Controller";
inline constexpr char kVehicleMenu[] = "CLYW_Controller";
inline constexpr char kTrafficMenu[] = "JTXX_Controller";
inline constexpr char kHub[] = "WDCJ_Controller";

// MainStoryboard scenes with a storyboard identifier.
inline constexpr char kSelectList[] = "sbid_SelectListView";

// Segues of the start and login screens.
inline constexpr char kStartToLogin[] = "StartViewToLoginView";
inline constexpr char kLoginToMainTabBar[] = "GotoMainTabbar";
inline constexpr char kLoginToRegister[] = "Login_TO_Register";

}  // namespace app::scenes

// Fills both storyboards with every scene of the application: the app shell's own, the account
// screens' (registerAccountScenes), those of the business subsystems added with
// addSceneRegistrar, and then the tab relationships of the main tab bar, one for each tab whose
// scene exists. Main thread; call once before the application starts.
void registerAppScenes();

// The business subsystems build on the app shell, so the shell cannot name their scenes: the
// process entry (or a test) adds their registration here before the application starts.
void addSceneRegistrar(void (*registrar)());

// Registers the scenes of registration, the account screens and real-name verification.
void registerAccountScenes();
