/*
 * Prepares what the account screen tests share: scenes and code tables before a suite, a check of
 * the harness before each test, and closed screens after it.
 */
#include "account_fixture.h"

#include "app/kit/exapi.h"
#include "app/scenes/app_scenes.h"
#include "service/code_table_db.h"

namespace account_test {

void AccountScreenTest::SetUpTestSuite()
{
    // gtest calls this once for every suite derived from the fixture, so the flag keeps the scenes
    // from being registered twice in one process.
    static bool registered = false;
    if (!registered) {
        registerAppScenes();
        registered = true;
    }
    const auto database = EXAPI::getDataBaseFile();
    ASSERT_TRUE(database.has_value()) << "the code-table resource is missing";
    ASSERT_TRUE(CodeTableDB::instance()->open(database->toStdString()));
}

void AccountScreenTest::SetUp()
{
    ASSERT_TRUE(ok()) << error();
}

void AccountScreenTest::TearDown()
{
    closeScreens();
}

} // namespace account_test
