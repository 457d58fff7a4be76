#pragma once
// The scene builders of the app shell, one per scene, called by registerAppScenes.

namespace ui {
class Storyboard;
}

namespace app::scenes {

// The start screen, the main storyboard's initial scene, and its segue to the login screen.
void registerStartScene(ui::Storyboard &storyboard);
// The login screen and its segues to the main tab bar and to registration.
void registerLoginScene(ui::Storyboard &storyboard);
// The main tab bar.
void registerMainTabBarScene(ui::Storyboard &storyboard);
// The tab relationships of the main tab bar, for each tab whose scene is registered.
void defineMainTabs(ui::Storyboard &storyboard);

} // namespace app::scenes
