#pragma once
// The scene builders of the violation subsystem, one per scene, called by registerViolationScenes.

namespace violation::scenes {

// The traffic-information menu, the main storyboard's tab scene of the same name.
void registerTrafficMenuScene();
// The news screen "sbid_traffic_info" of Storyboard2 with its two row prototypes.
void registerTrafficInfoScene();

}  // namespace violation::scenes
