#pragma once

#include <QString>
#include <optional>

namespace ui {

// The application bundle: its resource folder and its information values. The resource folder
// is the environment variable APP_RESOURCES when set, else the folder the build made; pictures
// are in its "images" folder. The build version comes from the build and can be overridden.
// Thread-safe.
class Bundle
{
public:
    static QString resourcePath();
    // Overrides the resource folder; an empty path goes back to the default.
    static void setResourcePath(const QString &path);
    // The full path of resource `name` (a file directly in the resource folder, or a relative
    // path below it), or no value when there is no such file.
    static std::optional<QString> pathForResource(const QString &name);
    // The path a picture of that name would have (it may not exist).
    static QString imagePath(const QString &name);

    // The build version ("CFBundleVersion"), not a short marketing version.
    static QString buildVersion();
    // Overrides the build version; an empty text goes back to the build's.
    static void setBuildVersion(const QString &version);
    // The information value under `key` ("CFBundleVersion"); "" for other keys.
    static QString infoValue(const QString &key);
};

} // namespace ui
