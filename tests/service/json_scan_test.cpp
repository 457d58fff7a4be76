// The reply scanner against jsoncpp: for texts of every shape, reading a reply with the list rule
// gives the same outcome as the same rule written over jsoncpp values.
#include "service/json_read.h"

#include "row_record.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <random>
#include <string>
#include <vector>

using namespace service::jsonread;

namespace {

// The list rule over jsoncpp values, step by step.
bool referenceList(const std::string &reply, std::vector<Row> &out)
{
    Json::Value root;
    parseJson(reply, root);
    if (!root.isNull() && !root.isObject())
        return false;
    const Json::Value *code = root.isObject() ? root.find("Code", "Code" + 4) : nullptr;
    std::string codeText, message;
    if (!code || code->isNull() || !textOf(root, "Code", codeText) || codeText != "0" ||
        !textOf(root, "Message", message))
        return false;
    Json::Value inner;
    parseJson(message, inner);
    int total = 0;
    if ((!inner.isNull() && !inner.isObject()) || !integerOf(inner, "total", total) || total < 1)
        return false;
    const Json::Value *rows = inner.isObject() ? inner.find("rows", "rows" + 4) : nullptr;
    if (rows && !rows->isNull() && !rows->isArray())
        return false;
    const long long present = rows && rows->isArray() ? rows->size() : 0;
    if (total > present + kMaxMissingRows)
        return false;
    std::vector<Row> made;
    for (int i = 0; i < total; ++i)
    {
        const Json::Value &row = i < present ? (*rows)[i] : Json::Value::nullSingleton();
        Row r;
        if ((!row.isNull() && !row.isObject()) || !textOf(row, "XM", r.XM) || !textOf(row, "HPHM", r.HPHM))
            return false;
        made.push_back(r);
    }
    out.insert(out.end(), made.begin(), made.end());
    return true;
}

std::string asJsonString(const std::string &text)
{
    Json::StreamWriterBuilder b;
    b["emitUTF8"] = true;
    return Json::writeString(b, Json::Value(text));
}

void expectSameAsReference(const std::string &reply)
{
    std::vector<Row> ours, theirs;
    const bool a = readList(reply, rowFields(), ours);
    const bool b = referenceList(reply, theirs);
    EXPECT_EQ(a, b) << reply;
    EXPECT_EQ(ours, theirs) << reply;
}

const std::vector<std::string> &innerSeeds()
{
    static const std::vector<std::string> seeds = {
        R"({"total":2,"rows":[{"XM":"张三","HPHM":"A1"},{"XM":"李四","other":{"x":[1,2,{"y":null}]}}]})",
        R"({"rows":[{"XM":"a\"b\\c\/d\b\f\n\r\t","HPHM":"\u5cb5\ud83d\ude00\u0041"}],"total":1})",
        R"( /* lead */ {"total":1.5, // note
            "rows":[{"XM":true,"HPHM":null,},null,],"extra":-1e3,} trailing)",
        R"({"total":3,"rows":[{"XM":"x","XM":"y"},{"HPHM":1,"HPHM":"ok"},"row"]})",
        R"({"total":1,"rows":{"XM":"a"},"rows":[{"XM":"b"}]})",
        R"({"total":"2","rows":[]})",
        "\xEF\xBB\xBF{\"total\":1,\"rows\":[{\"XM\":\"bom\"}]}",
        R"({"total":2147483647,"rows":[]})",
        R"({"total":-2147483648,"rows":[]})",
    };
    return seeds;
}

} // namespace

TEST(JsonScanTest, SeedsReadLikeJsoncpp)
{
    for (const std::string &inner : innerSeeds())
    {
        expectSameAsReference("{\"Code\":\"0\",\"Message\":" + asJsonString(inner) + "}");
        expectSameAsReference("{\"Message\":" + asJsonString(inner) + ",\"Code\":\"0\",\"Code\":\"0\"}");
    }
    expectSameAsReference(R"({"Code":"0","Code":1,"Message":"{}"})");
    expectSameAsReference(R"({"Code":1,"Code":"0","Message":"{\"total\":1}"})");
    expectSameAsReference("{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1,\\\"rows\\\":[" + std::string(70, '[') +
                          std::string(70, ']') + "]}\"}");
}

TEST(JsonScanTest, MutatedRepliesReadLikeJsoncpp)
{
    // Truncations, insertions and deletions of structural characters at random places, in the
    // inner document and in the envelope, with a fixed seed so that a failure repeats.
    std::mt19937 rng(20240917u);
    // Comments stay out of the mutations: where a comment stands in place of a comma, jsoncpp
    // drops the token after it and reads on, which this layer does not copy (it refuses the text).
    const std::string alphabet = "\"\\,:[]{}01-.eEtrufalsn \nu\xE5";
    for (const std::string &inner : innerSeeds())
    {
        if (inner.find("/*") != std::string::npos)
            continue;
        for (int n = 0; n < 2000; ++n)
        {
            std::string text = inner;
            const int edits = 1 + static_cast<int>(rng() % 3);
            for (int e = 0; e < edits && !text.empty(); ++e)
            {
                const std::size_t pos = rng() % text.size();
                switch (rng() % 3)
                {
                case 0: text.resize(pos); break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(pos), alphabet[rng() % alphabet.size()]); break;
                default: text.erase(pos, 1); break;
                }
            }
            expectSameAsReference("{\"Code\":\"0\",\"Message\":" + asJsonString(text) + "}");
            std::string envelope = "{\"Code\":\"0\",\"Message\":" + asJsonString(inner) + "}";
            const std::size_t pos = rng() % envelope.size();
            envelope.insert(envelope.begin() + static_cast<std::ptrdiff_t>(pos), alphabet[rng() % alphabet.size()]);
            expectSameAsReference(envelope);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
