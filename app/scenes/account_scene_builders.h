#pragma once
// One builder per scene of registration, the account screens and real-name verification; each
// registers its scene (and the segues leaving it) in its storyboard.

namespace app::scenes {

void registerRegisterScene();
void registerHubScene();
void registerPersonalInfoScene();
void registerChangeInfoStyle1Scene();
void registerChangePasswordScene();
void registerCheckRealNameScene();

} // namespace app::scenes
