#include "violation/scenes/violation_scenes.h"

#include "violation/scenes/violation_scene_builders.h"

void registerViolationScenes() {
    violation::scenes::registerTrafficMenuScene();
    violation::scenes::registerTrafficInfoScene();
}
