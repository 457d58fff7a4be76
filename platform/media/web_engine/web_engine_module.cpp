// The web engine module: the engine-backed pages of ui::WebView, loaded by the platform with the
// first web view. Only this module links the web engine.

#include <unistd.h>

#include <QObject>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/media/web_engine_module.h"

namespace {

// A page that only follows http and https links and opens no windows.
class GuardedPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        const QString scheme = url.scheme().toLower();
        return scheme == QLatin1String("http") || scheme == QLatin1String("https");
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

class EnginePage : public ui::WebEnginePage
{
public:
    EnginePage(QWidget *parent, std::function<void(bool)> finished) : m_view(new QWebEngineView(parent))
    {
        // Off the record: no cookies, cache or history on disk. The profile is the page's child, so
        // it is released after the page.
        auto *profile = new QWebEngineProfile();
        auto *page = new GuardedPage(profile, m_view);
        profile->setParent(page);
        QWebEngineSettings *settings = page->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        m_view->setPage(page);
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [finished = std::move(finished)](bool ok) {
            if (finished)
                finished(ok);
        });
    }

    QWidget *widget() override { return m_view; }
    void load(const QUrl &url) override { m_view->load(url); }
    QString title() const override { return m_view->title(); }

private:
    QWebEngineView *m_view; // owned by its parent, the web view
};

// The engine's sandbox cannot run as root; switch it off, through the environment, only then,
// and before the engine first starts.
void prepareEngineEnvironment()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

class TrafficWebEngineModule : public QObject, public ui::WebEngineModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID UI_WEB_ENGINE_MODULE_IID)
    Q_INTERFACES(ui::WebEngineModule)

public:
    std::unique_ptr<ui::WebEnginePage> createPage(QWidget *parent, std::function<void(bool)> finished) override
    {
        prepareEngineEnvironment();
        return std::make_unique<EnginePage>(parent, std::move(finished));
    }
};

#include "web_engine_module.moc"
