#pragma once

#include "platform/views/responder.h"

namespace ui {

// The application's delegate: told about the application's life. Every call comes on the main
// thread; the defaults do nothing (and launching answers yes).
class ApplicationDelegate : public Responder
{
public:
    ApplicationDelegate() = default;
    ~ApplicationDelegate() override = default;

    // After the initial screen has been made and before its view loads.
    virtual bool applicationDidFinishLaunching() { return true; }
    // On a normal quit of the event loop; not on Application::terminate.
    virtual void applicationWillTerminate() { }
    virtual void applicationWillResignActive() { }
    virtual void applicationDidEnterBackground() { }
    virtual void applicationWillEnterForeground() { }
    virtual void applicationDidBecomeActive() { }
};

} // namespace ui
