// The code-table database: its queries on a small fixture, a missing or closed database, SQL
// characters in arguments, concurrent use, and the database the build ships.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/temp_dir.h"
#include "service/code_table_db.h"

namespace {

// Creates an SQLite database at path from SQL text; fails the current test on an error.
void createDatabase(const std::string &path, const std::string &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
}

using Names = std::vector<std::string>;

// Row order matters to several queries, so the fixture lists rows in a deliberate order.
const char *const kFixtureSql = R"sql(
CREATE TABLE FRM_CODE (XTLB TEXT, DMLB TEXT, DMZ TEXT, DMSM1 TEXT, DMSM2 TEXT, DMSM3 TEXT);
INSERT INTO FRM_CODE VALUES
 ('00','0034','990100','','9901','澜阳市'),
 ('00','0034','990200','','9902','垣川市'),
 ('00','0034','990900','','9909','奥''城市'),
 ('00','0034','990200','','9902','垣川市'),
 ('01','0034','990300','','9903','别系城'),
 ('00','0050','990100','市辖区','','990100'),
 ('00','0050','990102','中城区','','990100'),
 ('00','0050','990103','东城区','','990100'),
 ('00','0050','990105','中城区','','990100'),
 ('00','0050','981000','外省区','','990100'),
 ('01','0050','990106','别系区','','990100'),
 ('00','0050','990202','南岸区','','990200'),
 ('00','0050','990902','引号区','','990900'),
 ('00','0032','岵A','岵A车管所','9901','澜阳市'),
 ('00','0032','岵B','岵B车管所','9902','垣川市'),
 ('00','0032','岵X','短前缀','99',''),
 ('01','0032','岵Y','别系所','9904','别系城'),
 ('00','0032','岵Q','引号所',''' OR',''),
 ('00','1007','01','大型汽车','',''),
 ('00','1007','02',NULL,'',''),
 ('01','1007','99','别系车','','');
)sql";

class CodeTableDBTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { fake::testing::installDemoSettings(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.ok());
        createDatabase(m_dir.file("codes.db3"), kFixtureSql);
        ASSERT_TRUE(db().open(m_dir.file("codes.db3")));
    }
    void TearDown() override { db().close(); }

    static CodeTableDB &db() { return *CodeTableDB::instance(); }

    fake::testing::TempDir m_dir {"records-test"};
};

TEST_F(CodeTableDBTest, InstanceIsOneObject)
{
    EXPECT_EQ(CodeTableDB::instance(), CodeTableDB::instance());
}

TEST_F(CodeTableDBTest, CityNamesKeepRowOrderAndDuplicatesOfSystemCategory00)
{
    EXPECT_EQ(db().cityNames(), (Names {"澜阳市", "垣川市", "奥'城市", "垣川市"}));
}

TEST_F(CodeTableDBTest, DistrictNamesLeaveOutCityLevelCodesOfTheProvinceOnly)
{
    // 990100 is the province prefix, two characters and "00"; 981000 belongs to another prefix.
    EXPECT_EQ(db().districtNames("澜阳市"), (Names {"中城区", "东城区", "中城区", "外省区"}));
    EXPECT_EQ(db().districtNames("垣川市"), (Names {"南岸区"}));
}

TEST_F(CodeTableDBTest, DistrictCode)
{
    EXPECT_EQ(db().districtCode("澜阳市", "东城区"), "990103");
    // Two districts of one name: the first in row order.
    EXPECT_EQ(db().districtCode("澜阳市", "中城区"), "990102");
    // The city-level code is not a district.
    EXPECT_EQ(db().districtCode("澜阳市", "市辖区"), "");
    // Exact comparison: no prefix, no padding.
    EXPECT_EQ(db().districtCode("澜阳市", "中城"), "");
    EXPECT_EQ(db().districtCode("澜阳市", "中城区 "), "");
    // A district of another city, or of another system category, is not found.
    EXPECT_EQ(db().districtCode("澜阳市", "南岸区"), "");
    EXPECT_EQ(db().districtCode("澜阳市", "别系区"), "");
}

TEST_F(CodeTableDBTest, UnknownCityHasNoDistricts)
{
    EXPECT_TRUE(db().districtNames("不存在市").empty());
    EXPECT_EQ(db().districtCode("不存在市", "中城区"), "");
    // A city of another system category is unknown as well.
    EXPECT_TRUE(db().districtNames("别系城").empty());
}

TEST_F(CodeTableDBTest, AuthorityCodeByFirstFourCharacters)
{
    EXPECT_EQ(db().authorityCode("990102"), "岵A");
    EXPECT_EQ(db().authorityCode("990200654321"), "岵B");
    // Shorter than four characters: the whole argument.
    EXPECT_EQ(db().authorityCode("99"), "岵X");
    EXPECT_EQ(db().authorityCode("990"), "");
    // No authority serves the prefix, or only one of another system category does.
    EXPECT_EQ(db().authorityCode("990000654321"), "");
    EXPECT_EQ(db().authorityCode("990401"), "");
    EXPECT_EQ(db().authorityCode(""), "");
}

TEST_F(CodeTableDBTest, PlateTypesOfSystemCategory00WithNullAsEmpty)
{
    EXPECT_EQ(db().plateTypes(), (std::vector<HPZL_Node> {{"01", "大型汽车"}, {"02", ""}}));
}

TEST_F(CodeTableDBTest, CityNameOfDivisionLooksAtRowsOfAnyKind)
{
    EXPECT_EQ(db().cityNameOfDivision("990202"), "垣川市");
    // Only a row of another system category serves 9904.
    EXPECT_EQ(db().cityNameOfDivision("990401"), "别系城");
    EXPECT_EQ(db().cityNameOfDivision("980101"), "");
    // "" matches the first row whose prefix column is empty: a district row, whose third column
    // is its city's code.
    EXPECT_EQ(db().cityNameOfDivision(""), "990100");
}

TEST_F(CodeTableDBTest, DistrictName)
{
    EXPECT_EQ(db().districtName("990103"), "东城区");
    EXPECT_EQ(db().districtName("990105"), "中城区");
    EXPECT_EQ(db().districtName("990106"), "");
    EXPECT_EQ(db().districtName("9901"), "");
}

TEST_F(CodeTableDBTest, SqlCharactersInArgumentsAreLookedUpLiterally)
{
    const std::string injection = "澜阳市' OR '1'='1";
    EXPECT_TRUE(db().districtNames(injection).empty());
    EXPECT_EQ(db().districtCode(injection, "中城区' OR '1'='1"), "");
    EXPECT_EQ(db().districtName("%"), "");
    EXPECT_EQ(db().districtName("99010_"), "");
    EXPECT_EQ(db().cityNameOfDivision("99%"), "");
    EXPECT_EQ(db().authorityCode("'; DROP TABLE FRM_CODE; --"), "");
    // The table survived, and stored values with quotes are found as they are.
    EXPECT_EQ(db().districtNames("奥'城市"), (Names {"引号区"}));
    EXPECT_EQ(db().districtCode("奥'城市", "引号区"), "990902");
    EXPECT_EQ(db().authorityCode("' OR '1'='1"), "岵Q");
}

// Every query of a database that is not open gives an empty result.
void expectAllEmpty(CodeTableDB &db)
{
    EXPECT_TRUE(db.cityNames().empty());
    EXPECT_TRUE(db.districtNames("澜阳市").empty());
    EXPECT_EQ(db.districtCode("澜阳市", "东城区"), "");
    EXPECT_EQ(db.authorityCode("990102"), "");
    EXPECT_TRUE(db.plateTypes().empty());
    EXPECT_EQ(db.cityNameOfDivision("990202"), "");
    EXPECT_EQ(db.districtName("990103"), "");
}

TEST_F(CodeTableDBTest, ClosedDatabaseGivesEmptyResults)
{
    db().close();
    expectAllEmpty(db());
    db().close(); // a second close is harmless
}

TEST_F(CodeTableDBTest, MissingDatabaseFailsToOpenAndIsNotCreated)
{
    for (const std::string &path : {m_dir.file("missing.db3"), std::string()}) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(db().open(path));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "数据库打开失败!\n");
        expectAllEmpty(db());
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("missing.db3")));
}

TEST_F(CodeTableDBTest, FileWithoutTheTableGivesEmptyResults)
{
    createDatabase(m_dir.file("other.db3"), "CREATE TABLE OTHER (A TEXT);");
    EXPECT_TRUE(db().open(m_dir.file("other.db3")));
    expectAllEmpty(db());
}

TEST_F(CodeTableDBTest, ReopeningReplacesTheConnection)
{
    createDatabase(m_dir.file("second.db3"),
        "CREATE TABLE FRM_CODE (XTLB, DMLB, DMZ, DMSM1, DMSM2, DMSM3);"
        "INSERT INTO FRM_CODE VALUES ('00','0034','980100','','9801','别省市');");
    ASSERT_TRUE(db().open(m_dir.file("second.db3")));
    EXPECT_EQ(db().cityNames(), (Names {"别省市"}));
}

TEST_F(CodeTableDBTest, AnOpenLeftToTheFirstQueryOpensThenOrFailsThenOnce)
{
    createDatabase(m_dir.file("second.db3"),
        "CREATE TABLE FRM_CODE (XTLB, DMLB, DMZ, DMSM1, DMSM2, DMSM3);"
        "INSERT INTO FRM_CODE VALUES ('00','0034','980100','','9801','别省市');");
    db().openOnFirstQuery(m_dir.file("second.db3"));
    EXPECT_EQ(db().cityNames(), (Names {"别省市"})); // the former connection is closed
    EXPECT_EQ(db().authorityCode("9801"), "");

    // Closed before the first query: nothing opens.
    db().openOnFirstQuery(m_dir.file("codes.db3"));
    db().close();
    expectAllEmpty(db());

    // A missing file fails at the first query, which tells it once.
    db().openOnFirstQuery(m_dir.file("missing.db3"));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(db().cityNames().empty());
    expectAllEmpty(db());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "数据库打开失败!\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("missing.db3")));
}

TEST_F(CodeTableDBTest, QueriesFromSeveralThreadsWhileTheDatabaseIsReopened)
{
    const std::string path = m_dir.file("codes.db3");
    std::atomic<bool> stop {false};
    std::atomic<int> wrong {0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                const std::string code = db().authorityCode("990102");
                const std::vector<std::string> names = db().districtNames("垣川市");
                // Closed for a moment, or open: never anything else.
                if ((code != "岵A" && !code.empty()) || (names != Names {"南岸区"} && !names.empty()))
                    ++wrong;
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        db().close();
        EXPECT_TRUE(db().open(path));
    }
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(db().authorityCode("990102"), "岵A");
}

// The database the build makes from resources/codes, as the demo and the app use it.
TEST_F(CodeTableDBTest, ShippedDatabaseServesTheDemoProvince)
{
    ASSERT_TRUE(db().open(RECORDS_CODE_DB));
    const Names cities = db().cityNames();
    ASSERT_GE(cities.size(), 3u);
    EXPECT_EQ(Names(cities.begin(), cities.begin() + 3), (Names {"澜阳市", "垣川市", "岵山市"}));
    EXPECT_EQ(db().districtCode("澜阳市", "中城区"), "990102");
    EXPECT_EQ(db().districtCode("垣川市", "南岸区"), "990202");
    EXPECT_EQ(db().cityNameOfDivision("990102"), "澜阳市");
    EXPECT_EQ(db().districtName("990202"), "南岸区");
    // Archive numbers of the demo licences: one with an authority, one whose authority is chosen.
    EXPECT_EQ(db().authorityCode("990100123456"), "岵A");
    EXPECT_EQ(db().authorityCode("990000654321"), "");
    // Every city has districts, none of them a city-level code; no row has an empty prefix.
    for (const std::string &city : cities) {
        const Names districts = db().districtNames(city);
        EXPECT_FALSE(districts.empty()) << city;
        for (const std::string &district : districts) {
            const std::string code = db().districtCode(city, district);
            ASSERT_EQ(code.size(), 6u) << city << district;
            EXPECT_NE(code.substr(4), "00") << city << district;
        }
    }
    EXPECT_EQ(db().cityNameOfDivision(""), "");
    const std::vector<HPZL_Node> plates = db().plateTypes();
    ASSERT_FALSE(plates.empty());
    EXPECT_EQ(plates[1], (HPZL_Node {"02", "小型汽车"}));
}

} // namespace
