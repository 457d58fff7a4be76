// The news parser over a table of reply fixtures: the list rule, padding, refusals and replies
// whose members have the wrong types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "violation/traffic_info_parser.h"

namespace {

// Wraps an inner document as the "Message" text of an accepted reply.
std::string acceptedReply(const std::string &inner)
{
    // Quotes and backslashes get a backslash in front, so {"total":0} becomes {\"total\":0} and
    // survives as a JSON string. Control characters are not escaped, so the inner document must
    // contain none, such as a raw newline.
    std::string escaped;
    for (char ch : inner)
    {
        if (ch == '"' || ch == '\\')
            escaped += '\\';
        escaped += ch;
    }
    return "{\"Code\":\"0\",\"Message\":\"" + escaped + "\"}";
}

// One reply with the expected return value of parse() and the expected list. A rejected reply has
// an empty xxnr, so the parser must leave no items behind, even from rows that were readable.
struct Case
{
    const char *name;
    std::string reply;
    bool parsed;
    // Padded items count too and appear as "", so the size is also the expected length of the
    // list.
    std::vector<std::string> xxnr; // XXNR of every item read
};

TEST(TrafficInfoParserTest, ReadsTheListRuleOfEveryReply)
{
    // The rows leave out different members, which shows that a missing member does not fail the
    // parse. Two cases share them, with total 3 and total 1.
    const std::string three =
        R"([{"FBSJ":"2025-03-01 08:00:00","XXNR":"first"},{"XXNR":"second","ZDBJ":"1"},{"XXNR":"third"}])";
    // The total sets the length of the list: 3 with two rows gives "a", "b" and an empty item, 1
    // with three rows gives only "first". A total of 0 makes parse() return false, and 2000000000
    // with one row is rejected instead of padded. A null member reads as empty text, but a number
    // in its place rejects the reply.
    const std::vector<Case> cases = {
        {"three rows", acceptedReply(R"({"total":3,"rows":)" + three + "}"), true, {"first", "second", "third"}},
        {"total beyond the rows pads", acceptedReply(R"({"total":3,"rows":[{"XXNR":"a"},{"XXNR":"b"}]})"), true,
         {"a", "b", ""}},
        {"total below the rows reads total", acceptedReply(R"({"total":1,"rows":)" + three + "}"), true, {"first"}},
        {"null member gives empty text", acceptedReply(R"({"total":1,"rows":[{"XXNR":null}]})"), true, {""}},
        {"total zero", acceptedReply(R"({"total":0,"rows":[]})"), false, {}},
        {"inner not JSON", R"({"Code":"0","Message":"no news"})", false, {}},
        {"refusal", R"({"Code":"1","Message":"busy"})", false, {}},
        {"code missing", R"({"Message":"x"})", false, {}},
        {"code null", R"({"Code":null,"Message":"x"})", false, {}},
        {"not JSON", "<html>", false, {}},
        {"numeric text member", acceptedReply(R"({"total":1,"rows":[{"XXNR":5}]})"), false, {}},
        {"row not an object", acceptedReply(R"({"total":1,"rows":["x"]})"), false, {}},
        {"total a text", acceptedReply(R"({"total":"1","rows":[{"XXNR":"a"}]})"), false, {}},
        {"total lies by far", acceptedReply(R"({"total":2000000000,"rows":[{"XXNR":"a"}]})"), false, {}},
    };
    for (const Case &c : cases)
    {
        // A new parser for each case, so items left from an accepted reply cannot hide in a
        // rejected one.
        TrafficInfoParser parser;
        EXPECT_EQ(parser.parse(c.reply), c.parsed) << c.name;
        std::vector<std::string> xxnr;
        for (const TrafficInfoNode &node : parser.vc_info)
            xxnr.push_back(node.XXNR);
        // Comparing whole vectors checks the number of items, their order and their text at once.
        EXPECT_EQ(xxnr, c.xxnr) << c.name;
    }
}

TEST(TrafficInfoParserTest, EveryKeyGoesToItsFieldAndTheInnerDocumentIsKept)
{
    const char *const keys[] = {"FBBM", "FBR", "FBSJ", "RN", "SHBJ", "SHR", "SHRQ", "XXBT", "XXID", "XXLB", "XXNR", "ZDBJ"};
    std::string row = "{";
    // The size check puts a comma before every key but the first, since the row holds only "{" at
    // that point.
    for (const char *key : keys)
        row += std::string(row.size() > 1 ? "," : "") + "\"" + key + "\":\"v" + key + "\"";
    row += ",\"EXTRA\":\"ignored\"}";
    TrafficInfoParser parser;
    ASSERT_TRUE(parser.parse(acceptedReply("{\"total\":1,\"rows\":[" + row + "]}")));
    ASSERT_EQ(parser.vc_info.size(), 1u);
    const auto &fields = TrafficInfoNode::fields();
    // The equal sizes make the index loop below valid for both lists and catch a field added on
    // one side only.
    ASSERT_EQ(fields.size(), std::size(keys));
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        EXPECT_STREQ(fields[i].key, keys[i]);
        // The member pointer from the table is applied to the parsed item, so this checks that the
        // table entry leads to the member the parser filled.
        EXPECT_EQ(parser.vc_info[0].*(fields[i].member), std::string("v") + keys[i]);
    }
    EXPECT_EQ(parser.code, "0");
    EXPECT_EQ(parser.total, 1);
    // jsonRoot is the inner document with total and rows, not the outer reply with Code and
    // Message.
    EXPECT_TRUE(parser.jsonRoot.isObject());
    EXPECT_EQ(parser.jsonRoot["rows"][0]["EXTRA"].asString(), "ignored");
}

} // namespace
