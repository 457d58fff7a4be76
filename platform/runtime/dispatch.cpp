#include "platform/runtime/dispatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <thread>

#include "platform/runtime/time_scale.h"

namespace ui::dispatch {
namespace {

std::atomic<int> g_pending{0};

// Ends the count of one background work (taken when it was submitted) when the work returns.
struct FinishedWork {
  FinishedWork() = default;
  ~FinishedWork() { --g_pending; }
  FinishedWork(const FinishedWork&) = delete;
  FinishedWork& operator=(const FinishedWork&) = delete;
};

// Hands a finished background work to the main thread to be destroyed there. What the work
// captured (a screen, its views) may be held by nothing else by now, and a screen must not be
// destroyed on a background thread.
void releaseOnMain(std::function<void()>& work) {
  std::function<void()> held;
  held.swap(work);
  QCoreApplication* app = QCoreApplication::instance();
  if (!held || app == nullptr) {
    return;
  }
  QMetaObject::invokeMethod(app, [held = std::move(held)]() mutable { held = nullptr; }, Qt::QueuedConnection);
}

}  // namespace

void asyncMain(std::function<void()> work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !work) {
    return;
  }
  QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

void asyncGlobal(std::function<void()> work) {
  if (!work) {
    return;
  }
  ++g_pending;
  QThreadPool::globalInstance()->start([work = std::move(work)]() mutable {
    FinishedWork finished;
    work();
    releaseOnMain(work);
  });
}

void runInNewThread(std::function<void()> work) {
  if (!work) {
    return;
  }
  ++g_pending;
  std::thread([work = std::move(work)]() mutable {
    FinishedWork finished;
    work();
    releaseOnMain(work);
  }).detach();
}

void after(double seconds, std::function<void()> work) { after(seconds, std::shared_ptr<const void>(), std::move(work)); }

void after(double seconds, std::shared_ptr<const void> keepAlive, std::function<void()> work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !work) {
    return;
  }
  const int ms = Time::record(QStringLiteral("after"), seconds);
  QTimer::singleShot(ms, app, [keepAlive = std::move(keepAlive), work = std::move(work)] { work(); });
}

void after(double seconds, QObject* context, std::function<void()> work) {
  if (context == nullptr || !work) {
    return;
  }
  const int ms = Time::record(QStringLiteral("after"), seconds);
  QTimer::singleShot(ms, context, std::move(work));
}

void sleepFor(double seconds) {
  const int ms = Time::record(QStringLiteral("sleep"), seconds);
  if (ms > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

bool isMainThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

int pendingBackgroundWork() { return g_pending.load(); }

bool waitForBackgroundWork(int timeoutMs) {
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

}  // namespace ui::dispatch
