/*
 * Works out the application's home folder and the two folders under it, creating them on each
 * request. Only the override set by setHome is kept; the rest is worked out anew each time.
 */
#include "platform/runtime/paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <mutex>
#include <sys/stat.h>

namespace ui {
namespace {

struct PathsState
{
    std::mutex mutex;
    QString homeOverride;
};

// Allocated once and not destroyed, so the paths can still be asked for during exit.
PathsState &state()
{
    static PathsState *paths = new PathsState();
    return *paths;
}

// Makes `path` (and its parents) when missing; the folder itself gets mode 0700 either way,
// since it holds the user's data.
QString ensureDirectory(const QString &path)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

} // namespace

QString Paths::homeDirectory()
{
    QString home;
    {
        // The lock covers only the copy, not the file system work below.
        std::lock_guard<std::mutex> lock(state().mutex);
        home = state().homeOverride;
    }
    // The override comes first, then APP_HOME, then the default; an empty value counts as not set.
    if (home.isEmpty()) {
        home = qEnvironmentVariable("APP_HOME");
    }
    if (home.isEmpty()) {
        home
            = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/traffic-client");
    }
    // Drops a trailing slash, so "/data/app/" gives "/data/app/Documents" without a double one.
    return ensureDirectory(QDir::cleanPath(home));
}

void Paths::setHome(const QString &path)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().homeOverride = path;
}

QString Paths::documentsDirectory()
{
    return ensureDirectory(homeDirectory() + QStringLiteral("/Documents"));
}

QString Paths::temporaryDirectory()
{
    return ensureDirectory(homeDirectory() + QStringLiteral("/tmp"));
}

} // namespace ui
