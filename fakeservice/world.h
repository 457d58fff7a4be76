#pragma once
// The fake service's world: an SQLite database of accounts, licences, vehicles and bindings that
// the handlers answer from and change. The tables are those of worlds/schema.sql; a world file
// (SQL text, such as worlds/demo.sql) fills them.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace fake {

// One row of a query: column name to text (a NULL column reads as "").
using Row = std::map<std::string, std::string>;

class World : public std::enable_shared_from_this<World>
{
public:
    // Creates a world database at path (replacing any file there) with the schema and the demo
    // world. False, with the reason in *error, when the file cannot be written.
    static bool createFresh(const std::string &path, std::string *error = nullptr);
    // Same with the given world SQL in place of the demo world.
    static bool createFromSql(const std::string &path, const std::string &worldSql, std::string *error = nullptr);
    // Opens an existing world database; null, with the reason in *error, when it is missing or
    // has no world schema.
    static std::unique_ptr<World> open(const std::string &path, std::string *error = nullptr);

    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    // Runs one statement with params bound in order as texts and returns its rows. Throws
    // std::runtime_error when the statement fails (a fault of the handler that wrote it).
    std::vector<Row> query(const std::string &sql, const std::vector<std::string> &params = {}) const;
    // Runs one statement and returns the number of rows it changed; throws like query.
    int execute(const std::string &sql, const std::vector<std::string> &params = {});
    // The first column of the first row, or "" when there is none.
    std::string value(const std::string &sql, const std::vector<std::string> &params = {}) const;
    // Runs work in one transaction, holding the world for the whole of it: commits when work
    // returns true, rolls back when it returns false or throws (the exception goes on).
    bool transaction(const std::function<bool()> &work);
    // The counter's current value as decimal text, advancing it by one.
    std::string nextNumber(const std::string &counter);

private:
    explicit World(sqlite3 *db);

    sqlite3 *m_db;
    mutable std::recursive_mutex m_mutex;
};

} // namespace fake
