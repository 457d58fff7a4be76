// The world database: what a fresh demo world holds, and the failures the executable relies on.

#include "fakeservice/testing/temp_dir.h"
#include "fakeservice/world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class WorldTest : public ::testing::Test
{
protected:
    fake::testing::TempDir tmp{"world-test"};
    const std::string &dir = tmp.path();

    void SetUp() override { ASSERT_TRUE(tmp.ok()); }
};

TEST_F(WorldTest, FreshDemoWorldHasVerifiedAndUnverifiedAccountsWithTheirRecords)
{
    const std::string path = dir + "/world.db3";
    std::string error;
    ASSERT_TRUE(fake::World::createFresh(path, &error)) << error;
    const auto world = fake::World::open(path, &error);
    ASSERT_TRUE(world) << error;

    const auto users = world->query("SELECT YHDH, SMBJ, FZJG FROM users ORDER BY YHDH");
    ASSERT_GE(users.size(), 2u);
    EXPECT_EQ(users[0].at("SMBJ"), "1");
    EXPECT_EQ(users[1].at("SMBJ"), "-1");
    // Every account's licence and vehicles exist as full records, plates without "岵".
    EXPECT_EQ(world->value("SELECT count(*) FROM users u WHERE NOT EXISTS "
                           "(SELECT 1 FROM licences l WHERE l.SFZMHM = u.SFZMHM)"), "0");
    EXPECT_EQ(world->value("SELECT count(*) FROM veh_bindings b WHERE NOT EXISTS "
                           "(SELECT 1 FROM vehicles v WHERE v.HPHM = b.HPHM AND v.HPZL = b.HPZL)"), "0");
    EXPECT_EQ(world->value("SELECT count(*) FROM vehicles WHERE HPHM LIKE '岵%'"), "0");

    // A fresh world replaces the old file: a change does not survive it.
    world->execute("DELETE FROM veh_bindings");
    ASSERT_TRUE(fake::World::createFresh(path, &error)) << error;
    EXPECT_NE(fake::World::open(path)->value("SELECT count(*) FROM veh_bindings"), "0");
}

TEST_F(WorldTest, BadWorldSqlAndForeignFilesAreRefused)
{
    std::string error;
    const std::string bad = dir + "/bad.db3";
    EXPECT_FALSE(fake::World::createFromSql(bad, "INSERT INTO no_such_table VALUES (1);", &error));
    EXPECT_NE(error.find("no_such_table"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(bad));

    EXPECT_EQ(fake::World::open(dir + "/missing.db3", &error), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing.db3"));

    const std::string foreign = dir + "/foreign.db3";
    std::ofstream(foreign) << "not a database";
    EXPECT_EQ(fake::World::open(foreign, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(WorldTest, TransactionRollsBackWhenTheWorkSaysNo)
{
    const std::string path = dir + "/world.db3";
    ASSERT_TRUE(fake::World::createFresh(path));
    const auto world = fake::World::open(path);
    const std::string before = world->value("SELECT count(*) FROM users");
    EXPECT_FALSE(world->transaction([&] {
        world->execute("DELETE FROM users");
        return false;
    }));
    EXPECT_EQ(world->value("SELECT count(*) FROM users"), before);
    EXPECT_EQ(world->nextNumber("SXH"), "200");
    EXPECT_EQ(world->nextNumber("SXH"), "201");
}

} // namespace
