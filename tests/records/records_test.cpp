// The records: their field lists, value semantics, and every parser against the reading rules.
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "fakeservice/testing/reply_fixtures.h"
#include "service/cl_info.h"
#include "service/drv_flow_info_parser.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/jzxx_info.h"
#include "service/user_info.h"
#include "service/veh_flow_info_parser.h"
#include "service/vehicle_info_api.h"
#include "service/vehicle_info_parser.h"

namespace {

using Keys = std::vector<std::string>;

// Checks the records' field tables, whose entries pair a JSON key with a pointer to member, and
// the parsers that fill records from replies. The tables are first compared with key lists written
// out here, then drive the generic tests: they fill and compare records and generate reply rows.
// Recorded replies each go to a fresh parser or record, and the outcome is compared with the one
// stored beside the reply. Replies built in place cover appending, failed parses, deep nesting and
// the round trip through toJson.
template <class Record> Keys keysOf(const RecordFieldTable<Record> &fields)
{
    Keys keys;
    for (const auto &field : fields)
        keys.push_back(field.key);
    return keys;
}

// ---- field lists ------------------------------------------------------------------------------

TEST(RecordFields, ListsInOrder)
{
    // Vectors compare element by element, so a key that is moved, missing or doubled fails here,
    // not just a wrong set of keys. A change to a record's table needs the same change in its list
    // below.
    EXPECT_EQ(keysOf(JZ_Info::fields()),
        (Keys {"YHDH", "C_SFZMHM", "YHLX", "SXH", "SFZMMC", "SFZMHM", "DABH", "XH", "XM", "GXSJ", "BZ", "JLZT", "FZJG",
            "CCBDSJ"}));
    EXPECT_EQ(keysOf(CL_Info::fields()),
        (Keys {"YHDH", "YHLX", "SXH", "JDCXH", "HPHM", "JDCSYR", "SJHM", "CCBDSJ", "GXSJ", "BZ", "JLZT", "FZJG",
            "C_HPZL", "HPZL"}));
    EXPECT_EQ(keysOf(NetSysUserVeh::UserInfo::fields()),
        (Keys {"YHDH", "MM", "SFZMMC", "YHLX", "SFZMHM", "SJHM", "XM", "FZJG", "DZYX", "LXZSXZQH", "LXZSXXDZ", "DWSX",
            "DWMC", "DWDD", "QYBH", "ZZJGDM", "XZQHLB", "TZFSFW", "ZT", "GXSJ", "JLZT", "BZ", "SDRQ", "GXSJDRV",
            "GXSJVEH", "SMBJ"}));
    EXPECT_EQ(keysOf(DrvFlowInfoNode::fields()),
        (Keys {"C_JFBJ", "C_PAY", "C_SHJG", "C_SJLY", "C_SLBJ", "C_YWLX", "C_YWYY", "DABH", "FZJG", "GLBM", "GXSJ",
            "ID", "JFBJ", "KDDH", "KDGS", "LQDMC", "LXDH", "LXDZ", "PZLQD", "PZSQYY", "RN", "SFZMHM", "SHJG", "SHR",
            "SHRQ", "SJLY", "SLBJ", "SMS", "SQRQ", "XH", "XM", "XZQH", "YHDH", "YWLSH", "YWLX", "YWYY", "ZDBH",
            "ZJCX"}));
    EXPECT_EQ(keysOf(VehFlowInfoNode::fields()),
        (Keys {"CLLX", "CLPP1", "CLSBDH", "CLXH", "C_HPZL", "C_JFBJ", "C_PAY", "C_PZSQYY", "C_SHJG", "C_SJLY", "C_SLBJ",
            "C_YWLX", "C_YWYY", "FZJG", "GLBM", "GXSJ", "HPHM", "HPZL", "ID", "JFBJ", "KDDH", "KDGS", "LQDMC", "LXDH",
            "LXDZ", "PZLQD", "PZSQYY", "QHP", "RN", "SFZMHM", "SHJG", "SHR", "SHRQ", "SJLY", "SLBJ", "SMS", "SQRQ",
            "STD", "SYR", "XH", "XZQH", "YHDH", "YWLSH", "YWLX", "YWYY", "ZDBH"}));
    EXPECT_EQ(keysOf(JZXX_Info::fields()),
        (Keys {"C_ZT", "C_SFZMMC", "C_FZJG", "DABH", "SFZMHM", "ZJCX", "YZJCX", "QFRQ", "SYRQ", "CCLZRQ", "CCFZJG",
            "JZQX", "YXQS", "YXQZ", "LJJF", "CFRQ", "XXTZRQ", "BZCS", "ZT", "LY", "JXMC", "JLY", "XZQH", "XZQJ", "FZRQ",
            "JBR", "GLBM", "FZJG", "GXSJ", "LSH", "XGZL", "BZ", "JYW", "YDABH", "SQDM", "ZXBH", "XH", "SFZMMC", "HMCD",
            "XM", "XB", "CSRQ", "GJ", "DJZSXZQH", "DJZSXXDZ", "LXZSXZQH", "LXZSXXDZ", "LXZSYZBM", "LXDH", "SJHM",
            "DZYX", "ZZZM", "ZZFZJG", "ZZFZRQ", "SFBD", "DWBH", "SYYXQZ", "XCZG", "XCZJCX"}));
    EXPECT_EQ(keysOf(VehicleInfoNode::fields()),
        (Keys {"C_HPZL", "C_CSYS", "C_SYXZ", "C_SFZMMC", "C_FZJG", "C_ZT", "XH", "HPZL", "HPHM", "CLPP1", "CLXH",
            "CLPP2", "GCJK", "ZZG", "ZZCMC", "CLSBDH", "FDJH", "CLLX", "CSYS", "SYXZ", "SFZMHM", "SFZMMC", "SYR", "SYQ",
            "CCDJRQ", "DJRQ", "YXQZ", "QZBFQZ", "FZJG", "GLBM", "FPRQ", "FZRQ", "FDJRQ", "FHGZRQ", "BXZZRQ", "BPCS",
            "BZCS", "BDJCS", "DJZSBH", "ZDJZSHS", "DABH", "XZQH", "ZT", "DYBJ", "JBR", "CLLY", "LSH", "FDJXH", "RLZL",
            "PL", "GL", "ZXXS", "CWKC", "CWKK", "CWKG", "HXNBCD", "HXNBKD", "HXNBGD", "GBTHPS", "ZS", "ZJ", "QLJ",
            "HLJ", "LTGG", "LTS", "ZZL", "ZBZL", "HDZZL", "HDZK", "ZQYZL", "QPZK", "HPZK", "HBDBQK", "CCRQ", "HDFS",
            "LLPZ1", "PZBH1", "LLPZ2", "PZBH2", "XSDW", "XSJG", "XSRQ", "JKPZ", "JKPZHM", "HGZBH", "NSZM", "NSZMBH",
            "GXRQ", "XGZL", "QMBH", "HMBH", "BZ", "JYW", "ZSXZQH", "ZSXXDZ", "YZBM1", "LXDH", "ZZZ", "ZZXZQH", "ZZXXDZ",
            "YZBM2", "ZDYZT", "YXH", "CYRY", "DPHGZBH", "SQDM", "CLYT", "YTSX", "DZYX", "XSZBH", "SJHM", "JYHGBZBH",
            "DWBH", "SYQSRQ", "YQJYQZBFQZ", "YQJYQZ2", "FDJGS", "SFYZHGN"}));
}

TEST(RecordFields, UserInfoExchangesAllButTwo)
{
    Keys expected = keysOf(NetSysUserVeh::UserInfo::fields());
    // Both keys must be present in the full list, since erasing at end() is undefined. The order
    // of the remaining keys has to match too.
    expected.erase(std::find(expected.begin(), expected.end(), "DWDD"));
    expected.erase(std::find(expected.begin(), expected.end(), "GXSJDRV"));
    EXPECT_EQ(keysOf(NetSysUserVeh::UserInfo::exchangedFields()), expected);
}

// ---- value semantics --------------------------------------------------------------------------

template <class Record> class RecordValue : public ::testing::Test
{ };
using ValueRecords = ::testing::Types<JZ_Info, CL_Info, DrvFlowInfoNode, VehFlowInfoNode, VehicleInfoNode, JZXX_Info>;
// The typed tests are compiled and run once per type in this list. A record added to it needs a
// default constructor, a static fields() table and comparison with both == and !=.
TYPED_TEST_SUITE(RecordValue, ValueRecords);

TYPED_TEST(RecordValue, NewIsEmptyAndCopiesAreIndependent)
{
    TypeParam original;
    for (const auto &field : TypeParam::fields()) {
        // The check comes just before the field is filled, so it also fails when two table entries
        // point to one member: the earlier entry would have filled it already.
        EXPECT_EQ(original.*(field.member), "") << field.key;
        original.*(field.member) = std::string("value of ") + field.key;
    }
    TypeParam copy = original;
    EXPECT_EQ(copy, original);
    for (const auto &field : TypeParam::fields()) {
        // One field differs at a time and is restored at the end of the pass, so each field on its
        // own must make the records unequal. A field left out of the comparison operator is
        // reported by its key.
        copy.*(field.member) += "!";
        EXPECT_NE(copy, original) << field.key;
        EXPECT_EQ(original.*(field.member), std::string("value of ") + field.key);
        copy.*(field.member) = original.*(field.member);
    }
    EXPECT_EQ(copy, original);
}

TEST(RecordValue, JZXXComparisonIncludesCode)
{
    JZXX_Info a;
    JZXX_Info b;
    // Code is not in the field table, so the typed test above, which walks that table, does not
    // touch it.
    b.Code = "0";
    EXPECT_NE(a, b);
}

// ---- reply fixtures ---------------------------------------------------------------------------

// A row that gives every key of Record the text "<key>#<tag>".
template <class Record> std::string fullRow(int tag)
{
    Json::Value row(Json::objectValue);
    // With tag 1, for example, the key XM gets the text "XM#1". Key and tag together show both a
    // value put into the wrong field and a row read in the wrong place.
    for (const auto &field : Record::fields())
        row[field.key] = std::string(field.key) + "#" + std::to_string(tag);
    // No field table has this key, so a reader that refuses unknown keys would fail on these rows.
    row["EXTRA_KEY"] = "ignored";
    return service::jsonread::writeCompact(row);
}

// Replaces "@0", "@1", "@2" in inner by full rows of those tags.
template <class Record> std::string withRows(std::string inner)
{
    for (int tag = 0; tag < 3; ++tag) {
        const std::string mark = "@" + std::to_string(tag);
        // The search starts again from the front after each replacement. It ends because the
        // inserted rows contain "#" but no "@". Marks beyond "@2" would stay in the text as they
        // are.
        for (std::size_t at = inner.find(mark); at != std::string::npos; at = inner.find(mark))
            inner.replace(at, mark.size(), fullRow<Record>(tag));
    }
    return inner;
}

// Checks that every field of record holds "<key>#<tag>", or "" for tag -1; skipped fields "".
template <class Record>
void expectRecord(const Record &record, int tag, const RecordFieldTable<Record> &filled = Record::fields())
{
    for (const auto &field : Record::fields()) {
        bool isFilled = false;
        // Fields are matched by member pointer, not by key text. With the default table each field
        // counts as filled; a shorter table makes the fields outside it expected empty.
        for (const auto &f : filled)
            isFilled = isFilled || f.member == field.member;
        // For tag 1 the field XM must hold "XM#1"; for tag -1 it must hold "", whatever the table
        // says.
        const std::string expected
            = (tag < 0 || !isFilled) ? std::string() : std::string(field.key) + "#" + std::to_string(tag);
        EXPECT_EQ(record.*(field.member), expected) << field.key;
    }
}

// ---- the list rule: DrvFlowInfoParser and VehFlowInfoParser ----------------------------------

// The recorded replies of tests/data/<interface>, each read by a fresh list parser.
template <class Parser> void checkListParser(const std::string &interface)
{
    for (const auto &c : fake::testing::recordedCases(interface)) {
        Parser parser;
        // An empty text means that the outcome matches the recorded one; otherwise the text tells
        // the difference. The parser is then inspected further below.
        EXPECT_EQ(fake::testing::parseDifference(parser, &Parser::vc_info, c), "") << c.name;
        // Success is judged by the code alone, apart from the result of parse, so this must hold
        // for failed parses as well.
        EXPECT_EQ(parser.isSuccess(), parser.code == "0") << c.name;
        EXPECT_EQ(parser.getError(), "") << c.name;
        // The kept document is only required after a successful parse; for a failed one nothing is
        // claimed about jsonRoot.
        if (c.expected["parse"].asBool()) {
            EXPECT_TRUE(parser.jsonRoot.isObject()) << c.name; // the inner document is kept
        }
    }
}

TEST(ListRule, DrvFlowInfoParser)
{
    checkListParser<DrvFlowInfoParser>("D020");
}

TEST(ListRule, VehFlowInfoParser)
{
    checkListParser<VehFlowInfoParser>("V020");
}

TEST(ListRule, RefusalLeavesMessageUnreadAndParsersAppend)
{
    DrvFlowInfoParser parser;
    ASSERT_TRUE(parser.parse(fake::testing::acceptedReply(withRows<DrvFlowInfoNode>(R"({"total":1,"rows":[@0]})"))));
    // The refused reply brings a Message of its own, so comparing with the text saved here shows
    // that the refusal did not overwrite it.
    const std::string message = parser.messageString;
    EXPECT_FALSE(parser.parse(R"({"Code":"1","Message":"refused"})"));
    EXPECT_EQ(parser.messageString, message);
    ASSERT_TRUE(parser.parse(fake::testing::acceptedReply(withRows<DrvFlowInfoNode>(R"({"total":1,"rows":[@1]})"))));
    // One parser has read an accepted, a refused and another accepted reply. The two rows, tags 0
    // and 1, show that the refusal neither cleared the list nor added to it. The assertion also
    // guards the indexing below.
    ASSERT_EQ(parser.vc_info.size(), 2u);
    expectRecord(parser.vc_info[0], 0);
    expectRecord(parser.vc_info[1], 1);
}

TEST(ListRule, BooleanValuesReadAsText)
{
    VehFlowInfoParser parser;
    // The values are JSON booleans, not quoted texts, and must arrive in the text fields as "true"
    // and "false".
    ASSERT_TRUE(parser.parse(fake::testing::acceptedReply(R"({"total":1,"rows":[{"JFBJ":true,"SLBJ":false}]})")));
    EXPECT_EQ(parser.vc_info[0].JFBJ, "true");
    EXPECT_EQ(parser.vc_info[0].SLBJ, "false");
}

TEST(VehFlowInfo, NeedsPaymentOnlyWhenTheThreeCodesAreExactlyZero)
{
    struct Codes
    {
        const char *jfbj, *shjg, *slbj;
        bool needed;
    };
    // The codes are compared as text: "00" and " 0" would be zero as numbers but do not count.
    // Three empty codes, as a new record holds, do not ask for payment either.
    for (const Codes &c : std::vector<Codes> {{"0", "0", "0", true}, {"0", "0", "1", false}, {"1", "0", "0", false},
             {"0", "1", "0", false}, {"00", "0", "0", false}, {" 0", "0", "0", false}, {"", "", "", false}}) {
        VehFlowInfoNode node;
        node.JFBJ = c.jfbj;
        node.SHJG = c.shjg;
        node.SLBJ = c.slbj;
        EXPECT_EQ(needsPayment(node), c.needed) << c.jfbj << "/" << c.shjg << "/" << c.slbj;
    }
}

// ---- the single-record rule: VehicleInfoParser, UserInfo, parseJZXXInfo ----------------------

TEST(SingleRule, VehicleInfoParser)
{
    for (const auto &c : fake::testing::recordedCases("V010")) {
        VehicleInfoParser parser;
        EXPECT_EQ(fake::testing::parseDifference(parser, &VehicleInfoParser::vc_vehicle, c), "") << c.name;
        // Unlike the list parsers above, this one must leave no document behind, whether the parse
        // succeeded or failed.
        EXPECT_TRUE(parser.jsonRoot.isNull()) << c.name;
    }
}

TEST(SingleRule, UserInfo)
{
    for (const auto &c : fake::testing::recordedCases("RES_L000")) {
        NetSysUserVeh::UserInfo user;
        // DWDD is not among the exchanged fields, so parse must neither fill nor clear it. The
        // marker text makes a stray write visible.
        user.DWDD = "kept";
        const bool parsed = user.parse(c.reply);
        // The record uses only `code` of the parser part.
        EXPECT_TRUE(user.jsonRoot.isNull()) << c.name;
        EXPECT_EQ(user.total, 0) << c.name;
        EXPECT_EQ(user.messageString, "") << c.name;
        EXPECT_EQ(user.DWDD, "kept") << c.name;
        // The comparison below walks the full field table, DWDD included, and would report the
        // marker as a difference.
        user.DWDD.clear();
        EXPECT_EQ(fake::testing::outcomeDifference(c.expected, parsed, user.code, user.total,
                      std::vector<NetSysUserVeh::UserInfo> {user}, NetSysUserVeh::UserInfo::fields()),
            "")
            << c.name;
    }
}

TEST(SingleRule, ParseJZXXInfo)
{
    for (const auto &c : fake::testing::recordedCases("D010")) {
        JZXX_Info record;
        const bool parsed = parseJZXXInfo(record, c.reply);
        // The comparison takes a list, so the single record is wrapped in a vector of one, for
        // failed parses too. The total is a fixed 0, the value the UserInfo test above requires of
        // its record as well.
        EXPECT_EQ(fake::testing::outcomeDifference(
                      c.expected, parsed, record.Code, 0, std::vector<JZXX_Info> {record}, JZXX_Info::fields()),
            "")
            << c.name;
    }
}

// Deep nesting must not exhaust the readers' stack: every parser fails and reads nothing.
TEST(ReadingRules, DeeplyNestedReplyIsAFailedParse)
{
    // The brackets balance, so this is well-formed JSON and no syntax error stops a reader before
    // it goes deep.
    const std::string reply = std::string(100000, '[') + std::string(100000, ']');
    DrvFlowInfoParser drv;
    EXPECT_FALSE(drv.parse(reply));
    EXPECT_TRUE(drv.vc_info.empty());
    VehFlowInfoParser veh;
    EXPECT_FALSE(veh.parse(reply));
    EXPECT_TRUE(veh.vc_info.empty());
    VehicleInfoParser vehicle;
    EXPECT_FALSE(vehicle.parse(reply));
    EXPECT_TRUE(vehicle.vc_vehicle.empty());
    NetSysUserVeh::UserInfo user;
    EXPECT_FALSE(user.parse(reply));
    EXPECT_EQ(user.code, "");
    JZXX_Info record;
    EXPECT_FALSE(parseJZXXInfo(record, reply));
    // Comparison with a new record covers Code too, since the operator includes it.
    EXPECT_EQ(record, JZXX_Info());
    for (const std::string *code : {&drv.code, &veh.code, &vehicle.code})
        EXPECT_EQ(*code, "");
}

TEST(SingleRule, FailedParsesLeaveFieldsAsTheyWere)
{
    // Four ways to fail: a refusal, a reply without Code, two rows where the rule wants a single
    // one, and a number where a text is expected.
    const std::vector<std::string> failing = {R"({"Code":"1","Message":"refused"})", R"({"Message":"x"})",
        fake::testing::acceptedReply(R"({"total":2,"rows":[{},{}]})"),
        fake::testing::acceptedReply(R"({"total":1,"rows":[{"XM":1}]})")};
    for (const std::string &reply : failing) {
        NetSysUserVeh::UserInfo user;
        user.XM = "before";
        user.SMBJ = "1";
        EXPECT_FALSE(user.parse(reply)) << reply;
        EXPECT_EQ(user.XM, "before") << reply;
        EXPECT_EQ(user.SMBJ, "1") << reply;

        JZXX_Info record;
        // In the field table DABH stands before XM, and the last reply has no DABH and a bad XM. A
        // reader that assigned fields as it went would have emptied DABH before it failed at XM,
        // so the row has to be checked as a whole before anything is stored.
        record.DABH = "before";
        EXPECT_FALSE(parseJZXXInfo(record, reply)) << reply;
        EXPECT_EQ(record.DABH, "before") << reply;
    }
}

TEST(UserInfo, RowWithoutAKeyGivesEmptyAndSuccess)
{
    NetSysUserVeh::UserInfo user;
    ASSERT_TRUE(user.parse(fake::testing::acceptedReply(R"({"total":1,"rows":[{"YHDH":"demo01","XM":"张三"}]})")));
    EXPECT_TRUE(user.isSuccess());
    EXPECT_EQ(user.YHDH, "demo01");
    EXPECT_EQ(user.XM, "张三");
    // SMBJ is an exchanged field that the row lacks, which reads as empty and is no error. The two
    // fields below are not read from replies and are empty because the record is new.
    EXPECT_EQ(user.SMBJ, "");
    EXPECT_EQ(user.DWDD, "");
    EXPECT_EQ(user.GXSJDRV, "");
}

TEST(UserInfo, ToJsonOfANewRecordIsTwentyFourEmptyTexts)
{
    // The table has 26 fields and two are not exchanged, which leaves 24. The keys come out sorted
    // by name, not in table order, because a Json::Value object keeps its members sorted. The
    // document ends with a line break.
    EXPECT_EQ(NetSysUserVeh::UserInfo().toJson(),
        R"({"BZ":"","DWMC":"","DWSX":"","DZYX":"","FZJG":"","GXSJ":"","GXSJVEH":"","JLZT":"",)"
        R"("LXZSXXDZ":"","LXZSXZQH":"","MM":"","QYBH":"","SDRQ":"","SFZMHM":"","SFZMMC":"","SJHM":"",)"
        R"("SMBJ":"","TZFSFW":"","XM":"","XZQHLB":"","YHDH":"","YHLX":"","ZT":"","ZZJGDM":""})"
        "\n");
}

TEST(UserInfo, ToJsonCarriesTheExchangedFieldsOnly)
{
    NetSysUserVeh::UserInfo user;
    // Each value holds its own key, a quote that needs escaping and a non-ASCII character. MM, for
    // example, gets MM"值 and must be written as "MM\"值".
    for (const auto &field : NetSysUserVeh::UserInfo::fields())
        user.*(field.member) = std::string(field.key) + "\"值";
    const std::string doc = user.toJson();
    EXPECT_EQ(doc.back(), '\n');
    // The values contain their keys, so this finds a leaked value as well as a leaked key.
    EXPECT_EQ(doc.find("DWDD"), std::string::npos);
    EXPECT_EQ(doc.find("GXSJDRV"), std::string::npos);
    EXPECT_NE(doc.find(R"("MM":"MM\"值")"), std::string::npos); // escaped quote, raw UTF-8
    NetSysUserVeh::UserInfo readBack;
    // The line break at the end of doc is plain whitespace in JSON, so the document can stand
    // inside the rows array as it is.
    ASSERT_TRUE(readBack.parse(fake::testing::acceptedReply("{\"total\":1,\"rows\":[" + doc + "]}")));
    // These two fields are not written by toJson, so they come back empty. They are cleared here
    // so that the loop over the full table can compare them too.
    user.DWDD.clear();
    user.GXSJDRV.clear();
    user.code = "0";
    for (const auto &field : NetSysUserVeh::UserInfo::fields())
        EXPECT_EQ(readBack.*(field.member), user.*(field.member)) << field.key;
}

TEST(UserInfo, CopyCarriesTheParserPart)
{
    NetSysUserVeh::UserInfo user;
    ASSERT_TRUE(user.parse(fake::testing::acceptedReply(R"({"total":1,"rows":[{"YHDH":"demo01"}]})")));
    NetSysUserVeh::UserInfo copy;
    // Assignment to an existing object, whereas the typed tests copy by construction and do not
    // include UserInfo. The code belongs to the parser part and must come along with the fields.
    copy = user;
    EXPECT_EQ(copy.code, "0");
    EXPECT_EQ(copy.YHDH, "demo01");
}

// ---- engine-number tail -------------------------------------------------------------------------

TEST(LastSixChars, ShortTextsAreWhole)
{
    // Ten characters lose the first four, and seven lose one. Six is the boundary where nothing is
    // cut, and with fewer the subtraction of six from the length must not be used as a start
    // position.
    EXPECT_EQ(lastSixChars("ENG0123456"), "123456");
    EXPECT_EQ(lastSixChars("1234567"), "234567");
    EXPECT_EQ(lastSixChars("123456"), "123456");
    EXPECT_EQ(lastSixChars("12345"), "12345");
    EXPECT_EQ(lastSixChars(""), "");
}

} // namespace
