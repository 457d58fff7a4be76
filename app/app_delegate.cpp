/*
 * Starts the application and holds the logged-in user for the screens. Settings, service paths and
 * scenes are set up before the run loop gets the delegate; the delegate then prepares the
 * code-table database at launch and closes it at termination. The static user accessors look up
 * the running delegate and go through its mutex, so callers on different threads share one
 * pointer.
 */
#include "app/app_delegate.h"

#include <iostream>
#include <string>

#include "app/kit/exapi.h"
#include "app/ns_user_info.h"
#include "app/scenes/app_scenes.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "service/code_table_db.h"
#include "service/paths.h"
#include "service/settings.h"

namespace {

AppDelegate *runningDelegate()
{
    // The cast gives null when no delegate is set or when it is of another class, and both static
    // accessors rely on that.
    return dynamic_cast<AppDelegate *>(ui::Application::delegate());
}

// Reads and installs the settings; on failure names the setting on the error stream.
void loadSettings(int argc, char **argv)
{
    const std::string path = Settings::locate(argc, argv);
    Settings settings;
    std::string error;
    if (!Settings::loadFile(path, settings, error)) {
        std::cerr << "settings: " << error << std::endl;
        // Nothing is installed on failure and start-up still goes on, so the application runs
        // without the settings of the file.
        return;
    }
    // A build version given by the deployment replaces the one of the build.
    if (!settings.buildVersion().empty())
        ui::Bundle::setBuildVersion(ui::text::fromUtf8(settings.buildVersion()));
    // This comes last because the move empties the local object, which the build version above is
    // still read from.
    Settings::install(std::move(settings));
}

} // namespace

int AppDelegate::runApplication(int argc, char **argv)
{
    loadSettings(argc, argv);
    installServicePaths();
    registerAppScenes();
    return ui::Application::run(argc, argv, std::make_shared<AppDelegate>());
}

void AppDelegate::installServicePaths()
{
    // The service layer gets a function rather than a path, so the folder is looked up when the
    // function is called.
    service::setDocumentsDirectoryProvider([] { return ui::text::toUtf8(ui::Paths::documentsDirectory()); });
}

bool AppDelegate::applicationDidFinishLaunching()
{
    const std::optional<QString> path = EXAPI::getDataBaseFile();
    // A missing database file is passed on as an empty path; launching succeeds either way.
    CodeTableDB::instance()->openOnFirstQuery(path ? ui::text::toUtf8(*path) : std::string());
    return true;
}

void AppDelegate::applicationWillTerminate()
{
    CodeTableDB::instance()->close();
}

std::shared_ptr<NSUserInfo> AppDelegate::userInfo() const
{
    // The lock covers the copying of the pointer, not the user object behind it. The returned
    // pointer keeps that object alive even if another thread stores a new user right after.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_userInfo;
}

void AppDelegate::storeUserInfo(std::shared_ptr<NSUserInfo> user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userInfo = std::move(user);
}

std::shared_ptr<NSUserInfo> AppDelegate::getUserInfo()
{
    AppDelegate *delegate = runningDelegate();
    return delegate != nullptr ? delegate->userInfo() : nullptr;
}

void AppDelegate::setUserInfo(std::shared_ptr<NSUserInfo> user)
{
    if (AppDelegate *delegate = runningDelegate())
        delegate->storeUserInfo(std::move(user));
}
