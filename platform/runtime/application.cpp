#include "platform/runtime/application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTranslator>
#include <QUrl>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/controllers/storyboard.h"
#include "platform/controllers/view_controller.h"
#include "platform/controllers/window_root.h"
#include "platform/runtime/control_channel.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/paths.h"
#include "platform/views/font_set.h"
#include "platform/views/view.h"

namespace ui {
namespace {

Application *g_instance = nullptr;
std::atomic<ApplicationDelegate *> g_delegate {nullptr};
QPointer<View> g_window;

std::mutex &handlerMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::function<bool(const QString &)> &urlOpener()
{
    static std::function<bool(const QString &)> opener;
    return opener;
}
std::function<void(int)> &terminateHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

// Ends the event loop when the application's window is closed, whatever other top-level widget
// is still about (the platform's window is the application).
class QuitOnClose : public QObject
{
public:
    explicit QuitOnClose(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a running event loop is ended: tests close windows without one.
        if (event->type() == QEvent::Close && watched == parent() && QThread::currentThread()->loopLevel() > 0) {
            QCoreApplication::quit();
        }
        return false;
    }
};

// The widgets' own texts (file chooser, standard buttons) in Chinese, as every text of the
// application is, whatever the desktop's language.
void installQtTranslations(QCoreApplication *app)
{
    auto *translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

Application::Application(int &argc, char **argv)
{
    if (QApplication::instance() == nullptr) {
        // The font set is made ready while Qt starts, and is ready before any text is laid out.
        fonts::beginPreparing();
        m_ownedApp = std::make_unique<QApplication>(argc, argv);
        fonts::finishPreparing();
        fonts::applyApplicationFont();
    }
    QCoreApplication::setApplicationName(QStringLiteral("traffic-client"));
    installQtTranslations(QCoreApplication::instance());
    useCNumericLocale();
    g_instance = this;
}

Application::~Application()
{
    if (g_instance == this) {
        g_instance = nullptr;
    }
    if (m_ownedApp) {
        // Nothing more runs on the main thread; what is still waiting for it is destroyed now, while
        // the screens it holds can still hand their views to the event queue.
        dispatch::discardPendingMainWork();
    }
    g_delegate = nullptr;
    if (g_window) {
        setWindowRootViewController(g_window.data(), nullptr);
        delete g_window.data();
    }
    m_delegate.reset();
    if (m_ownedApp) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Application *Application::instance()
{
    return g_instance;
}

void Application::useCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

int Application::run(
    int argc, char **argv, std::shared_ptr<ApplicationDelegate> delegate, const std::string &mainStoryboard)
{
    auto application = std::make_unique<Application>(argc, argv);
    application->launch(std::move(delegate), mainStoryboard);
    const int status = application->exec();
    if (dispatch::pendingBackgroundWork() > 0) {
        // A call still runs in the background (a service that does not answer): the process does not
        // wait for it, and nothing it uses is torn down under it.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    application.reset();
    return status;
}

bool Application::launch(std::shared_ptr<ApplicationDelegate> delegate, const std::string &mainStoryboard)
{
    ControlChannel::openFromEnvironment();
    m_delegate = std::move(delegate);
    g_delegate = m_delegate.get();
    // The initial screen exists before launching finishes; its view loads only when the window
    // shows it, after the delegate's answer.
    std::shared_ptr<ViewController> initial = Storyboard::named(mainStoryboard).instantiateInitialViewController();
    const bool answer = m_delegate ? m_delegate->applicationDidFinishLaunching() : true;
    View *shownWindow = window();
    if (initial) {
        setWindowRootViewController(shownWindow, initial);
    }
    shownWindow->show();
    if (m_delegate) {
        m_delegate->applicationDidBecomeActive();
    }
    return answer;
}

int Application::exec()
{
    const int status = QApplication::exec();
    if (ApplicationDelegate *delegate = g_delegate.load()) {
        delegate->applicationWillTerminate();
    }
    return status;
}

ApplicationDelegate *Application::delegate()
{
    return g_delegate.load();
}

View *Application::window()
{
    if (g_window.isNull() && QApplication::instance() != nullptr) {
        auto *window = new View();
        window->setObjectName(QStringLiteral("applicationWindow"));
        window->setWindowTitle(QStringLiteral("交通安全服务"));
        window->setBackgroundColor(Qt::white);
        window->setFixedSize(kWindowWidth, kWindowHeight);
        new QuitOnClose(window);
        g_window = window;
    }
    return g_window.data();
}

void Application::setRootViewController(const std::shared_ptr<ViewController> &controller)
{
    if (View *shownWindow = window()) {
        setWindowRootViewController(shownWindow, controller);
    }
}

std::shared_ptr<ViewController> Application::rootViewController()
{
    return g_window ? windowRootViewController(g_window.data()) : nullptr;
}

bool Application::openURL(const QString &url)
{
    std::function<bool(const QString &)> opener;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        opener = urlOpener();
    }
    if (opener) {
        return opener(url);
    }
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && !address.scheme().isEmpty() && QDesktopServices::openUrl(address);
}

void Application::setUrlOpener(std::function<bool(const QString &)> opener)
{
    std::lock_guard<std::mutex> lock(handlerMutex());
    urlOpener() = std::move(opener);
}

void Application::terminate(int status)
{
    std::function<void(int)> handler;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = terminateHandler();
    }
    if (handler) {
        handler(status);
        return;
    }
    std::exit(status);
}

void Application::setTerminateHandler(std::function<void(int)> handler)
{
    std::lock_guard<std::mutex> lock(handlerMutex());
    terminateHandler() = std::move(handler);
}

} // namespace ui
