/*
 * Locates resource files and answers the build version, with overrides that take precedence over
 * the environment and the compiled-in values. File lookups start from resourcePath() on each call,
 * so a changed override or APP_RESOURCES applies to the next lookup. Both overrides live in one
 * state guarded by one mutex.
 */
#include "platform/runtime/bundle.h"

#include <QDir>
#include <QFileInfo>
#include <mutex>

namespace ui {
namespace {

struct BundleState
{
    std::mutex mutex;
    QString resourceOverride;
    QString versionOverride;
};

BundleState &state()
{
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static BundleState *bundle = new BundleState();
    return *bundle;
}

} // namespace

QString Bundle::resourcePath()
{
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (!state().resourceOverride.isEmpty()) {
            return state().resourceOverride;
        }
    }
    const QString fromEnvironment = qEnvironmentVariable("APP_RESOURCES");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QStringLiteral(APP_RESOURCE_DIR);
}

void Bundle::setResourcePath(const QString &path)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().resourceOverride = path;
}

std::optional<QString> Bundle::pathForResource(const QString &name)
{
    // Splitting on '/' makes only a whole ".." component count: "x/../a" is refused, "a..b" is
    // not.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    const QString path = QDir(resourcePath()).filePath(name);
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    return path;
}

QString Bundle::imagePath(const QString &name)
{
    return QDir(resourcePath()).filePath(QStringLiteral("images/") + name);
}

QString Bundle::buildVersion()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().versionOverride.isEmpty() ? QStringLiteral(APP_BUILD_VERSION) : state().versionOverride;
}

void Bundle::setBuildVersion(const QString &version)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().versionOverride = version;
}

QString Bundle::infoValue(const QString &key)
{
    // buildVersion() locks the non-recursive mutex itself, so a caller must not already hold it.
    return key == QLatin1String("CFBundleVersion") ? buildVersion() : QString();
}

} // namespace ui
