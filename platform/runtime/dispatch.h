#pragma once

#include <QPointer>
#include <functional>
#include <memory>

class QObject;

namespace ui::dispatch {

// Runs `work` on the main thread from the event loop, after everything posted before it.
// Callable from any thread; it never runs before the caller has returned to the event loop.
// Once the application has ended, nothing runs any more (see discardPendingMainWork).
void asyncMain(std::function<void()> work);

// Keeps `object` alive until the main thread is back in its event loop and releases it there.
// Callable from any thread.
void releaseOnMain(std::shared_ptr<const void> object);

// Called by the application as it ends, on the main thread: destroys the works still waiting
// for the main thread without running them, and runs none handed over later.
void discardPendingMainWork();

// Runs `work` on the global concurrent queue (a thread pool): several works may run in
// parallel, in no guaranteed order. Returns at once. Callable from any thread. Once `work` has
// run, it (with what it captured) is destroyed on the main thread, so a screen it held is never
// destroyed on a background thread.
void asyncGlobal(std::function<void()> work);

// Runs `work` on a new thread of its own (one per call). Returns at once. As with asyncGlobal,
// `work` is destroyed on the main thread once it has run.
void runInNewThread(std::function<void()> work);

// Runs `work` on the main thread after `seconds` (nominal; time-scaled, see ui::Time, and
// recorded there). The call keeps `keepAlive` alive until then, as the platform keeps a delayed
// call's target.
void after(double seconds, std::function<void()> work);
void after(double seconds, std::shared_ptr<const void> keepAlive, std::function<void()> work);
// As above, but nothing runs when `context` is destroyed first.
void after(double seconds, QObject *context, std::function<void()> work);

// Sleeps the calling thread for `seconds` (nominal; time-scaled and recorded).
void sleepFor(double seconds);

// Whether the caller runs on the main thread.
bool isMainThread();

// The number of works started by asyncGlobal / runInNewThread that have not finished yet.
int pendingBackgroundWork();
// Waits (running the main event loop when called there) until no background work is pending,
// at most `timeoutMs`; answers whether none is pending.
bool waitForBackgroundWork(int timeoutMs);

} // namespace ui::dispatch
