#include "platform/runtime/application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QUrl>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <mutex>

#include "platform/runtime/paths.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/view.h"
#include "platform/controllers/view_controller.h"
#include "platform/controllers/window_root.h"

namespace ui {
namespace {

Application* g_instance = nullptr;
std::atomic<ApplicationDelegate*> g_delegate{nullptr};
QPointer<View> g_window;

std::mutex& handlerMutex() {
  static std::mutex mutex;
  return mutex;
}
std::function<bool(const QString&)>& urlOpener() {
  static std::function<bool(const QString&)> opener;
  return opener;
}
std::function<void(int)>& terminateHandler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

Application::Application(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) {
    m_ownedApp = std::make_unique<QApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("traffic-client"));
  useCNumericLocale();
  g_instance = this;
}

Application::~Application() {
  if (g_instance == this) {
    g_instance = nullptr;
  }
  g_delegate = nullptr;
  if (g_window) {
    setWindowRootViewController(g_window.data(), nullptr);
    delete g_window.data();
  }
  m_delegate.reset();
}

Application* Application::instance() { return g_instance; }

void Application::useCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

int Application::run(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate,
                     const std::string& mainStoryboard) {
  Application application(argc, argv);
  application.launch(std::move(delegate), mainStoryboard);
  return application.exec();
}

bool Application::launch(std::shared_ptr<ApplicationDelegate> delegate, const std::string& mainStoryboard) {
  m_delegate = std::move(delegate);
  g_delegate = m_delegate.get();
  // The initial screen exists before launching finishes; its view loads only when the window
  // shows it, after the delegate's answer.
  std::shared_ptr<ViewController> initial = Storyboard::named(mainStoryboard).instantiateInitialViewController();
  const bool answer = m_delegate ? m_delegate->applicationDidFinishLaunching() : true;
  View* shownWindow = window();
  if (initial) {
    setWindowRootViewController(shownWindow, initial);
  }
  shownWindow->show();
  if (m_delegate) {
    m_delegate->applicationDidBecomeActive();
  }
  return answer;
}

int Application::exec() {
  const int status = QApplication::exec();
  if (ApplicationDelegate* delegate = g_delegate.load()) {
    delegate->applicationWillTerminate();
  }
  return status;
}

ApplicationDelegate* Application::delegate() { return g_delegate.load(); }

View* Application::window() {
  if (g_window.isNull() && QApplication::instance() != nullptr) {
    auto* window = new View();
    window->setObjectName(QStringLiteral("applicationWindow"));
    window->setWindowTitle(QStringLiteral("交通安全服务"));
    window->setBackgroundColor(Qt::white);
    window->setFixedSize(kWindowWidth, kWindowHeight);
    g_window = window;
  }
  return g_window.data();
}

void Application::setRootViewController(const std::shared_ptr<ViewController>& controller) {
  if (View* shownWindow = window()) {
    setWindowRootViewController(shownWindow, controller);
  }
}

std::shared_ptr<ViewController> Application::rootViewController() {
  return g_window ? windowRootViewController(g_window.data()) : nullptr;
}

bool Application::openURL(const QString& url) {
  std::function<bool(const QString&)> opener;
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

void Application::setUrlOpener(std::function<bool(const QString&)> opener) {
  std::lock_guard<std::mutex> lock(handlerMutex());
  urlOpener() = std::move(opener);
}

void Application::terminate(int status) {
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

void Application::setTerminateHandler(std::function<void(int)> handler) {
  std::lock_guard<std::mutex> lock(handlerMutex());
  terminateHandler() = std::move(handler);
}

}  // namespace ui
