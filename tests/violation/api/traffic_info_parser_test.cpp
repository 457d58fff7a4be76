// The news parser over the recorded replies of tests/data/T084: the list rule, padding, refusals
// and replies whose members have the wrong types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakeservice/testing/reply_fixtures.h"
#include "violation/api/traffic_info_parser.h"

namespace {

TEST(TrafficInfoParserTest, ReadsTheListRuleOfEveryRecordedReply)
{
    for (const auto &c : fake::testing::recordedCases("T084")) {
        TrafficInfoParser parser;
        // The member pointer tells the helper which list to compare with the recorded expectation;
        // "" means no difference. Each reply gets a new parser, so no items carry over.
        EXPECT_EQ(fake::testing::parseDifference(parser, &TrafficInfoParser::vc_info, c), "") << c.name;
    }
}

using fake::testing::acceptedReply;

TEST(TrafficInfoParserTest, EveryKeyGoesToItsFieldAndTheInnerDocumentIsKept)
{
    // The order matters: entry i is compared with entry i of TrafficInfoNode::fields(), so a new
    // field must be added here at the same position.
    const char *const keys[]
        = {"FBBM", "FBR", "FBSJ", "RN", "SHBJ", "SHR", "SHRQ", "XXBT", "XXID", "XXLB", "XXNR", "ZDBJ"};
    std::string row = "{";
    // The row starts as "{" with size 1, so the first key gets no comma and the later ones do:
    // {"FBBM":"vFBBM","FBR":"vFBR" and so on.
    for (const char *key : keys)
        row += std::string(row.size() > 1 ? "," : "") + "\"" + key + "\":\"v" + key + "\"";
    row += ",\"EXTRA\":\"ignored\"}";
    TrafficInfoParser parser;
    ASSERT_TRUE(parser.parse(acceptedReply("{\"total\":1,\"rows\":[" + row + "]}")));
    ASSERT_EQ(parser.vc_info.size(), 1u);
    const auto &fields = TrafficInfoNode::fields();
    ASSERT_EQ(fields.size(), std::size(keys));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].key, keys[i]);
        // Each value is its key with a "v" in front, so XXID must hold "vXXID"; two swapped
        // members would show up here.
        EXPECT_EQ(parser.vc_info[0].*(fields[i].member), std::string("v") + keys[i]);
    }
    EXPECT_EQ(parser.code, "0");
    EXPECT_EQ(parser.total, 1);
    EXPECT_TRUE(parser.jsonRoot.isObject());
    // A key without a field does not fail the parse and can still be read from the kept document.
    EXPECT_EQ(parser.jsonRoot["rows"][0]["EXTRA"].asString(), "ignored");
}

} // namespace
