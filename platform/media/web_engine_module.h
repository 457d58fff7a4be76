#pragma once
// The seam between the web view and the web engine. The engine is large, so it lives in a module
// of its own that the platform loads when the first web view needs it; nothing else links it.

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

class QUrl;
class QWidget;

namespace ui {

// The engine's view of one web view's page.
class WebEnginePage
{
public:
    virtual ~WebEnginePage() = default;
    // The widget that shows the page (a child of the web view).
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual QString title() const = 0;
};

// What the module gives: pages held to the web view's rules (only http and https navigation, no
// windows, no local files, no script bridge, nothing kept on disk).
class WebEngineModule
{
public:
    virtual ~WebEngineModule() = default;
    // A page in a new widget under `parent`; `finished(ok)` runs on the main thread each time a
    // load ends.
    virtual std::unique_ptr<WebEnginePage> createPage(QWidget *parent, std::function<void(bool)> finished) = 0;
};

} // namespace ui

#define UI_WEB_ENGINE_MODULE_IID "traffic.platform.WebEngineModule/1"
Q_DECLARE_INTERFACE(ui::WebEngineModule, UI_WEB_ENGINE_MODULE_IID)
