/*
 * Checks the in-memory credential store by itself, then the shared store that callers reach
 * through CredentialStore::shared(). The first three tests each use a local store, so their
 * entries stay apart. The last two rely on the test fixture, whose own store is installed as the
 * shared one; the final test swaps in another and shows that calls go there while the fixture's
 * store keeps its entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/credential_store.h"
#include "platform/runtime/memory_credential_store.h"
#include "platform/testing/fixture.h"

namespace {

const std::string kService = "traffic-client";

TEST(MemoryCredentialStore, KeepsOneSecretPerServiceAndAccount)
{
    ui::MemoryCredentialStore store;
    EXPECT_EQ(store.password(kService, "remembered-login"), std::nullopt);
    ASSERT_TRUE(store.setPassword(kService, "remembered-login", "s3cr3t-密码"));
    ASSERT_TRUE(store.setPassword(kService, "other", "x"));
    ASSERT_TRUE(store.setPassword("another-app", "remembered-login", "y"));
    EXPECT_EQ(store.password(kService, "remembered-login"), std::optional<std::string>("s3cr3t-密码"));
    // Service and account together form the key: the three entries share a service or an account
    // in pairs, but none replaces another.
    EXPECT_EQ(store.count(), 3);

    ASSERT_TRUE(store.setPassword(kService, "remembered-login", "")); // replaced, even by an empty one
    // An empty secret is a stored value, distinct from std::nullopt, which means that there is no
    // entry.
    EXPECT_EQ(store.password(kService, "remembered-login"), std::optional<std::string>(""));
    EXPECT_TRUE(store.remove(kService, "remembered-login"));
    EXPECT_TRUE(store.remove(kService, "remembered-login")); // none stored afterwards: still true
    EXPECT_EQ(store.password(kService, "remembered-login"), std::nullopt);
    EXPECT_EQ(store.password("another-app", "remembered-login"), std::optional<std::string>("y"));
}

TEST(MemoryCredentialStore, AnUnreachableStoreHasNothingAndTakesNothing)
{
    ui::MemoryCredentialStore store;
    ASSERT_TRUE(store.setPassword(kService, "a", "kept"));
    store.setReachable(false);
    // Reading from an unreachable store looks the same as finding no entry; only the false from
    // setPassword and remove tells the two apart.
    EXPECT_EQ(store.password(kService, "a"), std::nullopt);
    EXPECT_FALSE(store.setPassword(kService, "b", "lost"));
    EXPECT_FALSE(store.remove(kService, "a"));
    store.setReachable(true);
    // Losing reach does not drop entries, and the refused write to "b" is not made up for later.
    EXPECT_EQ(store.password(kService, "a"), std::optional<std::string>("kept"));
    EXPECT_EQ(store.password(kService, "b"), std::nullopt);
}

TEST(MemoryCredentialStore, TakesCallsFromSeveralThreads)
{
    ui::MemoryCredentialStore store;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop changes it while the threads run; store can be a reference
        // because all threads are joined before it goes away.
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 200; ++i) {
                store.setPassword(kService, "account" + std::to_string(t), std::to_string(i));
                store.password(kService, "account" + std::to_string(t));
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    // Each thread writes only its own account, so the result does not depend on how they
    // interleave: four entries, each ending at the last value, 199.
    EXPECT_EQ(store.count(), 4);
    EXPECT_EQ(store.password(kService, "account3"), std::optional<std::string>("199"));
}

TEST(CredentialStore, TheFixtureInstallsItsInMemoryStore)
{
    // Compares addresses, so an equal copy of the fixture's store would not pass.
    EXPECT_EQ(&ui::CredentialStore::shared(), &ui::testing::Fixture::instance().credentials());
}

TEST(CredentialStore, ReplacingTheSharedStoreRedirectsEveryCaller)
{
    ASSERT_TRUE(ui::CredentialStore::shared().setPassword(kService, "remembered-login", "in-fixture-store"));
    // The test keeps its own shared pointer, so it can look into the replacement directly and not
    // only through shared().
    auto replacement = std::make_shared<ui::MemoryCredentialStore>();
    ui::CredentialStore::setShared(replacement);
    EXPECT_EQ(&ui::CredentialStore::shared(), replacement.get());
    EXPECT_EQ(ui::CredentialStore::shared().password(kService, "remembered-login"), std::nullopt);
    ASSERT_TRUE(ui::CredentialStore::shared().setPassword(kService, "remembered-login", "in-replacement"));
    EXPECT_EQ(replacement->password(kService, "remembered-login"), std::optional<std::string>("in-replacement"));
    EXPECT_EQ(ui::testing::Fixture::instance().credentials().password(kService, "remembered-login"),
        std::optional<std::string>("in-fixture-store"));
}

} // namespace
