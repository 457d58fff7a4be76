#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/views/view.h"

namespace ui {

class WebEnginePage;

// Shows a web page. Only an address that passes the strict URL check and names an http or https
// host is loaded (see web_address.h); any other address loads nothing and leaves the view as it
// was. The page gets no script bridge, may not read local files, may not navigate to other
// schemes, and keeps no cookies or cache on disk. The web engine is a module of its own, loaded
// with the first web view (see web_engine_module.h): a process that never makes one never maps
// it. The engine's page starts with the first load.
class WebView : public View
{
public:
    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Loads `address`; true when it was accepted. Every accepted address is recorded.
    bool loadRequest(const std::string &address);
    // The last accepted address ("" before any).
    const std::string &requestedUrl() const { return m_requested; }
    // The last refused address ("" when none was refused).
    const std::string &refusedUrl() const { return m_refused; }
    // How many addresses were accepted.
    int loadCount() const { return m_loadCount; }

    // Called on the main thread when a page load ends, with whether it succeeded.
    void setLoadFinishedHandler(std::function<void(bool ok)> handler) { m_finished = std::move(handler); }
    // The title of the page shown ("" before any).
    QString pageTitle() const;
    // The engine's view (null until the first accepted load, or when the engine could not be
    // loaded).
    QWidget *engineView() const;

    // Whether the web engine module is loaded in this process.
    static bool isEngineLoaded();
    // The file the web engine module is loaded from: in the folder named by the environment
    // variable APP_PLUGINS when set, else in the folder the build made.
    static QString engineModulePath();

    // With the engine switched off, accepted addresses are only recorded (for tests of screens
    // that must not start the engine). On by default.
    static void setEngineEnabled(bool enabled);
    static bool isEngineEnabled();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void startEngine();

    std::string m_requested;
    std::string m_refused;
    int m_loadCount = 0;
    std::function<void(bool)> m_finished;
    std::unique_ptr<WebEnginePage> m_engine;
};

} // namespace ui
