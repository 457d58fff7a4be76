#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "service/hpzl_node.h"

struct sqlite3;

// The code-table database "pvncode.db3" (table FRM_CODE): cities, their districts with division
// codes, issuing authorities by division prefix, and plate types. One object serves the whole
// process; it only reads. Every query and open/close hold one mutex, so the connection may be
// used from the main thread and from background work at the same time. Without an open
// database every query gives an empty list or "".
class CodeTableDB
{
public:
    // The process-wide object, made on the first call and never destroyed.
    static CodeTableDB *instance();

    CodeTableDB(const CodeTableDB &) = delete;
    CodeTableDB &operator=(const CodeTableDB &) = delete;

    // Opens the database file at `path` (closing a former connection first). A missing file or
    // an empty path is not created: the open fails. On failure prints "数据库打开失败!" on the
    // error stream and returns false; queries then give empty results.
    bool open(const std::string &path);
    // Opens the database at `path` as open() does (message included), but only when a query first
    // needs it: a start that asks nothing of the code tables does not pay for starting the
    // database. Closes a former connection now.
    void openOnFirstQuery(const std::string &path);
    // Closes the connection (and forgets an open still waiting for a query); later queries give
    // empty results until the next open.
    void close();

    // Names of the province's cities, in row order (a name stored twice is listed twice).
    std::vector<std::string> cityNames();
    // Names of the districts of the named city, without the city-level codes (the province's
    // division prefix, two characters, "00"); empty for an unknown city.
    std::vector<std::string> districtNames(const std::string &cityName);
    // Division code of the first district of the city whose name equals `districtName`, or "".
    std::string districtCode(const std::string &cityName, const std::string &districtName);
    // Issuing-authority code serving the first four characters of a division code or an
    // archive number (the whole text when shorter), or "".
    std::string authorityCode(const std::string &divisionOrArchive);
    // Plate types, in row order.
    std::vector<HPZL_Node> plateTypes();
    // City name of the first row of any kind whose four-character prefix column equals the
    // first four characters of `divisionCode`, or "".
    std::string cityNameOfDivision(const std::string &divisionCode);
    // Name of the district whose code is `divisionCode`, or "".
    std::string districtName(const std::string &divisionCode);

private:
    CodeTableDB() = default;
    ~CodeTableDB() = default;

    // (code, name) of the districts of the named city, city-level codes left out, in row order;
    // the caller holds m_mutex.
    std::vector<std::pair<std::string, std::string>> districtsLocked(const std::string &cityName);
    // The caller holds m_mutex.
    bool openLocked(const std::string &path);
    // The connection, opened first when an open waits for a query; the caller holds m_mutex.
    sqlite3 *connectionLocked();

    sqlite3 *m_db = nullptr;
    std::optional<std::string> m_pendingPath;
    std::mutex m_mutex;
};
