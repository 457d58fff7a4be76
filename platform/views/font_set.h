#pragma once
// The platform's own font set. A phone draws every text with its one system family, unhinted,
// whatever fonts a desktop has; so does this platform. The set holds only the faces the build
// found for that family and for symbols it lacks (the folders of each, read through the system's
// font cache or else the user's), rather than the desktop's whole font configuration, whose
// reading is most of what a first text costs at start-up.
//
// When the build found no such faces, when they are gone, or when FONTCONFIG_FILE or
// FONTCONFIG_PATH is set, the desktop's configuration is used as before; the family stays the same.

#include <QString>

namespace ui::fonts {

// Starts making the font set current on a background thread. Called once per process, before
// the Qt application object exists; a second call does nothing.
void beginPreparing();

// Waits until the set is current (at once when it was never started). Called before anything
// lays out or draws text.
void finishPreparing();

// Whether the platform's own set is the one in use (false when the desktop's is).
bool ownSetInUse();

// The system family: "WenQuanYi Micro Hei" unless the build was told another.
QString systemFamily();

// Makes the system family, unhinted and unshaped where a script allows, the application's font.
// Needs the Qt application object.
void applyApplicationFont();

} // namespace ui::fonts
