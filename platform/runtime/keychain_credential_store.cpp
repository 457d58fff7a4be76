/*
 * Runs each credential call as a QtKeychain job on a separate thread and blocks the caller until
 * the job answers or its time runs out. setPassword, password and remove convert their strings,
 * pass a JobKind to runJob and turn the JobResult into a return value and a stored error text. The
 * store behind CredentialStore::shared() sits in one mutex-guarded slot, filled on first use
 * unless setShared filled it before.
 */
#include "platform/runtime/keychain_credential_store.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <future>
#include <mutex>
#include <qt6keychain/keychain.h>

#include "platform/runtime/memory_credential_store.h"

namespace ui {
namespace {

// What one keychain job answered.
struct JobResult
{
    // Starts as a failure, so a result that was not filled in cannot read as success.
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QByteArray data;
};

enum class JobKind
{
    Read,
    Write,
    Delete
};

// One long-lived thread with its own event loop runs every keychain job: the library queues its
// jobs on an object of the thread that first used it, and the caller's event loop is never
// entered while it waits.
QThread *keychainThread()
{
    // The static initialiser runs once even when several threads call at the same time. The thread
    // object is not deleted here, because destroying a QThread that still runs aborts the process.
    static QThread *thread = [] {
        auto *t = new QThread();
        t->setObjectName(QStringLiteral("keychain"));
        t->start();
        return t;
    }();
    return thread;
}

// Set once a call timed out: the store is treated as unreachable from then on, so later calls
// do not each wait for the time-out again.
std::atomic<bool> g_unreachable {false};

// Posts the job to the keychain thread and waits on a future for the result. The promise is shared
// with the job's handler, so an answer that comes after the time-out still has a valid place to
// go.
JobResult runJob(JobKind kind, const QString &service, const QString &key, const QByteArray &data, int timeoutMs)
{
    if (g_unreachable.load()) {
        return JobResult {
            QKeychain::NoBackendAvailable, QStringLiteral("the credential store did not answer earlier"), {}};
    }
    auto promise = std::make_shared<std::promise<JobResult>>();
    std::future<JobResult> future = promise->get_future();
    // Has no parent, since moveToThread refuses an object with one. It must move before the call
    // below is queued, because the lambda runs on the thread that owns it.
    auto *context = new QObject();
    context->moveToThread(keychainThread());
    QMetaObject::invokeMethod(
        context,
        [kind, service, key, data, promise, context] {
            QKeychain::Job *job = nullptr;
            if (kind == JobKind::Read) {
                job = new QKeychain::ReadPasswordJob(service);
            } else if (kind == JobKind::Write) {
                auto *write = new QKeychain::WritePasswordJob(service);
                write->setBinaryData(data);
                job = write;
            } else {
                job = new QKeychain::DeletePasswordJob(service);
            }
            // The finished handler deletes the job itself, after reading its result.
            job->setAutoDelete(false);
            job->setInsecureFallback(false);
            job->setKey(key);
            // Connected before start(), so that the signal cannot be missed.
            QObject::connect(job, &QKeychain::Job::finished, context, [promise, job, context] {
                JobResult result;
                result.error = job->error();
                result.errorText = job->errorString();
                // Only a read carries data; for a write or a delete the cast gives null and data
                // stays empty.
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job)) {
                    result.data = read->binaryData();
                }
                promise->set_value(result);
                // Deleted later rather than at once, because the job is still emitting its signal
                // and context is the receiver.
                job->deleteLater();
                context->deleteLater();
            });
            job->start();
        },
        Qt::QueuedConnection);
    // Timing out does not cancel the job: a write may still take effect after its caller was told
    // false.
    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready) {
        g_unreachable = true;
        return JobResult {
            QKeychain::NoBackendAvailable, QStringLiteral("the credential store did not answer in time"), {}};
    }
    return future.get();
}

std::shared_ptr<CredentialStore> &sharedSlot()
{
    static std::shared_ptr<CredentialStore> store;
    return store;
}

std::mutex &sharedMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

CredentialStore &CredentialStore::shared()
{
    std::lock_guard<std::mutex> lock(sharedMutex());
    std::shared_ptr<CredentialStore> &store = sharedSlot();
    // An empty slot, at the start or after setShared(nullptr), gets a keychain store with the
    // default time-out.
    if (!store) {
        store = std::make_shared<KeychainCredentialStore>();
    }
    return *store;
}

void CredentialStore::setShared(std::shared_ptr<CredentialStore> store)
{
    std::lock_guard<std::mutex> lock(sharedMutex());
    sharedSlot() = std::move(store);
}

KeychainCredentialStore::KeychainCredentialStore(int timeoutMs) : m_timeoutMs(timeoutMs) { }

bool KeychainCredentialStore::setPassword(
    const std::string &service, const std::string &account, const std::string &secret)
{
    const JobResult result = runJob(JobKind::Write, QString::fromStdString(service), QString::fromStdString(account),
        QByteArray::fromStdString(secret), m_timeoutMs);
    setLastError(result.error == QKeychain::NoError ? std::string() : result.errorText.toStdString());
    return result.error == QKeychain::NoError;
}

std::optional<std::string> KeychainCredentialStore::password(const std::string &service, const std::string &account)
{
    const JobResult result
        = runJob(JobKind::Read, QString::fromStdString(service), QString::fromStdString(account), {}, m_timeoutMs);
    if (result.error != QKeychain::NoError) {
        // A missing entry is no failure: the result is empty and so is the error text, which lets
        // lastError() tell it from a store that did not answer.
        setLastError(result.error == QKeychain::EntryNotFound ? std::string() : result.errorText.toStdString());
        return std::nullopt;
    }
    setLastError(std::string());
    return result.data.toStdString();
}

bool KeychainCredentialStore::remove(const std::string &service, const std::string &account)
{
    const JobResult result
        = runJob(JobKind::Delete, QString::fromStdString(service), QString::fromStdString(account), {}, m_timeoutMs);
    // Removing an entry that does not exist counts as success, so a repeated removal also answers
    // true.
    const bool gone = result.error == QKeychain::NoError || result.error == QKeychain::EntryNotFound;
    setLastError(gone ? std::string() : result.errorText.toStdString());
    return gone;
}

std::string KeychainCredentialStore::lastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

void KeychainCredentialStore::setLastError(const std::string &error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastError = error;
}

} // namespace ui
