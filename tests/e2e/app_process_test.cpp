// The application process as a person runs it: started offscreen against the fake service, its
// window closed from outside through the test control channel (TRAFFIC_TEST_CONTROL_FD).

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/running_fake.h"
#include "fakeservice/testing/temp_dir.h"
#include "service/json_read.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Bounds on what a person would call prompt, generous so that a loaded machine cannot fail them.
constexpr std::chrono::seconds kScreenBound {60};
constexpr std::chrono::seconds kExitBound {20};

// One run of trafficapp with a socket as its control channel and a home of its own.
class AppProcess
{
public:
    AppProcess(const std::string &settingsPath, const std::string &home)
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        m_control = ends[0];
        // The child's end becomes its descriptor 3, which exec keeps open.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], kChildFd);

        std::map<std::string, std::string> env;
        for (char **entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::size_t eq = text.find('=');
            if (eq != std::string::npos)
                env[text.substr(0, eq)] = text.substr(eq + 1);
        }
        // Nothing of the run lands in the user's folders, and no desktop session is reached.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "TRAFFIC_SETTINGS"})
            env.erase(name);
        env["HOME"] = home;
        env["XDG_DATA_HOME"] = home + "/data";
        env["XDG_CONFIG_HOME"] = home + "/config";
        env["XDG_CACHE_HOME"] = home + "/cache";
        env["XDG_RUNTIME_DIR"] = home + "/runtime";
        env["TMPDIR"] = home + "/tmp";
        env["QT_QPA_PLATFORM"] = "offscreen";
        env["TRAFFIC_TEST_CONTROL_FD"] = std::to_string(kChildFd);
        std::vector<std::string> envText;
        for (const auto &[name, value] : env)
            envText.push_back(name + "=" + value);
        std::vector<char *> envp;
        for (std::string &text : envText)
            envp.push_back(text.data());
        envp.push_back(nullptr);

        std::string program = TRAFFICAPP_PATH;
        std::string flag = "--settings";
        std::string settings = settingsPath;
        char *argv[] = {program.data(), flag.data(), settings.data(), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
    }

    // Kills a process the test left running, so that a failed test leaves nothing behind.
    ~AppProcess()
    {
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_control >= 0)
            ::close(m_control);
    }
    AppProcess(const AppProcess &) = delete;
    AppProcess &operator=(const AppProcess &) = delete;

    bool started() const { return m_pid > 0; }

    // Reads the channel until the application reports `scene` shown; false when the bound passes
    // or the process closes the channel first. Every line read is kept in lines().
    bool waitForScreen(const std::string &scene)
    {
        const std::string wanted = "shown " + scene;
        const Clock::time_point deadline = Clock::now() + kScreenBound;
        for (;;) {
            for (std::size_t end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
                m_lines.push_back(m_pending.substr(0, end));
                m_pending.erase(0, end + 1);
                if (m_lines.back() == wanted)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd in {m_control, POLLIN, 0};
            if (::poll(&in, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char buffer[256];
            const ssize_t got = ::read(m_control, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            m_pending.append(buffer, static_cast<std::size_t>(got));
        }
    }
    const std::vector<std::string> &lines() const { return m_lines; }

    // The files the running process has mapped (its /proc maps), one line each.
    std::string mappedFiles() const
    {
        std::ifstream maps("/proc/" + std::to_string(m_pid) + "/maps");
        return std::string(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>());
    }

    // Asks the application to close its window.
    bool closeWindow()
    {
        const char command[] = "close\n";
        return ::send(m_control, command, sizeof command - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof command - 1);
    }

    // Waits up to `bound` for the process to end; its wait status, or nullopt while it still runs.
    std::optional<int> waitForExit(std::chrono::seconds bound)
    {
        const Clock::time_point deadline = Clock::now() + bound;
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_exited = true;
                return status;
            }
            if (done < 0 || Clock::now() >= deadline)
                return std::nullopt;
            // Polling the child's state; the bound above, not this pause, decides the outcome.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    static constexpr int kChildFd = 3;
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_control = -1;
    std::string m_pending;
    std::vector<std::string> m_lines;
};

class AppProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.ok()) << fake.error();
        ASSERT_TRUE(home.ok());
        for (const char *folder : {"/data", "/config", "/cache", "/runtime", "/tmp"})
            ASSERT_EQ(::mkdir((home.path() + folder).c_str(), 0700), 0);
        Json::Value settings = fake::testing::demoSettingsJson();
        settings["service"]["port"] = fake.service().port();
        settingsPath = home.file("settings.json");
        std::ofstream(settingsPath) << service::jsonread::writeCompact(settings);
    }

    // Closes the window and expects the process to end on its own, promptly and with status 0.
    static void expectCleanExitOnClose(AppProcess &app)
    {
        ASSERT_TRUE(app.closeWindow());
        const std::optional<int> status = app.waitForExit(kExitBound);
        ASSERT_TRUE(status.has_value()) << "still running " << kExitBound.count() << " s after its window closed";
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }

    bool calledAlready(const std::string &jkid)
    {
        for (const fake::CallRecord &call : fake.service().calls()) {
            if (call.jkid == jkid)
                return true;
        }
        return false;
    }

    fake::testing::RunningFake fake {false};
    fake::testing::TempDir home {"trafficapp-home"};
    std::string settingsPath;
};

TEST_F(AppProcessTest, ClosingTheWindowAtTheLoginScreenEndsTheProcess)
{
    AppProcess app(settingsPath, home.path());
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(app.waitForScreen("LoginViewController")) << testing::PrintToString(app.lines());
    expectCleanExitOnClose(app);
}

// What only later screens need is loaded when they need it: at the login screen the process has
// mapped neither SQLite (the code tables) nor the web engine (the bank's page).
TEST_F(AppProcessTest, TheLoginScreenComesWithoutTheLibrariesOfLaterScreens)
{
    AppProcess app(settingsPath, home.path());
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(app.waitForScreen("LoginViewController")) << testing::PrintToString(app.lines());
    const std::string maps = app.mappedFiles();
    ASSERT_NE(maps.find("libQt6Widgets"), std::string::npos) << "the process's maps were not read";
    EXPECT_EQ(maps.find("libsqlite3"), std::string::npos);
    EXPECT_EQ(maps.find("WebEngine"), std::string::npos);
    expectCleanExitOnClose(app);
}

TEST_F(AppProcessTest, ClosingTheWindowDuringACallThatNeverReturnsEndsTheProcess)
{
    // The version check reaches the service, which holds it unanswered; the call's own deadline
    // (a minute in the demo settings) is far beyond the bound of the exit.
    fake.service().injectFault("RES_C001", fake::Fault::neverAnswer());
    AppProcess app(settingsPath, home.path());
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(app.waitForScreen("StartViewController")) << testing::PrintToString(app.lines());
    const Clock::time_point deadline = Clock::now() + kScreenBound;
    while (!calledAlready("RES_C001") && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(calledAlready("RES_C001"));
    expectCleanExitOnClose(app);
}

} // namespace
