/*
 * Stores, reads, replaces and removes secrets through the credential store and checks that they
 * live in the keyring and not in readable files. Entries are keyed by service and account, and
 * outlive the store object that wrote them. The home folder is searched for the secret's bytes
 * both after a successful write and after a failed one. SilentBus stands in for a desktop that
 * hangs, and its test needs a separate process because the bus address has to be in place before
 * the first bus call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/runtime/credential_store.h"
#include "platform/runtime/keychain_credential_store.h"

// Runs inside a private session bus with an unlocked keyring daemon (run_in_keyring_session.sh):
// the application's store talks to a real Secret Service.
namespace {

const std::string kService = "traffic-client-test";

TEST(KeychainCredentialStore, KeepsReplacesAndDeletesASecretInTheKeyring)
{
    ui::KeychainCredentialStore store;
    const std::string account = "remembered-login";
    // Removing must report success even when there is no such entry. It also clears anything left
    // under this account, so the next check starts from nothing.
    ASSERT_TRUE(store.remove(kService, account)) << store.lastError();
    EXPECT_FALSE(store.password(kService, account).has_value());

    ASSERT_TRUE(store.setPassword(kService, account, "s3cr3t-密码")) << store.lastError();
    EXPECT_EQ(store.password(kService, account), std::optional<std::string>("s3cr3t-密码"));

    ASSERT_TRUE(store.setPassword(kService, account, "second")) << store.lastError();
    EXPECT_EQ(store.password(kService, account), std::optional<std::string>("second"));

    // Another account of the same service is a separate entry.
    EXPECT_FALSE(store.password(kService, "someone-else").has_value());

    ASSERT_TRUE(store.remove(kService, account)) << store.lastError();
    EXPECT_FALSE(store.password(kService, account).has_value());
}

TEST(KeychainCredentialStore, AnEmptySecretIsStoredAsEmpty)
{
    ui::KeychainCredentialStore store;
    ASSERT_TRUE(store.setPassword(kService, "empty", "")) << store.lastError();
    // An empty secret must come back as a value holding "", which differs from the empty optional
    // that means no entry.
    EXPECT_EQ(store.password(kService, "empty"), std::optional<std::string>(""));
    EXPECT_TRUE(store.remove(kService, "empty"));
}

// The files under the home folder (where a plain-text fallback would write) that hold `secret`.
std::vector<std::string> homeFilesHolding(const std::string &secret)
{
    std::vector<std::string> found;
    // Hidden brings in dot files and dot folders, where settings are commonly kept; without it a
    // plain-text copy there would be missed.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Compares raw bytes, so the UTF-8 characters match as stored. A file that cannot be
        // opened is skipped and not reported, and an empty secret would match any readable file.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.c_str())) {
            found.push_back(file.fileName().toStdString());
        }
    }
    return found;
}

TEST(KeychainCredentialStore, TheApplicationsStoreIsTheSecretServiceAndWritesNoPlainText)
{
    ui::CredentialStore &shared = ui::CredentialStore::shared();
    // shared() returns the base type, so the cast is what shows which store the application got. A
    // different store ends the test before a secret is handed to it.
    ASSERT_NE(dynamic_cast<ui::KeychainCredentialStore *>(&shared), nullptr);
    const std::string secret = "plain-text-never-5b2e-密码";
    ASSERT_TRUE(shared.setPassword(kService, "remembered-login", secret));
    EXPECT_EQ(shared.password(kService, "remembered-login"), std::optional<std::string>(secret));
    // The search has to run while the entry still exists; after the remove below, a leaked copy
    // might already be gone.
    EXPECT_EQ(homeFilesHolding(secret), std::vector<std::string> {});
    EXPECT_TRUE(shared.remove(kService, "remembered-login"));
}

TEST(KeychainCredentialStore, EntriesAreSharedByStoresAndThreads)
{
    {
        ui::KeychainCredentialStore writer;
        ASSERT_TRUE(writer.setPassword(kService, "remembered-login", "written-by-another-store")) << writer.lastError();
    }
    ui::KeychainCredentialStore reader;
    EXPECT_EQ(reader.password(kService, "remembered-login"), std::optional<std::string>("written-by-another-store"));

    std::atomic<int> completeRounds {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The loop variable is captured by value because it changes while threads run. The reader
        // and the counter are captured by reference and stay alive until the joins.
        threads.emplace_back([&reader, &completeRounds, t] {
            const std::string account = "thread-" + std::to_string(t);
            const std::string secret = "密码-" + std::to_string(t);
            // Accounts differ per thread, so rounds do not overwrite each other, and differing
            // secrets would reveal a mixed-up reply. The chain stops at the first failed step,
            // leaving the count below 4.
            if (reader.setPassword(kService, account, secret) && reader.password(kService, account) == secret
                && reader.remove(kService, account)) {
                ++completeRounds;
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(completeRounds.load(), 4);
    EXPECT_TRUE(reader.remove(kService, "remembered-login"));
}

// A session bus that takes connections and never answers, as a hung desktop would.
class SilentBus
{
public:
    SilentBus() : m_socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("bus")));
        // The strict comparison leaves room for the terminating zero supplied by the zeroed
        // struct: with the 108-byte sun_path of Linux, a path of 107 bytes fits and one of 108
        // does not.
        if (m_socket >= 0 && static_cast<std::size_t>(path.size()) < sizeof address.sun_path) {
            std::copy(path.begin(), path.end(), address.sun_path);
            // Nothing ever calls accept. The kernel completes connections into the backlog, so a
            // client connects normally and then waits for a reply that does not come.
            m_listening = ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                && ::listen(m_socket, 16) == 0;
        }
        // Built even when the socket could not be set up, so check listening() before using the
        // address.
        m_address = "unix:path=" + path;
    }
    ~SilentBus()
    {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    // The object owns a descriptor; a copy would close it a second time.
    SilentBus(const SilentBus &) = delete;
    SilentBus &operator=(const SilentBus &) = delete;

    bool listening() const { return m_listening; }
    const QByteArray &address() const { return m_address; }

private:
    // Members are destroyed after the destructor body, so the socket is closed before its folder
    // is removed.
    QTemporaryDir m_dir;
    int m_socket;
    bool m_listening = false;
    QByteArray m_address;
};

// The bus address must be set before this process first uses a bus, so the wrapper script runs
// this suite in a process of its own (and says so through KEYRING_TEST_OWN_PROCESS).
TEST(SilentSecretService, AStoreThatNeverAnswersTimesOutAndKeepsNothing)
{
    if (qEnvironmentVariableIsEmpty("KEYRING_TEST_OWN_PROCESS")) {
        GTEST_SKIP() << "run by run_in_keyring_session.sh in a process of its own";
    }
    SilentBus bus;
    ASSERT_TRUE(bus.listening());
    // Has to come before the store is used, and stays changed for the rest of the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address());
    ui::KeychainCredentialStore store(300);
    EXPECT_FALSE(store.setPassword(kService, "remembered-login", "never-kept"));
    EXPECT_FALSE(store.lastError().empty());
    // A read that fails and a missing entry both give no value; only lastError() carries the
    // reason.
    EXPECT_FALSE(store.password(kService, "remembered-login").has_value());
    EXPECT_FALSE(store.remove(kService, "remembered-login"));
    EXPECT_EQ(homeFilesHolding("never-kept"), std::vector<std::string> {});
}

} // namespace

int main(int argc, char **argv)
{
    // Created before the tests and destroyed after them, so Qt has its application object for the
    // whole run.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
