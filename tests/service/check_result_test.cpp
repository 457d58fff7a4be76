#include "service/base_soap_action_api.h"
#include "service/drv_flow_info_parser.h"
#include "service/json_read.h"
#include "service/jz_info.h"

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/reply_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CheckResultTest, TableOfReplies)
{
    fake::testing::installDemoSettings("http://127.0.0.1:9/unused");
    struct Case
    {
        std::string reply;
        int result;
        std::string error;
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<Case> cases = {
        {"{\"Code\":\"0\",\"Message\":\"...\"}", 1, ""},
        {"{\"Code\":\"0\"}", 1, ""},
        {"/* comment */ {\"Code\":\"0\"}", 1, ""},
        {"{\"Code\":\"1\",\"Message\":\"用户不存在\"}", 0, "用户不存在"},
        {"{\"Code\":\"1\"}", 0, "{\"Code\":\"1\"}"},
        {"{\"Code\":\"1\",\"Message\":null}", 0, "{\"Code\":\"1\",\"Message\":null}"},
        {"{\"Code\":\"00\",\"Message\":\"m\"}", 0, "m"},
        {"{\"Code\":\" 0\",\"Message\":\"m\"}", 0, "m"},
        {"{\"Message\":\"m\"}", 0, "m"},
        {"{\"Code\":null,\"Message\":\"m\"}", 0, "m"},
        {"[{\"Code\":\"0\"}]", 0, "[{\"Code\":\"0\"}]"},
        {"网络或者服务器错误", 0, "网络或者服务器错误"},
        {"error", 0, "网络异常错误"},
        // No answer at all is the network failure, never a notice without text.
        {"", 0, "网络异常错误"},
        // A refusal whose text is empty: no text of the service to show.
        {"{\"Code\":\"1\",\"Message\":\"\"}", 0, ""},
        // Anything after the JSON value but blanks and comments makes the reply malformed.
        {"{\"Code\":\"0\"}{\"Code\":\"1\"}", 0, "{\"Code\":\"0\"}{\"Code\":\"1\"}"},
        {"{\"Code\":\"0\"}<html></html>", 0, "{\"Code\":\"0\"}<html></html>"},
        {std::string("{\"Code\":\"0\"}\0{\"Code\":\"1\"}", 25), 0,
            std::string("{\"Code\":\"0\"}\0{\"Code\":\"1\"}", 25)},
        {"{\"Code\":\"0\"} /* end */\r\n", 1, ""},
        // Non-text members: a Code of another type is a refusal; a Message of another type gives
        // the whole reply.
        {"{\"Code\":0,\"Message\":\"m\"}", 0, "m"},
        {"{\"Code\":[\"0\"],\"Message\":\"m\"}", 0, "m"},
        {"{\"Code\":{\"v\":\"0\"},\"Message\":\"m\"}", 0, "m"},
        {"{\"Code\":true,\"Message\":\"m\"}", 0, "m"},
        {"{\"Code\":\"1\",\"Message\":42}", 0, "{\"Code\":\"1\",\"Message\":42}"},
        {"{\"Code\":\"1\",\"Message\":[1]}", 0, "{\"Code\":\"1\",\"Message\":[1]}"},
        {"{\"Code\":\"1\",\"Message\":{\"a\":1}}", 0, "{\"Code\":\"1\",\"Message\":{\"a\":1}}"},
        {"{\"Code\":\"1\",\"Message\":false}", 0, "false"},
        {"{\"Code\":\"0\",\"Message\":42}", 1, ""},
        {deep, 0, deep},
        {"{\"Code\":\"0\"", 0, "{\"Code\":\"0\""},
    };
    for (const Case &c : cases) {
        BaseSoapActionAPI api;
        api.error = "stale";
        EXPECT_EQ(api.checkResult(c.reply), c.result) << c.reply.substr(0, 80);
        EXPECT_EQ(api._success, c.result == 1);
        EXPECT_EQ(api.error, c.error) << c.reply.substr(0, 80);
    }
}

namespace {

// Everything a list parser keeps of a reply.
struct ParseOutcome
{
    bool parsed = false;
    DrvFlowInfoParser parser;
    bool listRead = false;
    std::vector<JZ_Info> list;

    bool operator==(const ParseOutcome &o) const
    {
        return parsed == o.parsed && parser.code == o.parser.code && parser.total == o.parser.total
            && parser.messageString == o.parser.messageString && parser.jsonRoot == o.parser.jsonRoot
            && parser.vc_info == o.parser.vc_info && listRead == o.listRead && list == o.list;
    }
};

// The parser's parse and the bound-list reading of reply, each preceded by a check of checked
// (nothing when null).
ParseOutcome parseAfterCheck(const std::string &reply, const std::string *checked)
{
    ParseOutcome out;
    BaseSoapActionAPI api;
    if (checked)
        api.checkResult(*checked);
    out.parsed = out.parser.parse(reply);
    if (checked)
        api.checkResult(*checked);
    out.listRead = service::jsonread::readList(reply, JZ_Info::fields(), out.list);
    return out;
}

} // namespace

TEST(CheckResultTest, AParserHandedTheCheckedReplyReadsItAsAFreshParseDoes)
{
    fake::testing::installDemoSettings("http://127.0.0.1:9/unused");
    std::string error;
    std::vector<std::string> replies;
    for (const auto &c : fake::testing::replyCases("T084", error))
        replies.push_back(c.reply);
    EXPECT_EQ(error, "");
    ASSERT_FALSE(replies.empty());
    replies.push_back("{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1,\\\"rows\\\":[{\\\"XM\\\":\\\"a\\\"}]}{}\"}");
    replies.push_back(
        "{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1,\\\"rows\\\":[{\\\"XM\\\":\\\"a\\\"}]}\"} // end");

    // An accepted reply, whose parse the check keeps.
    const std::string other = replies.back();
    for (const std::string &reply : replies) {
        const ParseOutcome fresh = parseAfterCheck(reply, nullptr);
        EXPECT_TRUE(parseAfterCheck(reply, &reply) == fresh) << reply;
        // A check of another reply is never taken for this one.
        EXPECT_TRUE(parseAfterCheck(reply, &other) == fresh) << reply;
    }

    // The kept parse serves one reading: a second parser of the same text reads it afresh.
    const std::string &list = replies.back();
    BaseSoapActionAPI api;
    ASSERT_EQ(api.checkResult(list), 1);
    DrvFlowInfoParser first;
    DrvFlowInfoParser second;
    EXPECT_TRUE(first.parse(list));
    EXPECT_TRUE(second.parse(list));
    EXPECT_EQ(first.vc_info, second.vc_info);
    EXPECT_EQ(first.jsonRoot, second.jsonRoot);
}
