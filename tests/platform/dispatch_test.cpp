/*
 * Checks the queues that take work off the main thread and back, the time scale that shortens
 * their delays, and the center that hands posts to observers. The test bodies count as the main
 * thread, so a completion queued there waits until the body turns the event loop. Values written
 * by workers are therefore atomic, locked or published through an atomic, while main-thread
 * callbacks write plain variables. Callbacks capture locals by reference, so a test has to wait
 * for them, or remove its observers, before it ends.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/dispatch.h"
#include "platform/runtime/notification_center.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/drivers.h"
#include "platform/views/responder.h"

namespace {

namespace dispatch = ui::dispatch;
using ui::testing::waitUntil;

// The background-call routine of the screens, as the utility layer builds it on these queues.
void runAsyncThenMain(std::function<void()> work, std::function<void()> completion)
{
    // The completion is queued only once the work has returned, which gives the order the tests
    // rely on. The lambda is not mutable, so both captured functions are const inside it.
    dispatch::asyncGlobal([work = std::move(work), completion = std::move(completion)] {
        work();
        dispatch::asyncMain(completion);
    });
}

TEST(Dispatch, CompletionRunsOnTheMainThreadAfterItsWorkAndAfterTheCallerReturned)
{
    std::vector<std::string> events;
    std::mutex mutex;
    // The worker writes workOnMain before it stores this flag, and the test reads workOnMain only
    // after loading true here, so the plain bool is visible by then.
    std::atomic<bool> workDone {false};
    bool workOnMain = true;
    bool completionOnMain = false;
    // Worker and main thread both append to events, so each append and each look at its size takes
    // the lock.
    auto log = [&](const std::string &e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(e);
    };
    runAsyncThenMain(
        [&] {
            workOnMain = dispatch::isMainThread();
            log("work");
            workDone = true;
        },
        [&] {
            completionOnMain = dispatch::isMainThread();
            log("completion");
        });
    // Even when the work is done at once, nothing comes back before this function returns to the
    // event loop.
    while (!workDone.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // workDone is set inside the work, before the completion is queued. The pause gives the worker
    // time to queue it, so that it is most likely already waiting when "caller returned" is
    // logged.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    log("caller returned");
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size() == 3;
    }));
    EXPECT_EQ(events, (std::vector<std::string> {"work", "caller returned", "completion"}));
    EXPECT_FALSE(workOnMain);
    EXPECT_TRUE(completionOnMain);
}

TEST(Dispatch, CompletionsComeInTheOrderTheWorksFinished)
{
    // Needs no lock, because completions run on the main thread and the test reads the vector
    // there too.
    std::vector<int> completions;
    std::atomic<bool> releaseFirst {false};
    // Work 1 starts first but finishes last; works run in parallel on the global queue.
    runAsyncThenMain(
        [&] {
            while (!releaseFirst.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        },
        [&] { completions.push_back(1); });
    runAsyncThenMain([] {}, [&] { completions.push_back(2); });
    runAsyncThenMain([] {}, [&] { completions.push_back(3); });
    // Works 2 and 3 can only finish while work 1 is still held if the queue runs them beside it.
    // Their order relative to each other is left open, so only the size is checked.
    ASSERT_TRUE(waitUntil([&] { return completions.size() == 2; }));
    releaseFirst = true;
    ASSERT_TRUE(waitUntil([&] { return completions.size() == 3; }));
    EXPECT_EQ(completions.back(), 1);
}

// Counts on which thread it is destroyed.
struct ThreadWitness
{
    ThreadWitness(std::atomic<int> &onMain, std::atomic<int> &elsewhere) : onMain(onMain), elsewhere(elsewhere) { }
    // Both branches name an atomic itself, not a copy, so the increment lands in the chosen
    // counter. The counters have to outlive the last witness.
    ~ThreadWitness() { ++(dispatch::isMainThread() ? onMain : elsewhere); }
    std::atomic<int> &onMain;
    std::atomic<int> &elsewhere;
};

TEST(Dispatch, WhatABackgroundWorkHeldIsReleasedOnTheMainThread)
{
    // A screen captured by its work alone (the user has left it) must not be destroyed on the
    // worker thread when the work ends.
    std::atomic<int> onMain {0};
    std::atomic<int> elsewhere {0};
    // One witness per way of starting work, hence the total of 2 awaited below.
    for (auto start : {&dispatch::asyncGlobal, &dispatch::runInNewThread}) {
        auto witness = std::make_shared<ThreadWitness>(onMain, elsewhere);
        // The sleep makes the work outlast this loop turn, in which the local pointer goes, so
        // that the closure is left holding the last reference.
        start([witness] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    }
    ASSERT_TRUE(dispatch::waitForBackgroundWork(3000));
    // Waits for the sum, so that a release on the wrong thread also ends the wait and then shows
    // up in the separate counts.
    ASSERT_TRUE(waitUntil([&] { return onMain.load() + elsewhere.load() == 2; }));
    EXPECT_EQ(onMain.load(), 2);
    EXPECT_EQ(elsewhere.load(), 0);
}

TEST(Dispatch, RunInNewThreadUsesAThreadOfItsOwnPerCall)
{
    std::mutex mutex;
    std::vector<std::thread::id> ids;
    std::atomic<int> inside {0};
    std::atomic<int> most {0};
    for (int i = 0; i < 3; ++i) {
        dispatch::runInNewThread([&] {
            // The counter is never lowered, yet it stands for threads inside at once, since none
            // leaves before the third has entered unless its time runs out.
            const int now = ++inside;
            int seen = most.load();
            // Raises the maximum without ever lowering it. With now = 2 and seen = 1 it stores 2;
            // if another thread stored 3 first, the failed exchange reloads seen as 3 and the loop
            // ends.
            while (now > seen && !most.compare_exchange_weak(seen, now)) { }
            // Each stays until all three are inside at once, which only threads of their own can be;
            // the bound only ends a wait that could never succeed.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (most.load() < 3 && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::yield();
            }
            std::lock_guard<std::mutex> lock(mutex);
            ids.push_back(std::this_thread::get_id());
        });
    }
    // Run one after another, the first two calls would each sit out 10 s, 20 s together, and miss
    // this limit of 15 s.
    ASSERT_TRUE(dispatch::waitForBackgroundWork(15000));
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], std::this_thread::get_id());
    EXPECT_EQ(most.load(), 3); // all three ran at the same time
}

TEST(Dispatch, DelayedCallRunsOnTheMainThreadAtItsNominalDelay)
{
    // At this scale the 3.0 s delay takes about 30 ms, while the record still holds the nominal
    // 3.0.
    ui::Time::setScale(0.01);
    bool ran = false;
    bool onMain = false;
    auto target = std::make_shared<int>(7);
    std::weak_ptr<int> watch = target;
    dispatch::after(3.0, target, [&] {
        ran = true;
        onMain = dispatch::isMainThread();
    });
    target.reset();
    EXPECT_FALSE(watch.expired()); // the delayed call keeps its target until it has run
    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("after")), std::vector<double> {3.0});
    EXPECT_FALSE(ran); // never at once, only from the event loop once its time is up
    ASSERT_TRUE(waitUntil([&] { return ran; }, 2000));
    EXPECT_TRUE(onMain);
    // ran is set while the call is still under way, so the loop gets another turn in which the
    // call can let go of its target.
    ui::testing::pump();
    EXPECT_TRUE(watch.expired());
}

TEST(Dispatch, DelayedCallWithAContextDiesWithIt)
{
    bool ran = false;
    auto *context = new QObject();
    dispatch::after(1.0, context, [&] { ran = true; });
    delete context;
    // Waits twice the delay, so a call that had survived its context would have run by now.
    ui::testing::waitNominal(2.0);
    EXPECT_FALSE(ran);
}

TEST(Dispatch, SleepIsScaledAndRecorded)
{
    ui::Time::setScale(0.01);
    const auto start = std::chrono::steady_clock::now();
    dispatch::runInNewThread([] { dispatch::sleepFor(1.0); });
    ASSERT_TRUE(dispatch::waitForBackgroundWork(3000));
    // 1.0 s at scale 0.01 is 10 ms. Only a lower bound is checked, as thread start and scheduling
    // can add to it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10));
    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("sleep")), std::vector<double> {1.0});
}

TEST(TimeScale, RefusesANonPositiveScale)
{
    ui::Time::setScale(0.5);
    ui::Time::setScale(0);
    ui::Time::setScale(-1);
    // The refused 0 and -1 leave the earlier 0.5 in force, so 3.0 s becomes 3000 * 0.5 = 1500 ms.
    // A negative delay gives 0.
    EXPECT_EQ(ui::Time::scale(), 0.5);
    EXPECT_EQ(ui::Time::scaledMilliseconds(3.0), 1500);
    EXPECT_EQ(ui::Time::scaledMilliseconds(-1), 0);
}

class Screen : public ui::Responder
{ };

TEST(NotificationCenter, ObserversDieWithTheirOwner)
{
    auto &center = ui::NotificationCenter::defaultCenter();
    std::vector<std::string> seen;
    auto screen = std::make_unique<Screen>();
    center.addObserver(screen.get(), "Ping", [&](const ui::Notification &n) { seen.push_back("screen " + n.name); });
    int plain = 0;
    // The owner is the address of an int, which cannot tell the center when it goes, so this
    // observer has to be removed by hand.
    center.addObserver(&plain, "Ping", [&](const ui::Notification &n) {
        seen.push_back("plain " + n.userInfo.value(QStringLiteral("k")).toString().toStdString());
    });
    center.post("Ping", {{QStringLiteral("k"), QStringLiteral("v")}});
    center.post("Other");
    EXPECT_EQ(seen, (std::vector<std::string> {"screen Ping", "plain v"}));

    screen.reset();
    center.post("Ping");
    EXPECT_EQ(seen.size(), 3u);
    // This post carries no user info, so the lookup of "k" yields an empty string after the
    // prefix.
    EXPECT_EQ(seen.back(), "plain ");
    center.removeObserver(&plain);
    EXPECT_EQ(center.observerCount(&plain), 0);
}

TEST(NotificationCenter, AnObserverRemovedDuringAPostGetsNothingMore)
{
    auto &center = ui::NotificationCenter::defaultCenter();
    int first = 0;
    int second = 0;
    int calls = 0;
    // Relies on observers being called in the order they were added: the first removes the second
    // before its turn, which leaves one call instead of two.
    center.addObserver(&first, "Ping", [&](const ui::Notification &) {
        ++calls;
        center.removeObserver(&second);
    });
    center.addObserver(&second, "Ping", [&](const ui::Notification &) { ++calls; });
    center.post("Ping");
    EXPECT_EQ(calls, 1);
    // The center is shared by the whole process and this callback refers to locals, so it must not
    // stay registered after the test.
    center.removeObserver(&first);
}

} // namespace
