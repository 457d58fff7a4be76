#pragma once
// Test support: the demo settings (settings/demo.json of the source tree), which the fake
// service and every area's tests share.

#include "service/settings.h"

#include <json/value.h>

#include <string>

namespace fake::testing {

// Loads the demo settings into out; false with the reason in error.
bool loadDemoSettings(Settings &out, std::string &error);

// The demo settings; a demo file that does not load ends the test program with its reason.
Settings demoSettings();

// Installs the demo settings as the process-wide settings, pointed at endpoint when one is given.
void installDemoSettings(const std::string &endpoint = "");

// settings/demo.json of the source tree as a JSON document, to be changed by a test.
Json::Value demoSettingsJson();

// Settings read from a JSON document; a document that does not load ends the test program with
// its reason.
Settings settingsFrom(const Json::Value &root);

} // namespace fake::testing
