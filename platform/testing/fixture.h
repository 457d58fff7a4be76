#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace ui {
class Application;
class MemoryCredentialStore;
} // namespace ui

namespace ui::testing {

// The platform set-up of one test binary, made on first use and kept for the whole run:
// the offscreen Qt platform (unless QT_QPA_PLATFORM says otherwise), the web engine's sandbox
// switches when running as root, the application (with the "C" numeric locale), a temporary
// application home, the test time scale, an in-memory credential store, and recorders in place of
// process exit and of opening external addresses. Before each test (GoogleTest) the per-test
// state goes back to its start: recorders, notices, alerts, table alerts, menu, logs, keyboard, first
// responder, device version, bundle overrides, home, time scale, clock and credential store.
class Fixture
{
public:
    // The time scale tests run with: 3.0 s nominal waits take 30 ms.
    static constexpr double kTimeScale = 0.01;

    static Fixture &instance();
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    // The temporary application home of this run.
    QString home() const;
    // Exit statuses asked for through Application::terminate since the test began.
    const std::vector<int> &exitRequests() const { return m_exits; }
    // Addresses opened through Application::openURL since the test began.
    const QStringList &openedUrls() const { return m_urls; }
    // The in-memory credential store installed as the shared one.
    MemoryCredentialStore &credentials() { return *m_credentials; }

    // Puts the per-test state back (called before every test; tests may call it too).
    void resetForTest();

    // The end of a test program that ran with `status`. Once the web engine is loaded its threads
    // run until the Qt application goes, which the fixture never destroys: the program then ends
    // without running the static destructors under them (after a sanitizer build's leak check and
    // the removal of the home). Otherwise returns `status` for an ordinary exit.
    static int finishRun(int status);

private:
    Fixture();
    ~Fixture();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Application> m_app;
    std::shared_ptr<MemoryCredentialStore> m_credentials;
    std::vector<int> m_exits;
    QStringList m_urls;
};

} // namespace ui::testing
