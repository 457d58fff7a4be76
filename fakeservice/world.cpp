/*
 * Keeps the world in an SQLite file: creation writes schema and rows with one script, opening
 * checks that the expected tables exist, and a World then runs statements on its one connection.
 * The query, execute and value methods each prepare a Statement, step it under the mutex and throw
 * on failure, whereas creation and opening report through an error text. The mutex is recursive
 * because transaction and nextNumber hold it while calling those methods.
 */
#include "fakeservice/world.h"

#include "fakeservice/world_sql.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace fake {

namespace {

void setError(std::string *error, const std::string &text)
{
    if (error)
        *error = text;
}

void removeDatabaseFiles(const std::string &path)
{
    // SQLite would take a leftover journal or write-ahead log as belonging to a new database of
    // the same name, so the side files go together with the main file.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
}

// Prepared statement with its parameters bound; finalized when it goes out of scope.
class Statement
{
public:
    Statement(sqlite3 *db, const std::string &sql, const std::vector<std::string> &params)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
            fail(db, sql);
        // SQLite numbers parameters from 1, so params[0] fills ?1. SQLITE_TRANSIENT makes SQLite
        // copy each text, so the statement does not depend on the caller's vector.
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (sqlite3_bind_text(m_stmt, static_cast<int>(i + 1), params[i].c_str(),
                    static_cast<int>(params[i].size()), SQLITE_TRANSIENT)
                != SQLITE_OK)
                fail(db, sql);
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    sqlite3_stmt *get() const { return m_stmt; }

    // The message is the connection's latest error, so this has to be called before anything else
    // uses db.
    [[noreturn]] static void fail(sqlite3 *db, const std::string &sql)
    {
        throw std::runtime_error(std::string("world statement failed: ") + sqlite3_errmsg(db) + " in: " + sql);
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// The tables of the schema that world lacks, separated by blanks ("" when it has them all).
std::string missingTables(const World &world)
{
    sqlite3 *schema = nullptr;
    std::string missing;
    // Running the built-in schema in a throwaway in-memory database lets SQLite list the expected
    // tables, so no second list of names has to be kept in step with the schema.
    if (sqlite3_open(":memory:", &schema) == SQLITE_OK
        && sqlite3_exec(schema, worldSchemaSql(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt *names = nullptr;
        sqlite3_prepare_v2(
            schema, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &names, nullptr);
        while (names && sqlite3_step(names) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char *>(sqlite3_column_text(names, 0));
            if (world.value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", {name}) != "1")
                missing += (missing.empty() ? "" : " ") + name;
        }
        sqlite3_finalize(names);
    }
    sqlite3_close(schema);
    return missing;
}

} // namespace

bool World::createFresh(const std::string &path, std::string *error)
{
    return createFromSql(path, demoWorldSql(), error);
}

bool World::createFromSql(const std::string &path, const std::string &worldSql, std::string *error)
{
    // The script creates its tables from nothing, so tables left in an old file would make it
    // fail.
    removeDatabaseFiles(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        setError(
            error, "cannot create the world database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        // A failed open can still hand out a handle, which holds the message and must be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    // Schema and rows are committed together. The script brings its own BEGIN and COMMIT, so
    // worldSql must not contain any: SQLite refuses a BEGIN inside a transaction.
    const std::string script = std::string("BEGIN;\n") + worldSchemaSql() + "\n" + worldSql + "\nCOMMIT;\n";
    char *message = nullptr;
    const bool ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        setError(error, std::string("the world SQL failed: ") + (message ? message : "unknown error"));
    sqlite3_free(message);
    sqlite3_close(db);
    if (!ok)
        removeDatabaseFiles(path);
    return ok;
}

std::unique_ptr<World> World::open(const std::string &path, std::string *error)
{
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of becoming a new, empty
    // database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        setError(error, "cannot open the world database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return nullptr;
    }
    // Another connection may hold the file's lock; a statement then waits up to 2000 ms before it
    // fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // From here on world owns db, so each early return below also closes the connection.
    std::unique_ptr<World> world(new World(db));
    try {
        // Opening does not yet read the file's content, so a file that is no database shows up
        // here, as an exception caught below.
        if (world->value("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='users'") != "1") {
            setError(error, path + " is not a world database");
            return nullptr;
        }
        // A world made by an earlier version cannot answer the interfaces of the tables added since.
        const std::string missing = missingTables(*world);
        if (!missing.empty()) {
            setError(error,
                path + " is a world of an earlier version without the tables " + missing
                    + "; delete it to start afresh");
            return nullptr;
        }
    } catch (const std::exception &e) {
        setError(error, path + " is not a world database: " + e.what());
        return nullptr;
    }
    return world;
}

World::World(sqlite3 *db) : m_db(db) { }

World::~World()
{
    sqlite3_close(m_db);
}

std::vector<Row> World::query(const std::string &sql, const std::vector<std::string> &params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Statement stmt(m_db, sql, params);
    std::vector<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            Statement::fail(m_db, sql);
        Row row;
        const int columns = sqlite3_column_count(stmt.get());
        for (int c = 0; c < columns; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), c));
            const int bytes = sqlite3_column_bytes(stmt.get(), c);
            // The row is keyed by column name, so of two result columns with the same name only
            // the later one survives; a join needs aliases for them.
            row[sqlite3_column_name(stmt.get(), c)] = text ? std::string(text, static_cast<std::size_t>(bytes)) : "";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int World::execute(const std::string &sql, const std::vector<std::string> &params)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Statement stmt(m_db, sql, params);
    int rc;
    // Rows the statement may produce are discarded, but it has to be stepped to its end to take
    // full effect.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) { }
    if (rc != SQLITE_DONE)
        Statement::fail(m_db, sql);
    // SQLite counts the latest INSERT, UPDATE or DELETE, so the result says nothing useful after a
    // statement such as BEGIN.
    return sqlite3_changes(m_db);
}

std::string World::value(const std::string &sql, const std::vector<std::string> &params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Statement stmt(m_db, sql, params);
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE)
        return "";
    if (rc != SQLITE_ROW)
        Statement::fail(m_db, sql);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0))) : "";
}

bool World::transaction(const std::function<bool()> &work)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // IMMEDIATE takes the write lock now, so a competing writer is met here and not halfway
    // through work. SQLite does not nest BEGIN, so work must not call transaction on the same
    // world, although the recursive mutex would let it in.
    execute("BEGIN IMMEDIATE");
    bool commit = false;
    try {
        commit = work();
    } catch (...) {
        execute("ROLLBACK");
        throw;
    }
    execute(commit ? "COMMIT" : "ROLLBACK");
    return commit;
}

std::string World::nextNumber(const std::string &counter)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // NEXT holds the number to hand out next. An unknown counter returns "1" and stores 2; the
    // following call returns "2" and stores 3.
    const std::string current = value("SELECT NEXT FROM counters WHERE NAME = ?1", {counter});
    if (current.empty()) {
        execute("INSERT INTO counters (NAME, NEXT) VALUES (?1, 2)", {counter});
        return "1";
    }
    execute("UPDATE counters SET NEXT = NEXT + 1 WHERE NAME = ?1", {counter});
    return current;
}

} // namespace fake
