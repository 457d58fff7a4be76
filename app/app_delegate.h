#pragma once
// The application delegate: opens and closes the code-table database and keeps the screens'
// copy of the logged-in user.

#include <memory>
#include <mutex>

#include "platform/runtime/application.h"

class NSUserInfo;

class AppDelegate : public ui::ApplicationDelegate
{
public:
    AppDelegate() = default;
    AppDelegate(const AppDelegate &) = delete;
    AppDelegate &operator=(const AppDelegate &) = delete;

    // The process entry: reads the settings (a missing or invalid file is reported on the error
    // stream by the name of the setting, and the start screen then takes its failure path),
    // installs the service paths, registers the scenes and runs the application with a new
    // AppDelegate. Returns the exit status.
    static int runApplication(int argc, char **argv);
    // Hands the application's documents folder (ui::Paths) to the service layer, which keeps the
    // device identifier there. runApplication calls it; so do the app's test programs.
    static void installServicePaths();

    // Opens the code-table database at the resource path when it is first queried; the result is
    // not looked at.
    bool applicationDidFinishLaunching() override;
    // Closes the code-table database.
    void applicationWillTerminate() override;

    // The screens' copy of the logged-in user; null until the first successful login. Safe to
    // call from any thread.
    std::shared_ptr<NSUserInfo> userInfo() const;
    // Sets the property (the class operation setUserInfo reaches it on the running delegate).
    void storeUserInfo(std::shared_ptr<NSUserInfo> user);

    // The userInfo of the running application's delegate (null when it is not an AppDelegate).
    static std::shared_ptr<NSUserInfo> getUserInfo();
    // Sets the userInfo of the running application's delegate; nothing when there is none.
    static void setUserInfo(std::shared_ptr<NSUserInfo> user);

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<NSUserInfo> m_userInfo;
};
