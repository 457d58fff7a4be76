// The records: their field lists, value semantics, and every parser against the reading rules.
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "service/cl_info.h"
#include "service/drv_flow_info_parser.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/jzxx_info.h"
#include "service/user_info.h"
#include "service/veh_flow_info_parser.h"
#include "service/vehicle_info_api.h"
#include "service/vehicle_info_parser.h"
#include "test_support.h"

namespace {

using Keys = std::vector<std::string>;

template <class Record>
Keys keysOf(const RecordFieldTable<Record> &fields)
{
    Keys keys;
    for (const auto &field : fields)
        keys.push_back(field.key);
    return keys;
}

// ---- field lists ------------------------------------------------------------------------------

TEST(RecordFields, ListsInOrder)
{
    EXPECT_EQ(keysOf(JZ_Info::fields()), (Keys{"YHDH", "C_SFZMHM", "YHLX", "SXH", "SFZMMC", "SFZMHM", "DABH", "XH",
                                               "XM", "GXSJ", "BZ", "JLZT", "FZJG", "CCBDSJ"}));
    EXPECT_EQ(keysOf(CL_Info::fields()), (Keys{"YHDH", "YHLX", "SXH", "JDCXH", "HPHM", "JDCSYR", "SJHM", "CCBDSJ",
                                               "GXSJ", "BZ", "JLZT", "FZJG", "C_HPZL", "HPZL"}));
    EXPECT_EQ(keysOf(NetSysUserVeh::UserInfo::fields()),
              (Keys{"YHDH",     "MM",       "SFZMMC", "YHLX", "SFZMHM", "SJHM",    "XM",      "FZJG",   "DZYX",
                    "LXZSXZQH", "LXZSXXDZ", "DWSX",   "DWMC", "DWDD",   "QYBH",    "ZZJGDM",  "XZQHLB", "TZFSFW",
                    "ZT",       "GXSJ",     "JLZT",   "BZ",   "SDRQ",   "GXSJDRV", "GXSJVEH", "SMBJ"}));
    EXPECT_EQ(keysOf(DrvFlowInfoNode::fields()),
              (Keys{"C_JFBJ", "C_PAY",  "C_SHJG", "C_SJLY", "C_SLBJ", "C_YWLX", "C_YWYY", "DABH", "FZJG",  "GLBM",
                    "GXSJ",   "ID",     "JFBJ",   "KDDH",   "KDGS",   "LQDMC",  "LXDH",   "LXDZ", "PZLQD", "PZSQYY",
                    "RN",     "SFZMHM", "SHJG",   "SHR",    "SHRQ",   "SJLY",   "SLBJ",   "SMS",  "SQRQ",  "XH",
                    "XM",     "XZQH",   "YHDH",   "YWLSH",  "YWLX",   "YWYY",   "ZDBH",   "ZJCX"}));
    EXPECT_EQ(keysOf(VehFlowInfoNode::fields()),
              (Keys{"CLLX",   "CLPP1",  "CLSBDH", "CLXH", "C_HPZL", "C_JFBJ", "C_PAY",  "C_PZSQYY", "C_SHJG", "C_SJLY",
                    "C_SLBJ", "C_YWLX", "C_YWYY", "FZJG", "GLBM",   "GXSJ",   "HPHM",   "HPZL",     "ID",     "JFBJ",
                    "KDDH",   "KDGS",   "LQDMC",  "LXDH", "LXDZ",   "PZLQD",  "PZSQYY", "QHP",      "RN",     "SFZMHM",
                    "SHJG",   "SHR",    "SHRQ",   "SJLY", "SLBJ",   "SMS",    "SQRQ",   "STD",      "SYR",    "XH",
                    "XZQH",   "YHDH",   "YWLSH",  "YWLX", "YWYY",   "ZDBH"}));
    EXPECT_EQ(keysOf(JZXX_Info::fields()),
              (Keys{"C_ZT",     "C_SFZMMC", "C_FZJG",   "DABH", "SFZMHM", "ZJCX", "YZJCX", "QFRQ",     "SYRQ",
                    "CCLZRQ",   "CCFZJG",   "JZQX",     "YXQS", "YXQZ",   "LJJF", "CFRQ",  "XXTZRQ",   "BZCS",
                    "ZT",       "LY",       "JXMC",     "JLY",  "XZQH",   "XZQJ", "FZRQ",  "JBR",      "GLBM",
                    "FZJG",     "GXSJ",     "LSH",      "XGZL", "BZ",     "JYW",  "YDABH", "SQDM",     "ZXBH",
                    "XH",       "SFZMMC",   "HMCD",     "XM",   "XB",     "CSRQ", "GJ",    "DJZSXZQH", "DJZSXXDZ",
                    "LXZSXZQH", "LXZSXXDZ", "LXZSYZBM", "LXDH", "SJHM",   "DZYX", "ZZZM",  "ZZFZJG",   "ZZFZRQ",
                    "SFBD",     "DWBH",     "SYYXQZ",   "XCZG", "XCZJCX"}));
    EXPECT_EQ(keysOf(VehicleInfoNode::fields()),
              (Keys{"C_HPZL", "C_CSYS", "C_SYXZ", "C_SFZMMC", "C_FZJG", "C_ZT",    "XH",         "HPZL",    "HPHM",
                    "CLPP1",  "CLXH",   "CLPP2",  "GCJK",     "ZZG",    "ZZCMC",   "CLSBDH",     "FDJH",    "CLLX",
                    "CSYS",   "SYXZ",   "SFZMHM", "SFZMMC",   "SYR",    "SYQ",     "CCDJRQ",     "DJRQ",    "YXQZ",
                    "QZBFQZ", "FZJG",   "GLBM",   "FPRQ",     "FZRQ",   "FDJRQ",   "FHGZRQ",     "BXZZRQ",  "BPCS",
                    "BZCS",   "BDJCS",  "DJZSBH", "ZDJZSHS",  "DABH",   "XZQH",    "ZT",         "DYBJ",    "JBR",
                    "CLLY",   "LSH",    "FDJXH",  "RLZL",     "PL",     "GL",      "ZXXS",       "CWKC",    "CWKK",
                    "CWKG",   "HXNBCD", "HXNBKD", "HXNBGD",   "GBTHPS", "ZS",      "ZJ",         "QLJ",     "HLJ",
                    "LTGG",   "LTS",    "ZZL",    "ZBZL",     "HDZZL",  "HDZK",    "ZQYZL",      "QPZK",    "HPZK",
                    "HBDBQK", "CCRQ",   "HDFS",   "LLPZ1",    "PZBH1",  "LLPZ2",   "PZBH2",      "XSDW",    "XSJG",
                    "XSRQ",   "JKPZ",   "JKPZHM", "HGZBH",    "NSZM",   "NSZMBH",  "GXRQ",       "XGZL",    "QMBH",
                    "HMBH",   "BZ",     "JYW",    "ZSXZQH",   "ZSXXDZ", "YZBM1",   "LXDH",       "ZZZ",     "ZZXZQH",
                    "ZZXXDZ", "YZBM2",  "ZDYZT",  "YXH",      "CYRY",   "DPHGZBH", "SQDM",       "CLYT",    "YTSX",
                    "DZYX",   "XSZBH",  "SJHM",   "JYHGBZBH", "DWBH",   "SYQSRQ",  "YQJYQZBFQZ", "YQJYQZ2", "FDJGS",
                    "SFYZHGN"}));
}

TEST(RecordFields, UserInfoExchangesAllButTwo)
{
    Keys expected = keysOf(NetSysUserVeh::UserInfo::fields());
    expected.erase(std::find(expected.begin(), expected.end(), "DWDD"));
    expected.erase(std::find(expected.begin(), expected.end(), "GXSJDRV"));
    EXPECT_EQ(keysOf(NetSysUserVeh::UserInfo::exchangedFields()), expected);
}

// ---- value semantics --------------------------------------------------------------------------

template <class Record>
class RecordValue : public ::testing::Test
{
};
using ValueRecords = ::testing::Types<JZ_Info, CL_Info, DrvFlowInfoNode, VehFlowInfoNode, VehicleInfoNode, JZXX_Info>;
TYPED_TEST_SUITE(RecordValue, ValueRecords);

TYPED_TEST(RecordValue, NewIsEmptyAndCopiesAreIndependent)
{
    TypeParam original;
    for (const auto &field : TypeParam::fields())
    {
        EXPECT_EQ(original.*(field.member), "") << field.key;
        original.*(field.member) = std::string("value of ") + field.key;
    }
    TypeParam copy = original;
    EXPECT_EQ(copy, original);
    for (const auto &field : TypeParam::fields())
    {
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
    b.Code = "0";
    EXPECT_NE(a, b);
}

// ---- reply fixtures ---------------------------------------------------------------------------

// A row that gives every key of Record the text "<key>#<tag>".
template <class Record>
std::string fullRow(int tag)
{
    Json::Value row(Json::objectValue);
    for (const auto &field : Record::fields())
        row[field.key] = std::string(field.key) + "#" + std::to_string(tag);
    row["EXTRA_KEY"] = "ignored";
    return service::jsonread::writeCompact(row);
}

// Replaces "@0", "@1", "@2" in inner by full rows of those tags.
template <class Record>
std::string withRows(std::string inner)
{
    for (int tag = 0; tag < 3; ++tag)
    {
        const std::string mark = "@" + std::to_string(tag);
        for (std::size_t at = inner.find(mark); at != std::string::npos; at = inner.find(mark))
            inner.replace(at, mark.size(), fullRow<Record>(tag));
    }
    return inner;
}

// One reply and what the two reading rules make of it.
struct ReplyCase
{
    const char *name;
    // The inner document of an accepted reply ("@n": a full row of tag n) ...
    const char *inner;
    // ... or, when inner is null, the whole reply text.
    const char *raw;
    bool listOk;
    std::vector<int> listTags; // records the list rule makes: the tag of each, -1 for an empty one
    bool singleOk;
    int singleTag;    // the record the single-record rule makes
    const char *code; // `code` afterwards
    int total;        // `total` afterwards, where the parser keeps it
};

const std::vector<ReplyCase> &replyCases()
{
    static const std::vector<ReplyCase> cases = {
        {"OneRow", R"({"total":1,"rows":[@0]})", nullptr, true, {0}, true, 0, "0", 1},
        {"TwoRows", R"({"total":2,"rows":[@0,@1]})", nullptr, true, {0, 1}, false, 0, "0", 2},
        {"TotalZero", R"({"total":0,"rows":[]})", nullptr, false, {}, false, 0, "0", 0},
        {"TotalAboveRows", R"({"total":3,"rows":[@0]})", nullptr, true, {0, -1, -1}, false, 0, "0", 3},
        {"TotalBelowRows", R"({"total":1,"rows":[@0,@1,@2]})", nullptr, true, {0}, true, 0, "0", 1},
        {"NoRows", R"({"total":2})", nullptr, true, {-1, -1}, false, 0, "0", 2},
        {"OneNullRow", R"({"total":1,"rows":[null]})", nullptr, true, {-1}, true, -1, "0", 1},
        {"NoTotal", R"({"rows":[@0]})", nullptr, false, {}, false, 0, "0", 0},
        {"RealTotalCutTowardZero", R"({"total":1.9,"rows":[@0]})", nullptr, true, {0}, true, 0, "0", 1},
        {"TotalAsText", R"({"total":"2","rows":[@0,@1]})", nullptr, false, {}, false, 0, "0", 0},
        {"TotalOutside32Bits", R"({"total":4294967297,"rows":[@0]})", nullptr, false, {}, false, 0, "0", 0},
        {"TotalFarBeyondRows", R"({"total":2000000000,"rows":[@0]})", nullptr, false, {}, false, 0, "0", -1},
        {"NumericValue", R"({"total":1,"rows":[{"FZJG":5}]})", nullptr, false, {}, false, 0, "0", 1},
        {"ObjectValue", R"({"total":1,"rows":[{"FZJG":{}}]})", nullptr, false, {}, false, 0, "0", 1},
        {"ArrayRow", R"({"total":1,"rows":[["FZJG"]]})", nullptr, false, {}, false, 0, "0", 1},
        {"TextRow", R"({"total":1,"rows":["FZJG"]})", nullptr, false, {}, false, 0, "0", 1},
        {"RowsNotArray", R"({"total":1,"rows":{"FZJG":"1"}})", nullptr, false, {}, false, 0, "0", 1},
        {"InnerNotObject", R"([1,2])", nullptr, false, {}, false, 0, "0", 0},
        {"MessageNotJson", R"(no json here)", nullptr, false, {}, false, 0, "0", 0},
        {"Refused", nullptr, R"({"Code":"1","Message":"{\"total\":1,\"rows\":[{}]}"})", false, {}, false, 0, "1", 0},
        {"RefusedZeroZero",
         nullptr,
         R"({"Code":"00","Message":"{\"total\":1,\"rows\":[{}]}"})",
         false,
         {},
         false,
         0,
         "00",
         0},
        {"NoCode", nullptr, R"({"Message":"{\"total\":1,\"rows\":[{}]}"})", false, {}, false, 0, "", 0},
        {"NullCode", nullptr, R"({"Code":null,"Message":"{\"total\":1,\"rows\":[{}]}"})", false, {}, false, 0, "", 0},
        {"NumericCode", nullptr, R"({"Code":0,"Message":"{\"total\":1,\"rows\":[{}]}"})", false, {}, false, 0, "", 0},
        {"NumericMessage", nullptr, R"({"Code":"0","Message":5})", false, {}, false, 0, "0", 0},
        {"NotJson", nullptr, "<html>error</html>", false, {}, false, 0, "", 0},
        {"TopLevelArray", nullptr, R"([{"Code":"0"}])", false, {}, false, 0, "", 0},
        {"DeeplyNested", nullptr, nullptr, false, {}, false, 0, "", 0},
    };
    return cases;
}

template <class Record>
std::string replyText(const ReplyCase &c)
{
    if (c.inner)
        return records_test::acceptedReply(withRows<Record>(c.inner));
    if (c.raw)
        return c.raw;
    // Deep nesting must not exhaust the reader's stack.
    return std::string(100000, '[') + std::string(100000, ']');
}

void PrintTo(const ReplyCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<ReplyCase> &info)
{
    return info.param.name;
}

// Checks that every field of record holds "<key>#<tag>", or "" for tag -1; skipped fields "".
template <class Record>
void expectRecord(const Record &record, int tag, const RecordFieldTable<Record> &filled = Record::fields())
{
    for (const auto &field : Record::fields())
    {
        bool isFilled = false;
        for (const auto &f : filled)
            isFilled = isFilled || f.member == field.member;
        const std::string expected =
            (tag < 0 || !isFilled) ? std::string() : std::string(field.key) + "#" + std::to_string(tag);
        EXPECT_EQ(record.*(field.member), expected) << field.key;
    }
}

// ---- the list rule: DrvFlowInfoParser and VehFlowInfoParser ----------------------------------

class ListRule : public ::testing::TestWithParam<ReplyCase>
{
};

template <class Parser>
void checkListParser(const ReplyCase &c)
{
    using Record = typename decltype(Parser::vc_info)::value_type;
    Parser parser;
    EXPECT_EQ(parser.parse(replyText<Record>(c)), c.listOk);
    EXPECT_EQ(parser.code, c.code);
    if (c.total >= 0)
    {
        EXPECT_EQ(parser.getTotal(), c.total);
    }
    EXPECT_EQ(parser.isSuccess(), std::string(c.code) == "0");
    EXPECT_EQ(parser.getError(), "");
    ASSERT_EQ(parser.vc_info.size(), c.listTags.size());
    for (std::size_t i = 0; i < c.listTags.size(); ++i)
        expectRecord(parser.vc_info[i], c.listTags[i]);
    if (c.listOk)
    {
        EXPECT_TRUE(parser.jsonRoot.isObject()); // the inner document is kept
    }
}

TEST_P(ListRule, DrvFlowInfoParser)
{
    checkListParser<DrvFlowInfoParser>(GetParam());
}

TEST_P(ListRule, VehFlowInfoParser)
{
    checkListParser<VehFlowInfoParser>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Replies, ListRule, ::testing::ValuesIn(replyCases()), caseName);

TEST(ListRule, RefusalLeavesMessageUnreadAndParsersAppend)
{
    DrvFlowInfoParser parser;
    ASSERT_TRUE(parser.parse(records_test::acceptedReply(withRows<DrvFlowInfoNode>(R"({"total":1,"rows":[@0]})"))));
    const std::string message = parser.messageString;
    EXPECT_FALSE(parser.parse(R"({"Code":"1","Message":"refused"})"));
    EXPECT_EQ(parser.messageString, message);
    ASSERT_TRUE(parser.parse(records_test::acceptedReply(withRows<DrvFlowInfoNode>(R"({"total":1,"rows":[@1]})"))));
    ASSERT_EQ(parser.vc_info.size(), 2u);
    expectRecord(parser.vc_info[0], 0);
    expectRecord(parser.vc_info[1], 1);
}

TEST(ListRule, BooleanValuesReadAsText)
{
    VehFlowInfoParser parser;
    ASSERT_TRUE(parser.parse(records_test::acceptedReply(R"({"total":1,"rows":[{"JFBJ":true,"SLBJ":false}]})")));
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
    for (const Codes &c : std::vector<Codes>{{"0", "0", "0", true},
                                             {"0", "0", "1", false},
                                             {"1", "0", "0", false},
                                             {"0", "1", "0", false},
                                             {"00", "0", "0", false},
                                             {" 0", "0", "0", false},
                                             {"", "", "", false}})
    {
        VehFlowInfoNode node;
        node.JFBJ = c.jfbj;
        node.SHJG = c.shjg;
        node.SLBJ = c.slbj;
        EXPECT_EQ(needsPayment(node), c.needed) << c.jfbj << "/" << c.shjg << "/" << c.slbj;
    }
}

// ---- the single-record rule: VehicleInfoParser, UserInfo, parseJZXXInfo ----------------------

class SingleRule : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(SingleRule, VehicleInfoParser)
{
    const ReplyCase &c = GetParam();
    VehicleInfoParser parser;
    EXPECT_EQ(parser.parse(replyText<VehicleInfoNode>(c)), c.singleOk);
    EXPECT_EQ(parser.code, c.code);
    EXPECT_TRUE(parser.jsonRoot.isNull());
    ASSERT_EQ(parser.vc_vehicle.size(), c.singleOk ? 1u : 0u);
    if (c.singleOk)
    {
        expectRecord(parser.vc_vehicle[0], c.singleTag);
    }
}

TEST_P(SingleRule, UserInfo)
{
    const ReplyCase &c = GetParam();
    NetSysUserVeh::UserInfo user;
    user.DWDD = "kept";
    EXPECT_EQ(user.parse(replyText<NetSysUserVeh::UserInfo>(c)), c.singleOk);
    EXPECT_EQ(user.code, c.code);
    // The record uses only `code` of the parser part.
    EXPECT_TRUE(user.jsonRoot.isNull());
    EXPECT_EQ(user.total, 0);
    EXPECT_EQ(user.messageString, "");
    EXPECT_EQ(user.DWDD, "kept");
    user.DWDD.clear();
    expectRecord(user, c.singleOk ? c.singleTag : -1, NetSysUserVeh::UserInfo::exchangedFields());
}

TEST_P(SingleRule, ParseJZXXInfo)
{
    const ReplyCase &c = GetParam();
    JZXX_Info record;
    EXPECT_EQ(parseJZXXInfo(record, replyText<JZXX_Info>(c)), c.singleOk);
    EXPECT_EQ(record.Code, c.code);
    expectRecord(record, c.singleOk ? c.singleTag : -1);
}

INSTANTIATE_TEST_SUITE_P(Replies, SingleRule, ::testing::ValuesIn(replyCases()), caseName);

TEST(SingleRule, FailedParsesLeaveFieldsAsTheyWere)
{
    const std::vector<std::string> failing = {R"({"Code":"1","Message":"refused"})", R"({"Message":"x"})",
                                              records_test::acceptedReply(R"({"total":2,"rows":[{},{}]})"),
                                              records_test::acceptedReply(R"({"total":1,"rows":[{"XM":1}]})")};
    for (const std::string &reply : failing)
    {
        NetSysUserVeh::UserInfo user;
        user.XM = "before";
        user.SMBJ = "1";
        EXPECT_FALSE(user.parse(reply)) << reply;
        EXPECT_EQ(user.XM, "before") << reply;
        EXPECT_EQ(user.SMBJ, "1") << reply;

        JZXX_Info record;
        record.DABH = "before";
        EXPECT_FALSE(parseJZXXInfo(record, reply)) << reply;
        EXPECT_EQ(record.DABH, "before") << reply;
    }
}

TEST(UserInfo, RowWithoutAKeyGivesEmptyAndSuccess)
{
    NetSysUserVeh::UserInfo user;
    ASSERT_TRUE(user.parse(records_test::acceptedReply(R"({"total":1,"rows":[{"YHDH":"demo01","XM":"张三"}]})")));
    EXPECT_TRUE(user.isSuccess());
    EXPECT_EQ(user.YHDH, "demo01");
    EXPECT_EQ(user.XM, "张三");
    EXPECT_EQ(user.SMBJ, "");
    EXPECT_EQ(user.DWDD, "");
    EXPECT_EQ(user.GXSJDRV, "");
}

TEST(UserInfo, ToJsonOfANewRecordIsTwentyFourEmptyTexts)
{
    EXPECT_EQ(NetSysUserVeh::UserInfo().toJson(),
              R"({"BZ":"","DWMC":"","DWSX":"","DZYX":"","FZJG":"","GXSJ":"","GXSJVEH":"","JLZT":"",)"
              R"("LXZSXXDZ":"","LXZSXZQH":"","MM":"","QYBH":"","SDRQ":"","SFZMHM":"","SFZMMC":"","SJHM":"",)"
              R"("SMBJ":"","TZFSFW":"","XM":"","XZQHLB":"","YHDH":"","YHLX":"","ZT":"","ZZJGDM":""})"
              "\n");
}

TEST(UserInfo, ToJsonCarriesTheExchangedFieldsOnly)
{
    NetSysUserVeh::UserInfo user;
    for (const auto &field : NetSysUserVeh::UserInfo::fields())
        user.*(field.member) = std::string(field.key) + "\"值";
    const std::string doc = user.toJson();
    EXPECT_EQ(doc.back(), '\n');
    EXPECT_EQ(doc.find("DWDD"), std::string::npos);
    EXPECT_EQ(doc.find("GXSJDRV"), std::string::npos);
    EXPECT_NE(doc.find(R"("MM":"MM\"值")"), std::string::npos); // escaped quote, raw UTF-8
    NetSysUserVeh::UserInfo readBack;
    ASSERT_TRUE(readBack.parse(records_test::acceptedReply("{\"total\":1,\"rows\":[" + doc + "]}")));
    user.DWDD.clear();
    user.GXSJDRV.clear();
    user.code = "0";
    for (const auto &field : NetSysUserVeh::UserInfo::fields())
        EXPECT_EQ(readBack.*(field.member), user.*(field.member)) << field.key;
}

TEST(UserInfo, CopyCarriesTheParserPart)
{
    NetSysUserVeh::UserInfo user;
    ASSERT_TRUE(user.parse(records_test::acceptedReply(R"({"total":1,"rows":[{"YHDH":"demo01"}]})")));
    NetSysUserVeh::UserInfo copy;
    copy = user;
    EXPECT_EQ(copy.code, "0");
    EXPECT_EQ(copy.YHDH, "demo01");
}

// ---- engine-number tail -------------------------------------------------------------------------

TEST(LastSixChars, ShortTextsAreWhole)
{
    EXPECT_EQ(lastSixChars("ENG0123456"), "123456");
    EXPECT_EQ(lastSixChars("1234567"), "234567");
    EXPECT_EQ(lastSixChars("123456"), "123456");
    EXPECT_EQ(lastSixChars("12345"), "12345");
    EXPECT_EQ(lastSixChars(""), "");
}

} // namespace
