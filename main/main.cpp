// Process entry: runs the application object with the application delegate of the app shell.

#include "app/app_delegate.h"
#include "app/scenes/app_scenes.h"
#include "violation/scenes/violation_scenes.h"

int main(int argc, char** argv) {
    addSceneRegistrar(&registerViolationScenes);
    return AppDelegate::runApplication(argc, argv);
}
