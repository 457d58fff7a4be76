#pragma once
// Test support shared by the licence and vehicle business API tests: the API-test base with a fixed
// host database for the device's address and a logged-in demo account, and one runner for a table
// of requests checked against the fake service's call log.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "fakeservice/call_record.h"
#include "fakeservice/testing/api_test.h"
#include "fakeservice/testing/reply_fixtures.h"

namespace bizapi_test {

// The demo account logged in for every test, and its identity number and mobile.
extern const char *const kAccount;
extern const char *const kAccountId;
extern const char *const kAccountMobile;

// A header member the call must not carry.
extern const char *const kAbsent;

// The header members a business call sets beyond those every header has.
struct HeaderMembers
{
    std::string Fzjg;
    std::string Gnid = kAbsent;
    std::string Sjhm = kAbsent;
    std::string VerificationCode = kAbsent;
};

// One request of a table: what the call does and what the service must have received.
template <class Api> struct RequestCase
{
    const char *name;
    const char *jkid;
    const char *operation; // "QueryData" or "WriteData"
    // Makes the call; true when it reports an accepted call (a write's result, or a query's flag
    // and parser code "0").
    std::function<bool(Api &)> call;
    std::string document; // the exact bytes of the decrypted document
    HeaderMembers header;
};

class BizApiTest : public fake::testing::ApiTest
{
protected:
    void SetUp() override;

    // Runs every case on a fresh API object against an accepting scripted answer (an empty list
    // for a query) and checks the one call the service logged.
    template <class Api> void checkRequests(const std::vector<RequestCase<Api>> &cases)
    {
        for (const RequestCase<Api> &c : cases) {
            fake().clearCalls();
            prepareAcceptedAnswer(c.jkid, c.operation);
            Api api;
            EXPECT_TRUE(c.call(api)) << c.name << ": " << api.error;
            checkLoggedCall(c.name, c.jkid, c.operation, c.document, c.header);
        }
    }

    // Answers jkid with the recorded reply tests/data/<jkid>/<fixture>.json and checks that the
    // parser call returns holds the records of that reply, rows of them, after an accepted call.
    template <class Parser, class Api, class Call>
    void checkRecordedAnswerIsRead(const std::string &jkid, const std::string &fixture, Call call, std::size_t rows)
    {
        const std::string reply = fake::testing::replyFixture(jkid, fixture);
        ASSERT_FALSE(reply.empty()) << jkid << "/" << fixture;
        fake().scriptReply(jkid, reply);
        Api api;
        const Parser parser = call(api);
        EXPECT_TRUE(api._success) << api.error;
        EXPECT_EQ(api.error, "");
        Parser direct;
        ASSERT_TRUE(direct.parse(reply));
        EXPECT_EQ(parser.vc_info, direct.vc_info);
        EXPECT_EQ(parser.vc_info.size(), rows);
        EXPECT_EQ(parser.total, direct.total);
    }

private:
    void prepareAcceptedAnswer(const std::string &jkid, const std::string &operation);
    void checkLoggedCall(const std::string &name, const std::string &jkid, const std::string &operation,
        const std::string &document, const HeaderMembers &header);
};

// Every difference between the parses of the recorded replies of tests/data/<interface>/ and
// their expected outcomes, one line each, named by case; "" when all agree.
template <class Parser, class Record>
std::string recordedReplyDifferences(const std::string &interface, std::vector<Record> Parser::*list)
{
    std::string diff;
    for (const auto &c : fake::testing::recordedCases(interface)) {
        Parser parser;
        const std::string d = fake::testing::parseDifference(parser, list, c);
        if (!d.empty())
            diff += interface + "/" + c.name + ":\n" + d;
    }
    return diff;
}

} // namespace bizapi_test
