#pragma once

#include <QString>

namespace ui {

// The application's own folders. The home is the environment variable APP_HOME when set, else
// the per-user application data folder ("traffic-client" under the user's data location);
// "Documents" and "tmp" lie under it. Each is created on first use with mode 0700. Thread-safe.
class Paths
{
public:
    static QString homeDirectory();
    // Overrides the home; an empty path goes back to the default.
    static void setHome(const QString &path);
    // Documents folder (files the application keeps, "uuid.txt").
    static QString documentsDirectory();
    // Temporary folder (kept between runs here; "YHDH_Log.txt"). No trailing "/".
    static QString temporaryDirectory();
};

} // namespace ui
