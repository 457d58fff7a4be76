#include "platform/runtime/dispatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/runtime/time_scale.h"

namespace ui::dispatch {
namespace {

std::atomic<int> g_pending {0};

// The works handed to the main thread. Qt's own posted events carry only a call that takes the
// oldest of them: what a work holds (a screen, its views) is never destroyed inside Qt's event
// queue, whose lock is held while the application discards the events it did not deliver, and
// whose destructors post events themselves (a view's deleteLater) and so would wait for that lock.
struct MainQueue
{
    std::mutex mutex;
    std::deque<std::function<void()>> works;
    bool closed = false;
};

MainQueue &mainQueue()
{
    static auto *queue = new MainQueue();
    return *queue;
}

void runOldestMainWork()
{
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> lock(mainQueue().mutex);
        if (mainQueue().works.empty()) {
            return;
        }
        work = std::move(mainQueue().works.front());
        mainQueue().works.pop_front();
    }
    work();
}

// Queues `work` for the main thread. Once the application has ended (or without one) nothing
// runs there any more: the work is then destroyed at once on the main thread, and left alone on
// any other, where what it holds (a screen) must not be destroyed; the process is ending anyway.
void enqueueMain(std::function<void()> work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app != nullptr) {
        std::lock_guard<std::mutex> lock(mainQueue().mutex);
        if (!mainQueue().closed) {
            mainQueue().works.push_back(std::move(work));
            work = nullptr;
        }
    }
    if (!work) {
        QMetaObject::invokeMethod(app, &runOldestMainWork, Qt::QueuedConnection);
    } else if (!isMainThread()) {
        new std::function<void()>(std::move(work));
    }
}

// Ends the count of one background work (taken when it was submitted) when the work returns.
struct FinishedWork
{
    FinishedWork() = default;
    ~FinishedWork() { --g_pending; }
    FinishedWork(const FinishedWork &) = delete;
    FinishedWork &operator=(const FinishedWork &) = delete;
};

// Hands a finished background work to the main thread to be destroyed there. What the work
// captured (a screen, its views) may be held by nothing else by now, and a screen must not be
// destroyed on a background thread.
void releaseWorkOnMain(std::function<void()> &work)
{
    if (work) {
        enqueueMain([held = std::move(work)]() mutable { held = nullptr; });
    }
}

} // namespace

void asyncMain(std::function<void()> work)
{
    if (work) {
        enqueueMain(std::move(work));
    }
}

void releaseOnMain(std::shared_ptr<const void> object)
{
    if (object) {
        enqueueMain([held = std::move(object)]() mutable { held.reset(); });
    }
}

void discardPendingMainWork()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mainQueue().mutex);
        mainQueue().closed = true;
        dropped.swap(mainQueue().works);
    }
    // Destroyed here, on the main thread and outside every lock: what they release may post events.
    dropped.clear();
}

void asyncGlobal(std::function<void()> work)
{
    if (!work) {
        return;
    }
    ++g_pending;
    QThreadPool::globalInstance()->start([work = std::move(work)]() mutable {
        FinishedWork finished;
        work();
        releaseWorkOnMain(work);
    });
}

void runInNewThread(std::function<void()> work)
{
    if (!work) {
        return;
    }
    ++g_pending;
    std::thread([work = std::move(work)]() mutable {
        FinishedWork finished;
        work();
        releaseWorkOnMain(work);
    }).detach();
}

void after(double seconds, std::function<void()> work)
{
    after(seconds, std::shared_ptr<const void>(), std::move(work));
}

void after(double seconds, std::shared_ptr<const void> keepAlive, std::function<void()> work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || !work) {
        return;
    }
    const int ms = Time::record(QStringLiteral("after"), seconds);
    QTimer::singleShot(ms, app, [keepAlive = std::move(keepAlive), work = std::move(work)] { work(); });
}

void after(double seconds, QObject *context, std::function<void()> work)
{
    if (context == nullptr || !work) {
        return;
    }
    const int ms = Time::record(QStringLiteral("after"), seconds);
    QTimer::singleShot(ms, context, std::move(work));
}

void sleepFor(double seconds)
{
    const int ms = Time::record(QStringLiteral("sleep"), seconds);
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

bool isMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

int pendingBackgroundWork()
{
    return g_pending.load();
}

bool waitForBackgroundWork(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (g_pending.load() > 0) {
        if (deadline.hasExpired()) {
            return false;
        }
        if (isMainThread()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace ui::dispatch
