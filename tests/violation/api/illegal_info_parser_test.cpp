// Reading violation pages: the record's field table and the edge cases of the answers, as a
// table of reply fixtures.
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "service/json_read.h"
#include "violation/api/illegal_info_parser.h"

namespace {

// {"Code":"0","Message":<inner>} with inner as a JSON text inside the message.
std::string accepted(const std::string &inner)
{
    Json::Value envelope(Json::objectValue);
    envelope["Code"] = "0";
    envelope["Message"] = inner;
    return service::jsonread::writeCompact(envelope);
}

// {"total":total,"rows":[{"XH":"R0"},{"XH":"R1"},...]} with `rows` rows.
std::string page(int total, int rows)
{
    std::string text = "{\"total\":" + std::to_string(total) + ",\"rows\":[";
    for (int i = 0; i < rows; ++i)
        text += std::string(i ? "," : "") + "{\"XH\":\"R" + std::to_string(i) + "\",\"JKBJ\":\"0\"}";
    return text + "]}";
}

TEST(IllegalInfoNodeTest, FieldsAreInKeyOrderWithSerialNumberLast)
{
    const auto &fields = IllegalInfoNode::fields();
    ASSERT_EQ(fields.size(), 85u);
    EXPECT_STREQ(fields.back().key, "XH");
    EXPECT_STREQ(fields.front().key, "BZ");
    for (std::size_t i = 1; i + 1 < fields.size(); ++i)
        EXPECT_LT(std::string(fields[i - 1].key), std::string(fields[i].key)) << i;
    EXPECT_EQ(IllegalInfoNode(), IllegalInfoNode());
}

TEST(IllegalInfoParserTest, EveryMemberGoesToTheFieldOfItsName)
{
    Json::Value row(Json::objectValue);
    for (const auto &field : IllegalInfoNode::fields())
        row[field.key] = std::string("v-") + field.key;
    row["UNKNOWN"] = "ignored";
    Json::Value inner(Json::objectValue);
    inner["total"] = 1;
    inner["rows"].append(row);

    IllegalInfoParser parser;
    ASSERT_TRUE(parser.parse(accepted(service::jsonread::writeCompact(inner))));
    ASSERT_EQ(parser.vc_info.size(), 1u);
    for (const auto &field : IllegalInfoNode::fields())
        EXPECT_EQ(parser.vc_info[0].*(field.member), std::string("v-") + field.key);
    EXPECT_TRUE(parser.jsonRoot.isNull()) << "the inner document is not kept";
    EXPECT_TRUE(parser.isSuccess());
    EXPECT_EQ(parser.getError(), "");
}

struct ReplyCase
{
    const char *name;
    std::string reply;
    bool parsed;
    std::string code;
    int total;
    std::size_t records;
};

TEST(IllegalInfoParserTest, AnswersOfOnePage)
{
    const std::vector<ReplyCase> cases = {
        {"a page of a longer list", accepted(page(25, 10)), true, "0", 25, 10},
        {"more rows than total: every row present is read", accepted(page(3, 5)), true, "0", 3, 5},
        {"a total far beyond the rows", accepted(page(2000000000, 2)), true, "0", 2000000000, 2},
        {"total 0 with no rows", accepted(page(0, 0)), false, "0", 0, 0},
        {"total 0 with rows", accepted(page(0, 2)), false, "0", 0, 0},
        {"no total", accepted("{\"rows\":[{\"XH\":\"R0\"}]}"), false, "0", 0, 0},
        {"negative total", accepted(page(-1, 1)), false, "0", -1, 0},
        {"total 2 without rows: nothing to read", accepted("{\"total\":2}"), true, "0", 2, 0},
        {"a null row is an empty record", accepted("{\"total\":1,\"rows\":[null]}"), true, "0", 1, 1},
        {"a real total is cut toward zero", accepted("{\"total\":2.9,\"rows\":[{},{}]}"), true, "0", 2, 2},
        {"a message that is not JSON", "{\"Code\":\"0\",\"Message\":\"成功\"}", false, "0", 0, 0},
        {"a refusal", "{\"Code\":\"1\",\"Message\":\"查询失败\"}", false, "1", 0, 0},
        {"no Code", "{\"Message\":\"" + page(1, 1) + "\"}", false, "", 0, 0},
        {"not JSON", "网络或者服务器错误", false, "", 0, 0},
        {"a top-level array", "[1,2]", false, "", 0, 0},
        {"a Code that is a number", "{\"Code\":0,\"Message\":\"\"}", false, "", 0, 0},
        {"a total given as text", accepted("{\"total\":\"2\",\"rows\":[{},{}]}"), false, "0", 0, 0},
        {"a row member that is a number", accepted("{\"total\":2,\"rows\":[{\"XH\":\"1\"},{\"FKJE\":200}]}"), false,
         "0", 2, 0},
        {"a row that is an array", accepted("{\"total\":1,\"rows\":[[\"XH\"]]}"), false, "0", 1, 0},
        {"rows that are an object", accepted("{\"total\":1,\"rows\":{\"XH\":\"1\"}}"), false, "0", 1, 0},
        {"an inner document that is an array", accepted("[{\"total\":1}]"), false, "0", 0, 0},
    };
    for (const ReplyCase &c : cases)
    {
        IllegalInfoParser parser;
        EXPECT_EQ(parser.parse(c.reply), c.parsed) << c.name;
        EXPECT_EQ(parser.code, c.code) << c.name;
        EXPECT_EQ(parser.getTotal(), c.total) << c.name;
        EXPECT_EQ(parser.vc_info.size(), c.records) << c.name;
        EXPECT_EQ(parser.getError(), "") << c.name;
    }
}

TEST(IllegalInfoParserTest, RecordTextsFollowTheReadingRules)
{
    IllegalInfoParser parser;
    ASSERT_TRUE(parser.parse(accepted("{\"total\":2,\"rows\":[{\"XH\":\"W1\",\"CLSJ\":null,\"HCBJ\":true},"
                                      "{\"XH\":\"W2\",\"JKBJ\":\"1\",\"C_WFXW\":\"违反信号灯通行\"}]}")));
    ASSERT_EQ(parser.vc_info.size(), 2u);
    EXPECT_EQ(parser.vc_info[0].XH, "W1");
    EXPECT_EQ(parser.vc_info[0].JKBJ, "") << "a row without JKBJ";
    EXPECT_EQ(parser.vc_info[0].CLSJ, "") << "a null member";
    EXPECT_EQ(parser.vc_info[0].HCBJ, "true") << "a boolean member";
    EXPECT_EQ(parser.vc_info[1].XH, "W2");
    EXPECT_EQ(parser.vc_info[1].JKBJ, "1");
    EXPECT_EQ(parser.vc_info[1].C_WFXW, "违反信号灯通行");
    EXPECT_EQ(parser.messageString, "{\"total\":2,\"rows\":[{\"XH\":\"W1\",\"CLSJ\":null,\"HCBJ\":true},"
                                    "{\"XH\":\"W2\",\"JKBJ\":\"1\",\"C_WFXW\":\"违反信号灯通行\"}]}");
}

TEST(IllegalInfoParserTest, AppendsAndKeepsItsListOnFailure)
{
    IllegalInfoParser parser;
    ASSERT_TRUE(parser.parse(accepted(page(12, 2))));
    const std::string malformed = "{\"total\":3,\"rows\":[{\"XH\":\"x\"},{\"XH\":5}]}";
    EXPECT_FALSE(parser.parse(accepted(malformed)));
    ASSERT_EQ(parser.vc_info.size(), 2u) << "a malformed page adds no record";
    EXPECT_EQ(parser.getTotal(), 3);
    EXPECT_FALSE(parser.parse("{\"Code\":\"1\",\"Message\":\"拒绝\"}"));
    EXPECT_EQ(parser.code, "1");
    EXPECT_EQ(parser.messageString, malformed) << "a refusal does not read the message";
    EXPECT_EQ(parser.getTotal(), 3);
    ASSERT_TRUE(parser.parse(accepted(page(12, 1))));
    ASSERT_EQ(parser.vc_info.size(), 3u);
    EXPECT_EQ(parser.vc_info[2].XH, "R0");

    const IllegalInfoParser copy = parser;
    EXPECT_EQ(copy.vc_info, parser.vc_info);
    EXPECT_EQ(copy.getTotal(), 12);
    EXPECT_EQ(copy.messageString, page(12, 1));
}

} // namespace
