#pragma once
// The scenes of the kit itself.

namespace app::scenes {

// Registers the pick list "sbid_SelectListView" of MainStoryboard with its "List_Cell" prototype.
// Main thread; registerAppScenes calls it.
void registerKitScenes();

} // namespace app::scenes
