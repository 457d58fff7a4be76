#pragma once
// The scenes of the violation subsystem.

// Registers the violation list and processing, the payment summary and the bank page, the
// traffic-information menu (a tab of the main tab bar) and the news screen.
// Main thread; add it with addSceneRegistrar before the application starts.
void registerViolationScenes();
