#include "platform/testing/fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAFFIC_LEAK_CHECK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TRAFFIC_LEAK_CHECK 1
#endif
#ifdef TRAFFIC_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/media/web_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/application.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/credential_store.h"
#include "platform/runtime/device.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/memory_credential_store.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/time_scale.h"
#include "platform/views/animation.h"
#include "platform/views/keyboard.h"
#include "platform/views/responder.h"

namespace ui::testing {
namespace {

// Puts the per-test state back before every test.
class ResetListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override { Fixture::instance().resetForTest(); }
};

int g_argc = 1;
char g_name[] = "platform-test";
char *g_argv[] = {g_name, nullptr};

void setIfUnset(const char *name, const char *value)
{
    if (qEnvironmentVariableIsEmpty(name)) {
        qputenv(name, value);
    }
}

// The run's application home (with what the tests left in it: the device identifier, a
// remembered login) goes when the test program ends; the fixture itself is never destroyed.
std::string &homeToRemove()
{
    static auto *path = new std::string();
    return *path;
}

void removeHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(homeToRemove(), ignored);
}

} // namespace

Fixture &Fixture::instance()
{
    // Kept until the process ends: widgets and the Qt application must outlive every test.
    static Fixture *fixture = new Fixture();
    return *fixture;
}

Fixture::Fixture()
{
    setIfUnset("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0) {
        // The web engine refuses to start its sandbox as root.
        setIfUnset("QTWEBENGINE_DISABLE_SANDBOX", "1");
        setIfUnset("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    }
    m_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/traffic-test-XXXXXX"));
    m_home->setAutoRemove(false);
    homeToRemove() = QFile::encodeName(m_home->path()).toStdString();
    std::atexit(&removeHome);
    // Qt's runtime folder lives in the home too, rather than in a shared one of the system's.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir(m_home->path()).mkdir(QStringLiteral("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->path() + QStringLiteral("/runtime")));
    }
    Paths::setHome(m_home->path());
    m_app = std::make_unique<Application>(g_argc, g_argv);
    m_credentials = std::make_shared<MemoryCredentialStore>();
    CredentialStore::setShared(m_credentials);
    Application::setTerminateHandler([this](int status) { m_exits.push_back(status); });
    Application::setUrlOpener([this](const QString &url) {
        m_urls.push_back(url);
        return true;
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener());
    resetForTest();
}

Fixture::~Fixture() = default;

int Fixture::finishRun(int status)
{
    if (!WebView::isEngineLoaded())
        return status;
#ifdef TRAFFIC_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    removeHome();
    std::fflush(nullptr);
    std::_Exit(status);
}

QString Fixture::home() const
{
    return m_home->path();
}

void Fixture::resetForTest()
{
    // Work of the previous test finishes first, so nothing it posts lands in this one.
    dispatch::waitForBackgroundWork(5000);
    QCoreApplication::processEvents();
    for (AlertView *alert : AlertView::visibleAlerts()) {
        alert->dismissWithClickedButtonIndex(-1, false);
    }
    for (const auto &dialog : TableAlert::visibleAlerts()) {
        dialog->dismiss();
    }
    MenuController::shared().setMenuVisible(false, false);
    if (Responder *first = Responder::firstResponder()) {
        first->resignFirstResponder();
    }
    Keyboard::reset();
    Keyboard::setHeight(Keyboard::kDefaultHeight);
    QCoreApplication::processEvents();
    Notice::clearHistory();
    Animation::clearLog();
    Time::clearLog();
    Time::setScale(kTimeScale);
    Device::setSystemVersion(QStringLiteral("7.0"));
    Bundle::setResourcePath(QString());
    Bundle::setBuildVersion(QString());
    Paths::setHome(m_home->path());
    Clock::setSource({});
    m_credentials->clear();
    CredentialStore::setShared(m_credentials);
    m_exits.clear();
    m_urls.clear();
}

} // namespace ui::testing
