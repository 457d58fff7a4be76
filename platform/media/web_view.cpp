#include "platform/media/web_view.h"

#include <unistd.h>

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtDebug>

#include "platform/media/web_address.h"

namespace ui {
namespace {

bool g_engineEnabled = true;

// A page that only follows http and https links.
class GuardedPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
  }
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

// The engine's sandbox cannot run as root; switch it off, through the environment, only then,
// and before the engine first starts.
void prepareEngineEnvironment() {
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
}

}  // namespace

WebView::WebView(QWidget* parent) : View(parent) { setObjectName(QStringLiteral("webView")); }

WebView::~WebView() = default;

void WebView::setEngineEnabled(bool enabled) { g_engineEnabled = enabled; }
bool WebView::isEngineEnabled() { return g_engineEnabled; }

bool WebView::loadRequest(const std::string& address) {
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
  m_engine->load(QUrl(QString::fromStdString(address), QUrl::StrictMode));
  return true;
}

void WebView::startEngine() {
  if (m_engine != nullptr) {
    return;
  }
  prepareEngineEnvironment();
  m_engine = new QWebEngineView(this);
  // Off the record: no cookies, cache or history on disk. The profile is the page's child, so it
  // is released after the page.
  auto* profile = new QWebEngineProfile();
  auto* page = new GuardedPage(profile, m_engine);
  profile->setParent(page);
  QWebEngineSettings* settings = page->settings();
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  m_engine->setPage(page);
  QObject::connect(m_engine, &QWebEngineView::loadFinished, this, [this](bool ok) {
    if (m_finished) {
      m_finished(ok);
    }
  });
  m_engine->setGeometry(rect());
  m_engine->show();
}

QString WebView::pageTitle() const { return m_engine != nullptr ? m_engine->title() : QString(); }

void WebView::resizeEvent(QResizeEvent* event) {
  View::resizeEvent(event);
  if (m_engine != nullptr) {
    m_engine->setGeometry(rect());
  }
}

}  // namespace ui
