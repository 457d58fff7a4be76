/*
 * Builds SQLite databases from SQL text and wraps a string in a compact JSON envelope, as fixtures
 * for tests.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <json/value.h>
#include <sqlite3.h>

#include "service/json_read.h"

namespace records_test {

void createDatabase(const std::string &path, const std::string &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The text is copied and the handle closed before the check, because a failing ASSERT_EQ
    // returns at once.
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
}

std::string acceptedReply(const std::string &inner)
{
    Json::Value root(Json::objectValue);
    root["Code"] = "0";
    root["Message"] = inner;
    return service::jsonread::writeCompact(root);
}

} // namespace records_test
