// The guard of a screen's action: a second start while the call runs is ignored, and the action
// can start again once its completion has run.
#include "app/kit/action_guard.h"
#include "platform/testing/drivers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The guard is a member of a shared object because runGuardedAsyncThenMain takes the owner and a
// pointer to the guard member.
struct Screen
{
    ActionGuard guard;
    int completions = 0;
};

TEST(ActionGuardTest, ASecondStartWhileTheCallRunsIsIgnored)
{
    auto screen = std::make_shared<Screen>();
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> works {0};
    // The work blocks until release is set, so the first call is certainly still running when the
    // second start is tried. The flag then stays true, and the third start passes straight
    // through. Waiting with a predicate also covers a notify that comes before the worker has
    // begun to wait.
    auto work = [&] {
        ++works;
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return release; });
    };
    auto completion = [screen] { ++screen->completions; };

    EXPECT_TRUE(runGuardedAsyncThenMain(screen, &Screen::guard, work, completion));
    EXPECT_TRUE(screen->guard.running());
    EXPECT_FALSE(runGuardedAsyncThenMain(screen, &Screen::guard, work, completion));
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    ASSERT_TRUE(ui::testing::waitUntil([&] { return screen->completions == 1; }));
    EXPECT_FALSE(screen->guard.running()) << "released before the completion ran";
    // The count is still 1, so the refused start did not run its work later either.
    EXPECT_EQ(works.load(), 1);

    EXPECT_TRUE(runGuardedAsyncThenMain(screen, &Screen::guard, work, completion));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return screen->completions == 2; }));
    EXPECT_EQ(works.load(), 2);
}

TEST(ActionGuardTest, BeginAndEndByHand)
{
    ActionGuard guard;
    EXPECT_FALSE(guard.running());
    EXPECT_TRUE(guard.begin());
    // A second begin is refused while the guard is held; only end makes begin answer true again.
    EXPECT_FALSE(guard.begin());
    guard.end();
    EXPECT_TRUE(guard.begin());
}

} // namespace
