// The world database: what a fresh demo world holds, and the failures the executable relies on.

#include "fakeservice/testing/temp_dir.h"
#include "fakeservice/world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Checks a world database file end to end: createFresh writes it, open hands back a handle, and
// SQL sent through that handle shows what the file holds. GoogleTest builds a new fixture for each
// test, so each one works in its own temporary directory and can delete rows or drop tables
// without disturbing the others. Query results are compared as text, counts included. The later
// tests cover the refusals, where open gives null and createFromSql gives false, and a transaction
// that is undone.
class WorldTest : public ::testing::Test
{
protected:
    fake::testing::TempDir tmp {"world-test"};
    // A reference into tmp, so tmp has to stay declared above it: members are initialised in
    // declaration order.
    const std::string &dir = tmp.path();

    // A fatal failure in SetUp keeps the test body from running, so no test writes to a directory
    // that was not made.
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
    // Fatal, because the next lines index the first two rows; ORDER BY in the query fixes which
    // accounts those are.
    ASSERT_GE(users.size(), 2u);
    EXPECT_EQ(users[0].at("SMBJ"), "1");
    EXPECT_EQ(users[1].at("SMBJ"), "-1");
    // Every account's licence and vehicles exist as full records, plates without "岵".
    EXPECT_EQ(world->value("SELECT count(*) FROM users u WHERE NOT EXISTS "
                           "(SELECT 1 FROM licences l WHERE l.SFZMHM = u.SFZMHM)"),
        "0");
    // A binding points at its vehicle by HPHM and HPZL together, so a match on the plate alone
    // does not count.
    EXPECT_EQ(world->value("SELECT count(*) FROM veh_bindings b WHERE NOT EXISTS "
                           "(SELECT 1 FROM vehicles v WHERE v.HPHM = b.HPHM AND v.HPZL = b.HPZL)"),
        "0");
    EXPECT_EQ(world->value("SELECT count(*) FROM vehicles WHERE HPHM LIKE '岵%'"), "0");

    // A fresh world replaces the old file: a change does not survive it.
    world->execute("DELETE FROM veh_bindings");
    // The handle from the first open is still alive here, so createFresh must cope with replacing
    // a file that is in use.
    ASSERT_TRUE(fake::World::createFresh(path, &error)) << error;
    EXPECT_NE(fake::World::open(path)->value("SELECT count(*) FROM veh_bindings"), "0");
}

TEST_F(WorldTest, DemoWorldHoldsWhatEveryBusinessScreenWalks)
{
    const std::string path = dir + "/world.db3";
    ASSERT_TRUE(fake::World::createFresh(path));
    const auto world = fake::World::open(path);
    struct Case
    {
        const char *what;
        const char *sql;
        const char *expected;
    };
    // Each query folds its answer into one text. Lists are sorted in a subquery before
    // group_concat, so "1,2" for full slots means exactly one of each YWLX; a second full slot of
    // type 1 would give "1,1,2". The first case pins the licence bindings to two, which makes the
    // "2" of the next case mean both. In the last case p is 1 when all three flags are '0', so
    // "0,1" needs at least one application of each kind.
    const Case cases[] = {
        {"demo01 and demo03 have a bound licence",
            "SELECT group_concat(YHDH) FROM (SELECT YHDH FROM drv_bindings ORDER BY YHDH)", "demo01,demo03"},
        {"each bound licence has two pages of violations, of every state",
            "SELECT count(*) FROM drv_bindings b WHERE (SELECT count(*) FROM violations v WHERE v.JSZH = b.SFZMHM) > 10"
            " AND EXISTS (SELECT 1 FROM violations v WHERE v.JSZH = b.SFZMHM AND CLSJ = '')"
            " AND EXISTS (SELECT 1 FROM violations v WHERE v.JSZH = b.SFZMHM AND CLSJ <> '' AND JKBJ = '0')"
            " AND EXISTS (SELECT 1 FROM violations v WHERE v.JSZH = b.SFZMHM AND JKBJ = '1')",
            "2"},
        {"each bound vehicle of demo01 and demo03 has unpaid plate violations",
            "SELECT count(*) FROM veh_bindings b WHERE YHDH IN ('demo01', 'demo03') AND EXISTS"
            " (SELECT 1 FROM violations v WHERE v.HPHM = b.HPHM AND v.HPZL = b.HPZL AND JKBJ = '0')",
            "2"},
        {"an unbound licence whose archive number needs the authority choice",
            "SELECT DABH FROM licences l JOIN users u ON u.SFZMHM = l.SFZMHM WHERE NOT EXISTS"
            " (SELECT 1 FROM drv_bindings b WHERE b.SFZMHM = l.SFZMHM)",
            "990000654321"},
        {"an unbound vehicle of a demo user",
            "SELECT v.HPHM FROM vehicles v JOIN users u ON u.SFZMHM = v.SFZMHM WHERE NOT EXISTS"
            " (SELECT 1 FROM veh_bindings b WHERE b.HPHM = v.HPHM AND b.HPZL = v.HPZL)",
            "A67890"},
        {"a licence and a vehicle of someone without an account",
            "SELECT (SELECT count(*) FROM licences WHERE SFZMHM NOT IN (SELECT SFZMHM FROM users)) || '/' ||"
            " (SELECT count(*) FROM vehicles WHERE SFZMHM NOT IN (SELECT SFZMHM FROM users))",
            "1/1"},
        {"engine numbers of ten characters", "SELECT count(*) FROM vehicles WHERE length(FDJH) <> 10", "0"},
        {"one full licence slot and one full vehicle slot",
            "SELECT group_concat(YWLX) FROM (SELECT YWLX FROM slots WHERE YYRS = BOOKED ORDER BY YWLX)", "1,2"},
        {"places of two authorities", "SELECT count(DISTINCT FZJG) FROM places", "2"},
        {"a licence appointment and a vehicle appointment",
            "SELECT group_concat(LX) FROM (SELECT LX FROM appointments ORDER BY LX)", "1,2"},
        {"a payable licence application", "SELECT count(*) > 0 FROM drv_flows WHERE JFBJ = '0'", "1"},
        {"vehicle applications that need payment and one that does not",
            "SELECT group_concat(p) FROM (SELECT DISTINCT JFBJ = '0' AND SHJG = '0' AND SLBJ = '0' AS p FROM veh_flows"
            " ORDER BY p)",
            "0,1"},
    };
    // EXPECT rather than ASSERT, so one failing case does not hide the rest.
    for (const Case &c : cases)
        EXPECT_EQ(world->value(c.sql), c.expected) << c.what;
}

TEST_F(WorldTest, BadWorldSqlAndForeignFilesAreRefused)
{
    std::string error;
    const std::string bad = dir + "/bad.db3";
    // The failing statement must be named in the error, and no half-built file may stay behind.
    EXPECT_FALSE(fake::World::createFromSql(bad, "INSERT INTO no_such_table VALUES (1);", &error));
    EXPECT_NE(error.find("no_such_table"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(bad));

    EXPECT_EQ(fake::World::open(dir + "/missing.db3", &error), nullptr);
    // SQLite can create a missing file when it opens one, so a null result alone would not prove
    // that nothing was written.
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing.db3"));

    const std::string foreign = dir + "/foreign.db3";
    // The temporary stream closes at the end of the statement, so the text is on disk before open
    // reads it.
    std::ofstream(foreign) << "not a database";
    EXPECT_EQ(fake::World::open(foreign, &error), nullptr);
    EXPECT_FALSE(error.empty());

    // A world kept from an earlier version, before the appointment tables.
    const std::string older = dir + "/older.db3";
    ASSERT_TRUE(fake::World::createFresh(older));
    fake::World::open(older)->execute("DROP TABLE slots");
    EXPECT_EQ(fake::World::open(older, &error), nullptr);
    // The table's name has to stand directly before the advice to delete the file.
    EXPECT_NE(error.find("slots; delete it"), std::string::npos) << error;
}

TEST_F(WorldTest, TransactionRollsBackWhenTheWorkSaysNo)
{
    const std::string path = dir + "/world.db3";
    ASSERT_TRUE(fake::World::createFresh(path));
    const auto world = fake::World::open(path);
    const std::string before = world->value("SELECT count(*) FROM users");
    // Returning false from the work makes transaction return false and undo the DELETE, which ran
    // on the same handle.
    EXPECT_FALSE(world->transaction([&] {
        world->execute("DELETE FROM users");
        return false;
    }));
    EXPECT_EQ(world->value("SELECT count(*) FROM users"), before);
    // Numbers come back as text and each call uses one up: the first "SXH" of a fresh world is
    // 200, the next 201.
    EXPECT_EQ(world->nextNumber("SXH"), "200");
    EXPECT_EQ(world->nextNumber("SXH"), "201");
}

} // namespace
