/*
 * Runs the six scene registrations of the subsystem in one call; a new scene needs its own call
 * here to be registered with them.
 */
#include "violation/scenes/violation_scenes.h"

#include "violation/scenes/violation_scene_builders.h"

void registerViolationScenes()
{
    violation::scenes::registerTrafficMenuScene();
    violation::scenes::registerTrafficInfoScene();
    violation::scenes::registerIllegalInfoScene();
    violation::scenes::registerIllegalProcessScene();
    violation::scenes::registerPaymentScene();
    violation::scenes::registerWapPaymentScene();
}
