#pragma once
// Scene identifiers of the app shell, and the registration of its scenes. The storyboards and
// the identifiers other subsystems name too are the kit's (storyboard_ids.h).

#include "app/kit/storyboard_ids.h"

namespace app::scenes {

// MainStoryboard scenes without a storyboard identifier.
inline constexpr char kStart[] = "StartViewController";
inline constexpr char kLogin[] = "LoginViewController";
inline constexpr char kMainTabBar[] = "MainTabBarViewController";
inline constexpr char kRegister[] = "RegisterViewController";

// Segues of the start and login screens.
inline constexpr char kStartToLogin[] = "StartViewToLoginView";
inline constexpr char kLoginToMainTabBar[] = "GotoMainTabbar";
inline constexpr char kLoginToRegister[] = "Login_TO_Register";

} // namespace app::scenes

// Fills both storyboards with every scene of the application: the kit's, the app shell's own, the
// account screens' (registerAccountScenes), those of the business subsystems added with
// addSceneRegistrar, and then the tab relationships of the main tab bar, one for each tab whose
// scene exists. Main thread; call once before the application starts.
void registerAppScenes();

// The business subsystems build on the app shell, so the shell cannot name their scenes: the
// process entry (or a test) adds their registration here before the application starts.
void addSceneRegistrar(void (*registrar)());

// Registers the scenes of registration, the account screens and real-name verification.
void registerAccountScenes();
