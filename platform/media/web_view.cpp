#include "platform/media/web_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QUrl>
#include <QWidget>
#include <QtDebug>

#include "platform/media/web_address.h"
#include "platform/media/web_engine_module.h"

QT_BEGIN_NAMESPACE
// Qt's own hooks for the context that every GL context of the application shares (the web
// engine's own start-up uses them too).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace ui {
namespace {

bool g_engineEnabled = true;

// The engine draws through a context shared with the application's, which Qt makes at start-up
// only when asked before the application exists. It is made here instead, just before the engine
// loads, so that a process that shows no web page never starts a GL driver.
void shareGlContext()
{
    if (qt_gl_global_share_context() != nullptr) {
        return;
    }
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create(); // may fail without a display; the engine then draws in software
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

struct EngineModule
{
    bool tried = false;
    WebEngineModule *module = nullptr; // kept loaded until the process ends
};

EngineModule &engineModule()
{
    static EngineModule state;
    return state;
}

// The module, loaded on first use; null (said once on the error stream) when it cannot be.
WebEngineModule *loadEngineModule()
{
    EngineModule &state = engineModule();
    if (!state.tried) {
        state.tried = true;
        shareGlContext();
        QPluginLoader loader(WebView::engineModulePath());
        state.module = qobject_cast<WebEngineModule *>(loader.instance());
        if (state.module == nullptr) {
            qWarning().noquote() << "web view: the web engine module could not be loaded:" << loader.errorString();
        }
    }
    return state.module;
}

} // namespace

WebView::WebView(QWidget *parent) : View(parent)
{
    setObjectName(QStringLiteral("webView"));
    if (g_engineEnabled) {
        loadEngineModule();
    }
}

WebView::~WebView()
{
    // The page's widget goes first, while the handler it may call is still here.
    if (m_engine) {
        delete m_engine->widget();
    }
}

void WebView::setEngineEnabled(bool enabled)
{
    g_engineEnabled = enabled;
}
bool WebView::isEngineEnabled()
{
    return g_engineEnabled;
}
bool WebView::isEngineLoaded()
{
    return engineModule().module != nullptr;
}

QString WebView::engineModulePath()
{
    const QString folder = qEnvironmentVariable("APP_PLUGINS");
    return QDir(folder.isEmpty() ? QStringLiteral(APP_PLUGIN_DIR) : folder)
        .filePath(QStringLiteral("traffic_web_engine"));
}

QWidget *WebView::engineView() const
{
    return m_engine ? m_engine->widget() : nullptr;
}

bool WebView::loadRequest(const std::string &address)
{
    if (!isLoadableWebAddress(address)) {
        m_refused = address;
        qWarning() << "web view refused an address that is not an absolute http or https URL";
        return false;
    }
    m_requested = address;
    ++m_loadCount;
    if (!g_engineEnabled) {
        return true;
    }
    startEngine();
    if (m_engine) {
        m_engine->load(QUrl(QString::fromStdString(address), QUrl::StrictMode));
    }
    return true;
}

void WebView::startEngine()
{
    if (m_engine) {
        return;
    }
    WebEngineModule *module = loadEngineModule();
    if (module == nullptr) {
        return;
    }
    m_engine = module->createPage(this, [this](bool ok) {
        if (m_finished) {
            m_finished(ok);
        }
    });
    m_engine->widget()->setGeometry(rect());
    m_engine->widget()->show();
}

QString WebView::pageTitle() const
{
    return m_engine ? m_engine->title() : QString();
}

void WebView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    if (m_engine) {
        m_engine->widget()->setGeometry(rect());
    }
}

} // namespace ui
