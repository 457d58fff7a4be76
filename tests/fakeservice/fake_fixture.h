#pragma once
// The fixture of the fake service's tests: the service running in-process on a fresh demo world,
// a raw client for it, and readings of its answers.

#include "fakeservice/testing/running_fake.h"
#include "raw_client.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <map>
#include <optional>
#include <string>

namespace fakeservice_test {

class FakeServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.ok()) << fake.error();
        client.emplace(fake.settings());
    }

    // The rows of jkid's answer to doc; a refusal fails the test.
    Json::Value rows(const std::string &jkid, const Json::Value &doc)
    {
        const Reply reply = client->send(jkid, doc);
        EXPECT_EQ(codeOf(reply), "0") << jkid << ": " << messageOf(reply);
        return rowsOf(reply);
    }

    // The row of jkid's answer whose member key is value; null when there is none.
    Json::Value rowWith(
        const std::string &jkid, const Json::Value &doc, const std::string &key, const std::string &value)
    {
        for (const Json::Value &row : rows(jkid, doc)) {
            if (row[key].asString() == value)
                return row;
        }
        return Json::Value();
    }

    // The message of a refusal of jkid, or "(accepted)".
    std::string refusal(const std::string &jkid, const Json::Value &doc, const std::string &user = "demo01",
        const std::map<std::string, std::string> &more = {})
    {
        const Reply reply = client->send(jkid, doc, user, more);
        return codeOf(reply) == "0" ? "(accepted)" : messageOf(reply);
    }

    fake::testing::RunningFake fake;
    std::optional<Client> client;
};

} // namespace fakeservice_test
