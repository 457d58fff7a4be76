/*
 * Checks the JSON reading layer from the bottom up: member conversion, document parsing, compact
 * writing, then whole replies read through parsers and through free functions. Most inputs are
 * wrapped by reply(), which puts a JSON text inside the "Message" string of an envelope, so a test
 * passes through two levels of parsing. Tables pair each input with its expected result and print
 * the input on failure. The last test has no table of expected rows: it reads each reply in two
 * ways with readWith() and requires equal outcomes.
 */
#include "service/json_read.h"

#include "row_record.h"
#include "service/query_info.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

using namespace service::jsonread;

namespace {

// A list parser and a single-record parser built on the base.
class RowParser : public QueryInfo
{
public:
    // Rows are added to vc_info and not replaced, so a parser used for two replies holds the rows
    // of both.
    bool parse(const std::string &reply) override { return parseList(reply, rowFields(), vc_info); }
    std::vector<Row> vc_info;
};

class OneRowParser : public QueryInfo
{
public:
    // With false as the last argument the inner document is not kept: SingleRecordRule expects
    // jsonRoot to stay null even after a successful parse.
    bool parse(const std::string &reply) override { return parseSingle(reply, rowFields(), vc_info, false); }
    std::vector<Row> vc_info;
};

// The reply text whose "Message" is the JSON text of inner.
std::string reply(const std::string &inner, const std::string &code = "\"0\"")
{
    Json::Value root(Json::objectValue);
    root["Message"] = inner;
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    b["emitUTF8"] = true;
    const std::string message = Json::writeString(b, root["Message"]);
    return "{\"Code\":" + code + ",\"Message\":" + message + "}";
}

} // namespace

// Null and missing members count as present but empty: "" as text, 0 as integer, both with true.
// Booleans convert both ways, while numbers are refused as text and strings as integers. A refusal
// still resets the output to "" or 0.
TEST(JsonReadTest, TextAndIntegerOfMembers)
{
    Json::Value obj;
    // The large numbers sit around the range of a 32-bit int: -2147483648 is the lowest value that
    // fits, 3000000000 is above 2147483647, and 4294967295 would turn into -1 if it were merely
    // cut to 32 bits.
    ASSERT_TRUE(parseJson("{\"s\":\"x\",\"n\":null,\"t\":true,\"f\":false,\"i\":7,\"r\":-2.9,\"big\":3000000000,"
                          "\"a\":[1],\"o\":{},\"neg\":-2147483648,\"u\":4294967295}",
        obj));
    struct TextCase
    {
        const char *key;
        bool ok;
        std::string text;
    };
    for (const TextCase &c :
        std::vector<TextCase> {{"s", true, "x"}, {"n", true, ""}, {"missing", true, ""}, {"t", true, "true"},
            {"f", true, "false"}, {"i", false, ""}, {"r", false, ""}, {"a", false, ""}, {"o", false, ""}}) {
        // Starts with a value no case expects, so a call that leaves the output untouched fails,
        // for null and missing members too.
        std::string out = "stale";
        EXPECT_EQ(textOf(obj, c.key, out), c.ok) << c.key;
        EXPECT_EQ(out, c.text) << c.key;
    }
    struct IntCase
    {
        const char *key;
        bool ok;
        int value;
    };
    // -2.9 is cut towards zero, giving -2 and not -3. The lowest int is written as -2147483647 - 1
    // because 2147483648 by itself does not fit an int.
    for (const IntCase &c : std::vector<IntCase> {{"i", true, 7}, {"r", true, -2}, {"n", true, 0}, {"missing", true, 0},
             {"t", true, 1}, {"f", true, 0}, {"neg", true, -2147483647 - 1}, {"big", false, 0}, {"u", false, 0},
             {"s", false, 0}, {"a", false, 0}, {"o", false, 0}}) {
        int out = 99;
        EXPECT_EQ(integerOf(obj, c.key, out), c.ok) << c.key;
        EXPECT_EQ(out, c.value) << c.key;
    }
    // Reading from a value that is not an object is malformed; from null it is "missing".
    std::string text;
    int n = 0;
    EXPECT_FALSE(textOf(Json::Value(Json::arrayValue), "s", text));
    EXPECT_FALSE(integerOf(Json::Value("x"), "s", n));
    EXPECT_TRUE(textOf(Json::Value(), "s", text));
}

TEST(JsonReadTest, ParseNeverThrows)
{
    Json::Value v;
    EXPECT_FALSE(parseJson("not json", v));
    EXPECT_TRUE(v.isNull());
    // Deep nesting must come back as false and not as an exception from jsoncpp. The next text is
    // balanced and well formed, so its depth of 5000 is the sole reason for the refusal.
    EXPECT_FALSE(parseJson(std::string(100000, '['), v));
    EXPECT_FALSE(parseJson(std::string(5000, '[') + std::string(5000, ']'), v));
    EXPECT_TRUE(parseJson("// note\n{\"a\":1}", v));
    EXPECT_TRUE(parseJson("[1,2]", v));
}

// Separates two kinds of failure. An object or array followed by anything but blanks and comments
// sets trailing, while text that merely begins like a JSON scalar, such as "0 rows", does not. In
// both cases the value is left null.
TEST(JsonReadTest, ADocumentFollowedByMoreIsMalformedAndATextIsNotJson)
{
    struct Case
    {
        std::string text;
        bool json;
        bool trailing;
    };
    // The entry with a NUL gives its length, 7 + 1 + 7 = 15 bytes, since a string built from the
    // bare literal would stop at the NUL and lose the second document.
    const std::vector<Case> cases = {
        {"{\"a\":1}", true, false},
        {"{\"a\":1} \r\n\t// end\n/* and */", true, false},
        {"{\"a\":1}{\"a\":2}", false, true},
        {"[1]<html></html>", false, true},
        {std::string("{\"a\":1}\0{\"a\":2}", 15), false, true},
        {"0 rows", false, false},
        {"true that", false, false},
        {"成功", false, false},
        {"", false, false},
    };
    for (const Case &c : cases) {
        Json::Value v;
        // Preset to the opposite of the expected answer, so parseJson has to write the flag in
        // each case, on success as well.
        bool trailing = !c.trailing;
        EXPECT_EQ(parseJson(c.text, v, &trailing), c.json) << c.text;
        EXPECT_EQ(trailing, c.trailing) << c.text;
        EXPECT_EQ(v.isNull(), !c.json) << c.text;
    }
    // Only a document followed by more makes an accepted reply malformed; a text stays a text.
    Reply r;
    EXPECT_FALSE(readReply("{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1}<br>\"}", r));
    EXPECT_TRUE(r.malformed);
    EXPECT_TRUE(readReply("{\"Code\":\"0\",\"Message\":\"1 条记录\"}", r));
    EXPECT_FALSE(r.malformed);
    EXPECT_FALSE(r.innerIsJson);
    EXPECT_EQ(r.total, 0);
}

// Keys are ordered by byte value: digits, then capitals, then small letters. "aB" precedes "a_b"
// because B is 0x42 and the underscore is 0x5F. The final line feed belongs to the text, also for
// an empty object.
TEST(JsonReadTest, WriteCompactIsSortedRawUtf8WithFinalLineFeed)
{
    Json::Value doc(Json::objectValue);
    doc["page"] = "1";
    doc["YHDH"] = "张三";
    doc["a_b"] = "x";
    doc["aB"] = "y";
    doc["9k"] = "z";
    doc["Fzjg"] = "岵A";
    EXPECT_EQ(writeCompact(doc),
        "{\"9k\":\"z\",\"Fzjg\":\"岵A\",\"YHDH\":\"张三\",\"aB\":\"y\",\"a_b\":\"x\",\"page\":\"1\"}\n");
    EXPECT_EQ(writeCompact(Json::Value(Json::objectValue)), "{}\n");
}

// Follows one parser through an accepted, a refused and again an accepted reply, to fix which
// members each outcome updates and which keep their earlier value.
TEST(JsonReadTest, ParserStateAfterEachStep)
{
    RowParser p;
    EXPECT_EQ(p.getTotal(), 0);
    EXPECT_TRUE(p.jsonRoot.isNull());

    const std::string accepted = reply("{\"total\":1,\"rows\":[{\"XM\":\"a\"}]}");
    ASSERT_TRUE(p.parse(accepted));
    EXPECT_EQ(p.messageString, "{\"total\":1,\"rows\":[{\"XM\":\"a\"}]}");
    EXPECT_EQ(p.jsonRoot["total"].asInt(), 1);

    // A refusal is seen before "Message" is read: the message of the earlier reply stays.
    EXPECT_FALSE(p.parse(reply("{\"total\":5}", "\"1\"")));
    EXPECT_EQ(p.code, "1");
    EXPECT_EQ(p.messageString, "{\"total\":1,\"rows\":[{\"XM\":\"a\"}]}");

    // An empty list is accepted but not read: code "0", total 0.
    RowParser empty;
    EXPECT_FALSE(empty.parse(reply("{\"total\":0,\"rows\":[]}")));
    EXPECT_EQ(empty.code, "0");
    EXPECT_EQ(empty.getTotal(), 0);

    // Parsers append; copies are independent values.
    ASSERT_TRUE(p.parse(accepted));
    // One row from each of the two accepted replies; the refused one between them added nothing.
    EXPECT_EQ(p.vc_info.size(), 2u);
    RowParser copy = p;
    copy.vc_info.clear();
    EXPECT_EQ(p.vc_info.size(), 2u);
}

// Exactly one record is required: totals of 0 and 2 are both refused, and so is a single row whose
// XM is a number. The rule is checked through a parser and through readSingle, which must agree.
TEST(JsonReadTest, SingleRecordRule)
{
    struct Case
    {
        std::string reply;
        bool ok;
    };
    const std::vector<Case> cases = {
        {reply("{\"total\":1,\"rows\":[{\"XM\":\"a\",\"HPHM\":\"B2\"}]}"), true},
        {reply("{\"total\":2,\"rows\":[{\"XM\":\"a\"},{\"XM\":\"b\"}]}"), false},
        {reply("{\"total\":0,\"rows\":[]}"), false},
        {reply("{\"total\":1,\"rows\":[{\"XM\":1}]}"), false},
    };
    for (const Case &c : cases) {
        OneRowParser p;
        EXPECT_EQ(p.parse(c.reply), c.ok) << c.reply;
        EXPECT_EQ(p.vc_info.size(), c.ok ? 1u : 0u);
        EXPECT_TRUE(p.jsonRoot.isNull()) << "this parser does not keep the inner document";
        // Filled with placeholders, so the comparison below proves that both fields were
        // overwritten.
        Row r {"keep", "keep"};
        EXPECT_EQ(readSingle(c.reply, rowFields(), r), c.ok);
        if (c.ok) {
            EXPECT_EQ(r, (Row {"a", "B2"}));
        }
    }
}

namespace {

// What each rule makes of one reply read with one way of reading the inner document.
struct RulesOutcome
{
    bool envelope = false;
    int total = 0;
    bool malformed = false;
    bool plain = false;
    bool listRead = false;
    std::vector<Row> list;
    bool pageRead = false;
    std::vector<Row> page;
    bool singleRead = false;
    Row single {"keep", "keep"};
};

// Reads the envelope once and then applies the three row rules to the same Reply. They run even
// when readReply returned false, so the two ways of reading are also compared on refused replies.
RulesOutcome readWith(const std::string &text, ReadInner inner)
{
    RulesOutcome o;
    Reply r;
    o.envelope = readReply(text, r, inner);
    o.total = r.total;
    o.malformed = r.malformed;
    o.plain = r.plain != nullptr;
    // Both lists start with a marker row, which makes it visible whether a rule appends, replaces
    // or leaves the list alone, on failure too. The placeholders in single serve the same purpose.
    o.list = o.page = {Row {"before", ""}};
    o.listRead = readRows(r, rowFields(), o.list);
    o.pageRead = readPresentRows(r, rowFields(), o.page);
    o.singleRead = readSingleRow(r, rowFields(), o.single);
    return o;
}

} // namespace

// RowsOnly may take a shorter path that builds no jsoncpp values, but that must not show in any
// result. plain states just whether that path was taken; where it is false, the outcome still has
// to equal that of Document.
TEST(JsonReadTest, RowsReadPlainlyAreTheRowsOfTheDocument)
{
    struct Case
    {
        std::string inner;
        bool plain; // read without jsoncpp values
    };
    // The plain path copes with any member order, blanks, null rows, repeated or unknown scalar
    // members, raw non-ASCII bytes and a total that differs from the number of rows. It is not
    // taken for escapes, nested values, raw control characters, a repeated or missing "rows", text
    // after the document, or a total not written as a plain int: 1.0, 1e0, 01, or 2147483648,
    // which is one past the largest int.
    const std::vector<Case> cases = {
        {R"({"total":2,"rows":[{"XM":"a","HPHM":"B2"},{"XM":"b"}]})", true},
        {R"({"rows":[{"HPHM":"B2","OTHER":"x","XM":"王五"}],"total":1})", true},
        {" { \"total\" : 3 ,\n\"rows\" :\t[ null , {\"XM\":null,\"HPHM\":true} ] }\r\n", true},
        {R"({"total":1,"rows":[{"XM":"a","XM":"b","HPHM":false}],"page":"2","n":50,"f":null})", true},
        {"{\"total\":1,\"rows\":[{\"XM\":\"\xff\x80\x7f\",\"\":\"x\"}]}", true},
        {R"({"total":1,"rows":[]})", true},
        {R"({"total":0,"rows":[]})", true},
        {R"({"total":1001,"rows":[{"XM":"a"}]})", true},
        {R"({"total":1002,"rows":[{"XM":"a"}]})", true},
        {R"({"total":1,"rows":[{"XM":"a"},{"XM":"b"}]})", true},
        {R"({"total":1,"rows":[{"XM":"a\"b"}]})", false},
        {R"({"total":1,"rows":[{"XM":"\u738b"}]})", false},
        {R"({"total":1,"rows":[{"XM":1}]})", false},
        {R"({"total":1,"rows":[{"OTHER":[1,{"a":2}],"XM":"a"}]})", false},
        {R"({"total":1,"rows":[{"XM":"a"},5]})", false},
        {R"({"total":1,"rows":[[1]]})", false},
        {R"({"total":1.0,"rows":[{"XM":"a"}]})", false},
        {R"({"total":1e0,"rows":[{"XM":"a"}]})", false},
        {R"({"total":"1","rows":[{"XM":"a"}]})", false},
        {R"({"total":01,"rows":[{"XM":"a"}]})", false},
        {R"({"total":-1,"rows":[]})", false},
        {R"({"total":2147483648,"rows":[]})", false},
        {R"({"total":1,"rows":[{"XM":"a"}]} /* a note */)", false},
        {R"({"total":1,"rows":[{"XM":"a"}]}<br>)", false},
        {R"({"total":1,"rows":[{"XM":"a"}],"rows":[{"XM":"b"}]})", false},
        {R"({"total":1,"rows":null})", false},
        {R"({"total":1})", false},
        {R"({"rows":[{"XM":"a"}]})", false},
        {"{\"total\":1,\"rows\":[{\"XM\":\"a\tb\"}]}", false},
        {std::string("{\"total\":1,\"rows\":[]}") + std::string(1, '\0'), false},
        {"\xef\xbb\xbf{\"total\":1,\"rows\":[{\"XM\":\"a\"}]}", false},
        {R"({})", false},
        {R"([1])", false},
        {"1 条记录", false},
    };
    for (const Case &c : cases) {
        const std::string text = reply(c.inner);
        const RulesOutcome document = readWith(text, ReadInner::Document);
        const RulesOutcome rows = readWith(text, ReadInner::RowsOnly);
        // Document never yields the plain form, so the comparisons below really set one path
        // against the other.
        EXPECT_FALSE(document.plain);
        EXPECT_EQ(rows.plain, c.plain) << c.inner;
        EXPECT_EQ(rows.envelope, document.envelope) << c.inner;
        EXPECT_EQ(rows.total, document.total) << c.inner;
        EXPECT_EQ(rows.malformed, document.malformed) << c.inner;
        EXPECT_EQ(rows.listRead, document.listRead) << c.inner;
        EXPECT_EQ(rows.list, document.list) << c.inner;
        EXPECT_EQ(rows.pageRead, document.pageRead) << c.inner;
        EXPECT_EQ(rows.page, document.page) << c.inner;
        EXPECT_EQ(rows.singleRead, document.singleRead) << c.inner;
        EXPECT_EQ(rows.single, document.single) << c.inner;
    }
}
