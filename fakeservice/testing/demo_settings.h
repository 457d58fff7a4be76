#pragma once
// Test support: the demo settings (settings/demo.json of the source tree), which the fake
// service and every area's tests share.

#include "service/settings.h"

#include <string>

namespace fake::testing {

// Loads the demo settings into out; false with the reason in error.
bool loadDemoSettings(Settings &out, std::string &error);

// The demo settings; a demo file that does not load ends the test program with its reason.
Settings demoSettings();

// Installs the demo settings as the process-wide settings, pointed at endpoint when one is given.
void installDemoSettings(const std::string &endpoint = "");

} // namespace fake::testing
