#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/application_delegate.h"

class QApplication;
class QWidget;

namespace ui {

class View;
class ViewController;

// The running application: the Qt application, its delegate and its one phone-sized window
// (320 x 568 points). Making it (or the test fixture's) keeps number formatting in the "C" locale
// whatever the user's locale is. Main thread only.
class Application
{
public:
    static constexpr int kWindowWidth = 320;
    static constexpr int kWindowHeight = 568;

    // Makes the Qt application when there is none yet (argc and argv must outlive it).
    Application(int &argc, char **argv);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // The process entry: makes the application, launches the storyboard's initial screen and runs
    // the event loop; answers the exit status.
    static int run(int argc, char **argv, std::shared_ptr<ApplicationDelegate> delegate,
        const std::string &mainStoryboard = "MainStoryboard");

    // The application, or null before one is made.
    static Application *instance();

    // Launches in the platform's order: the initial screen of `mainStoryboard` is made, the
    // delegate's did-finish-launching runs, then the window shows that screen (which loads its
    // view). Answers the delegate's answer; with no initial screen the window stays empty.
    bool launch(std::shared_ptr<ApplicationDelegate> delegate, const std::string &mainStoryboard = "MainStoryboard");
    // Runs the event loop until quit; the delegate's will-terminate runs on a normal quit.
    int exec();

    // The delegate of the running application, or null.
    static ApplicationDelegate *delegate();
    // The application's window (made on first use), or null without an application.
    static View *window();
    // Replaces the window's root screen.
    static void setRootViewController(const std::shared_ptr<ViewController> &controller);
    static std::shared_ptr<ViewController> rootViewController();

    // Opens an external address (the system's browser by default). Answers whether it was handed
    // on. The application stays where it is.
    static bool openURL(const QString &url);
    // Replaces what openURL does (tests record the address); an empty handler restores the default.
    static void setUrlOpener(std::function<bool(const QString &)> opener);

    // Ends the process at once with `status` (std::exit by default); the delegate's will-terminate
    // does not run.
    static void terminate(int status);
    // Replaces what terminate does (tests record the status); an empty handler restores the default.
    static void setTerminateHandler(std::function<void(int)> handler);

    // Puts LC_NUMERIC back to "C" (Qt sets the user's locale when it starts).
    static void useCNumericLocale();

private:
    std::unique_ptr<QApplication> m_ownedApp;
    std::shared_ptr<ApplicationDelegate> m_delegate;
};

} // namespace ui
