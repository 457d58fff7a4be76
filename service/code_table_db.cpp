#include "service/code_table_db.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <climits>
#include <initializer_list>
#include <iostream>

#include "service/settings.h"
#include "service/utf8_text.h"

namespace {

// Code kinds of FRM_CODE.
constexpr const char *kCitySql = "SELECT DMSM3 FROM FRM_CODE WHERE XTLB='00' AND DMLB='0034'";
constexpr const char *kCityCodeSql = "SELECT DMZ FROM FRM_CODE WHERE XTLB='00' AND DMLB='0034' AND DMSM3=?1";
constexpr const char *kDistrictsSql = "SELECT DMZ, DMSM1 FROM FRM_CODE WHERE XTLB='00' AND DMLB='0050' AND DMSM3=?1"
                                      " AND ifnull(DMZ,'') NOT LIKE ?2";
constexpr const char *kAuthoritySql = "SELECT DMZ FROM FRM_CODE WHERE XTLB='00' AND DMLB='0032' AND DMSM2=?1";
constexpr const char *kPlateTypesSql = "SELECT DMZ, DMSM1 FROM FRM_CODE WHERE XTLB='00' AND DMLB='1007'";
constexpr const char *kCityOfDivisionSql = "SELECT DMSM3 FROM FRM_CODE WHERE DMSM2=?1";
constexpr const char *kDistrictNameSql = "SELECT DMSM1 FROM FRM_CODE WHERE XTLB='00' AND DMLB='0050' AND DMZ=?1";

// The number of leading characters of a division code or archive number that name its area.
constexpr std::size_t kAreaPrefixLength = 4;

// SQLite, loaded at the first query rather than with the program: only the code tables use it,
// and loading it with the program held up the first screen by a millisecond and more.
struct Sqlite
{
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close) close;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_finalize) finalize;
};

template <typename Function> bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// The library's functions, or nullptr when it cannot be loaded (the tables then read as a
// database that does not open).
const Sqlite *sqlite()
{
    static const Sqlite *const loaded = []() -> const Sqlite * {
        // SQLITE3_LIBRARY_FILE: the library's file name, from the build (service/CMakeLists.txt).
        void *library = ::dlopen(SQLITE3_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
        static Sqlite functions {};
        const bool ok = library != nullptr && resolve(library, "sqlite3_open_v2", functions.open_v2)
            && resolve(library, "sqlite3_close", functions.close)
            && resolve(library, "sqlite3_prepare_v2", functions.prepare_v2)
            && resolve(library, "sqlite3_bind_text", functions.bind_text)
            && resolve(library, "sqlite3_step", functions.step)
            && resolve(library, "sqlite3_column_text", functions.column_text)
            && resolve(library, "sqlite3_column_bytes", functions.column_bytes)
            && resolve(library, "sqlite3_finalize", functions.finalize);
        if (!ok)
            std::cerr << "code tables: " << (library == nullptr ? ::dlerror() : "an SQLite function is missing") << std::endl;
        return ok ? &functions : nullptr;
    }();
    return loaded;
}

void closeConnection(sqlite3 *&db)
{
    if (db != nullptr)
        sqlite()->close(db);
    db = nullptr;
}

// One prepared statement with text parameters. A statement that cannot be prepared (no
// connection, no table) behaves as one without rows.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql, std::initializer_list<std::string> args)
    {
        // A connection exists only once the library is loaded.
        if (db == nullptr || sqlite()->prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            finish();
            return;
        }
        int index = 1;
        for (const std::string &arg : args) {
            const int length = arg.size() > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(arg.size());
            if (length < 0 || sqlite()->bind_text(m_stmt, index++, arg.data(), length, SQLITE_TRANSIENT) != SQLITE_OK) {
                finish();
                return;
            }
        }
    }
    ~Statement() { finish(); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Advances to the next row; false at the end or on an error.
    bool next() { return m_stmt != nullptr && sqlite()->step(m_stmt) == SQLITE_ROW; }

    // Column `i` of the current row as stored; NULL reads as "".
    std::string text(int i) const
    {
        const unsigned char *value = sqlite()->column_text(m_stmt, i);
        if (value == nullptr)
            return {};
        return std::string(
            reinterpret_cast<const char *>(value), static_cast<std::size_t>(sqlite()->column_bytes(m_stmt, i)));
    }

private:
    void finish()
    {
        if (m_stmt != nullptr)
            sqlite()->finalize(m_stmt);
        m_stmt = nullptr;
    }

    sqlite3_stmt *m_stmt = nullptr;
};

std::vector<std::string> firstColumn(Statement &statement)
{
    std::vector<std::string> values;
    while (statement.next())
        values.push_back(statement.text(0));
    return values;
}

std::string firstValue(Statement &statement)
{
    return statement.next() ? statement.text(0) : std::string();
}

// LIKE pattern of the city-level division codes: the province prefix, any two characters, "00".
std::string cityLevelPattern()
{
    const std::string prefix = Settings::installed() ? Settings::current().provinceDivisionPrefix() : std::string();
    return prefix + "__00";
}

} // namespace

CodeTableDB *CodeTableDB::instance()
{
    // Never destroyed: background work may still query while the process ends.
    static CodeTableDB *const object = new CodeTableDB();
    return object;
}

bool CodeTableDB::open(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingPath.reset();
    return openLocked(path);
}

void CodeTableDB::openOnFirstQuery(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    closeConnection(m_db);
    m_pendingPath = path;
}

sqlite3 *CodeTableDB::connectionLocked()
{
    if (m_pendingPath) {
        const std::string path = std::move(*m_pendingPath);
        m_pendingPath.reset();
        openLocked(path);
    }
    return m_db;
}

bool CodeTableDB::openLocked(const std::string &path)
{
    closeConnection(m_db);
    bool opened = false;
    if (!path.empty() && sqlite() != nullptr) {
        // No SQLITE_OPEN_CREATE: a missing resource must not turn into an empty database.
        opened = sqlite()->open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        if (!opened)
            closeConnection(m_db);
    }
    if (!opened)
        std::cerr << "数据库打开失败!" << std::endl;
    return opened;
}

void CodeTableDB::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingPath.reset();
    closeConnection(m_db);
}

std::vector<std::string> CodeTableDB::cityNames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement(connectionLocked(), kCitySql, {});
    return firstColumn(statement);
}

std::vector<std::pair<std::string, std::string>> CodeTableDB::districtsLocked(const std::string &cityName)
{
    std::vector<std::pair<std::string, std::string>> rows;
    Statement city(connectionLocked(), kCityCodeSql, {cityName});
    if (!city.next())
        return rows;
    Statement districts(connectionLocked(), kDistrictsSql, {city.text(0), cityLevelPattern()});
    while (districts.next())
        rows.emplace_back(districts.text(0), districts.text(1));
    return rows;
}

std::vector<std::string> CodeTableDB::districtNames(const std::string &cityName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> names;
    for (auto &row : districtsLocked(cityName))
        names.push_back(std::move(row.second));
    return names;
}

std::string CodeTableDB::districtCode(const std::string &cityName, const std::string &districtName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto &row : districtsLocked(cityName))
        if (row.second == districtName)
            return std::move(row.first);
    return {};
}

std::string CodeTableDB::authorityCode(const std::string &divisionOrArchive)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement(connectionLocked(), kAuthoritySql, {service::utf8Prefix(divisionOrArchive, kAreaPrefixLength)});
    return firstValue(statement);
}

std::vector<HPZL_Node> CodeTableDB::plateTypes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HPZL_Node> types;
    Statement statement(connectionLocked(), kPlateTypesSql, {});
    while (statement.next())
        types.push_back(HPZL_Node {statement.text(0), statement.text(1)});
    return types;
}

std::string CodeTableDB::cityNameOfDivision(const std::string &divisionCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement(connectionLocked(), kCityOfDivisionSql, {service::utf8Prefix(divisionCode, kAreaPrefixLength)});
    return firstValue(statement);
}

std::string CodeTableDB::districtName(const std::string &divisionCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement(connectionLocked(), kDistrictNameSql, {divisionCode});
    return firstValue(statement);
}
