// Reading violation pages: the record's field table, and the edge cases of the answers over the
// recorded replies of tests/data/X011.
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "fakeservice/testing/reply_fixtures.h"
#include "service/json_read.h"
#include "violation/api/illegal_info_parser.h"

namespace {

using fake::testing::acceptedReply;

// {"total":total,"rows":[{"XH":"R0"},{"XH":"R1"},...]} with `rows` rows.
std::string page(int total, int rows)
{
    // total is written as given and need not equal the number of rows, as on a real page that
    // holds part of a longer list.
    std::string text = "{\"total\":" + std::to_string(total) + ",\"rows\":[";
    // The comma goes before each row but the first. For example page(12, 2) yields total 12 with
    // rows R0 and R1, and zero rows yield an empty array.
    for (int i = 0; i < rows; ++i)
        text += std::string(i ? "," : "") + "{\"XH\":\"R" + std::to_string(i) + "\",\"JKBJ\":\"0\"}";
    return text + "]}";
}

// XH stands outside the alphabetical order, so a new field belongs in its sorted place before it,
// and the count must be raised.
TEST(IllegalInfoNodeTest, FieldsAreInKeyOrderWithSerialNumberLast)
{
    const auto &fields = IllegalInfoNode::fields();
    ASSERT_EQ(fields.size(), 85u);
    EXPECT_STREQ(fields.back().key, "XH");
    EXPECT_STREQ(fields.front().key, "BZ");
    // Stops before the last entry, which is XH. The strict comparison also rules out a key listed
    // twice.
    for (std::size_t i = 1; i + 1 < fields.size(); ++i)
        EXPECT_LT(std::string(fields[i - 1].key), std::string(fields[i].key)) << i;
    EXPECT_EQ(IllegalInfoNode(), IllegalInfoNode());
}

TEST(IllegalInfoParserTest, EveryMemberGoesToTheFieldOfItsName)
{
    Json::Value row(Json::objectValue);
    // Each value contains its own key, so two swapped member pointers in the table would show.
    for (const auto &field : IllegalInfoNode::fields())
        row[field.key] = std::string("v-") + field.key;
    // A member without a field in the table must be skipped and not fail the page.
    row["UNKNOWN"] = "ignored";
    Json::Value inner(Json::objectValue);
    inner["total"] = 1;
    inner["rows"].append(row);

    IllegalInfoParser parser;
    ASSERT_TRUE(parser.parse(acceptedReply(service::jsonread::writeCompact(inner))));
    ASSERT_EQ(parser.vc_info.size(), 1u);
    for (const auto &field : IllegalInfoNode::fields())
        EXPECT_EQ(parser.vc_info[0].*(field.member), std::string("v-") + field.key);
    EXPECT_TRUE(parser.jsonRoot.isNull()) << "the inner document is not kept";
    EXPECT_TRUE(parser.isSuccess());
    EXPECT_EQ(parser.getError(), "");
}

TEST(IllegalInfoParserTest, ReadsOnePageOfEveryRecordedReply)
{
    for (const auto &c : fake::testing::recordedCases("X011")) {
        IllegalInfoParser parser;
        EXPECT_EQ(fake::testing::parseDifference(parser, &IllegalInfoParser::vc_info, c), "") << c.name;
        EXPECT_EQ(parser.getError(), "") << c.name;
    }
}

// Null and missing members read as empty text and a boolean as its word; a number, by contrast,
// fails the whole page, as the next test shows.
TEST(IllegalInfoParserTest, RecordTextsFollowTheReadingRules)
{
    IllegalInfoParser parser;
    ASSERT_TRUE(parser.parse(acceptedReply("{\"total\":2,\"rows\":[{\"XH\":\"W1\",\"CLSJ\":null,\"HCBJ\":true},"
                                           "{\"XH\":\"W2\",\"JKBJ\":\"1\",\"C_WFXW\":\"违反信号灯通行\"}]}")));
    ASSERT_EQ(parser.vc_info.size(), 2u);
    EXPECT_EQ(parser.vc_info[0].XH, "W1");
    EXPECT_EQ(parser.vc_info[0].JKBJ, "") << "a row without JKBJ";
    EXPECT_EQ(parser.vc_info[0].CLSJ, "") << "a null member";
    EXPECT_EQ(parser.vc_info[0].HCBJ, "true") << "a boolean member";
    EXPECT_EQ(parser.vc_info[1].XH, "W2");
    EXPECT_EQ(parser.vc_info[1].JKBJ, "1");
    EXPECT_EQ(parser.vc_info[1].C_WFXW, "违反信号灯通行");
    // The inner text is kept exactly as received, not written anew from the parsed values.
    EXPECT_EQ(parser.messageString,
        "{\"total\":2,\"rows\":[{\"XH\":\"W1\",\"CLSJ\":null,\"HCBJ\":true},"
        "{\"XH\":\"W2\",\"JKBJ\":\"1\",\"C_WFXW\":\"违反信号灯通行\"}]}");
}

// One parser can collect several pages, since each successful parse adds to vc_info and a failed
// one leaves it alone.
TEST(IllegalInfoParserTest, AppendsAndKeepsItsListOnFailure)
{
    IllegalInfoParser parser;
    ASSERT_TRUE(parser.parse(acceptedReply(page(12, 2))));
    // The first row is good and only the second is bad, so this catches a parser that adds rows
    // before it has read them all.
    const std::string malformed = "{\"total\":3,\"rows\":[{\"XH\":\"x\"},{\"XH\":5}]}";
    EXPECT_FALSE(parser.parse(acceptedReply(malformed)));
    ASSERT_EQ(parser.vc_info.size(), 2u) << "a malformed page adds no record";
    // The total is taken over even from a page whose rows are rejected: 12 becomes 3.
    EXPECT_EQ(parser.getTotal(), 3);
    EXPECT_FALSE(parser.parse("{\"Code\":\"1\",\"Message\":\"拒绝\"}"));
    EXPECT_EQ(parser.code, "1");
    EXPECT_EQ(parser.messageString, malformed) << "a refusal does not read the message";
    EXPECT_EQ(parser.getTotal(), 3);
    ASSERT_TRUE(parser.parse(acceptedReply(page(12, 1))));
    ASSERT_EQ(parser.vc_info.size(), 3u);
    // R0 is now in the list twice, at 0 and 2: serials are not checked for duplicates.
    EXPECT_EQ(parser.vc_info[2].XH, "R0");

    const IllegalInfoParser copy = parser;
    EXPECT_EQ(copy.vc_info, parser.vc_info);
    EXPECT_EQ(copy.getTotal(), 12);
    EXPECT_EQ(copy.messageString, page(12, 1));
}

} // namespace
