#include "service/base_soap_action_api.h"

#include "fakeservice/testing/demo_settings.h"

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
        {"", 0, ""},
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
    for (const Case &c : cases)
    {
        BaseSoapActionAPI api;
        api.error = "stale";
        EXPECT_EQ(api.checkResult(c.reply), c.result) << c.reply.substr(0, 80);
        EXPECT_EQ(api._success, c.result == 1);
        EXPECT_EQ(api.error, c.error) << c.reply.substr(0, 80);
    }
}
