#pragma once
// The scenes of the vehicle subsystem.

// Registers the vehicle menu (a tab of the main tab bar) and every screen it and the account hub
// lead to. Main thread; add it with addSceneRegistrar before the application starts.
void registerVehicleScenes();
