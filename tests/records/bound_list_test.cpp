// The list rule of the bound-list queries over the recorded replies of tests/data/RES_T020: the
// licence list as the query reads it (service::jsonread::readList) and as a parser of the base
// reads it (QueryInfo::parseList).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakeservice/testing/reply_fixtures.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/query_info.h"

namespace {

// The bound licences of one answer, read by the base parser's list rule.
class BoundLicenceList : public QueryInfo
{
public:
    bool parse(const std::string &reply) override { return parseList(reply, JZ_Info::fields(), vc_info); }
    std::vector<JZ_Info> vc_info;
};

TEST(BoundListTest, ListRuleOfEveryRecordedReply)
{
    for (const auto &c : fake::testing::recordedCases("RES_T020")) {
        BoundLicenceList parser;
        EXPECT_EQ(fake::testing::parseDifference(parser, &BoundLicenceList::vc_info, c), "") << c.name;
        EXPECT_EQ(parser.isSuccess(), parser.code == "0") << c.name;
        EXPECT_EQ(parser.getError(), "") << c.name;

        std::vector<JZ_Info> list;
        EXPECT_EQ(service::jsonread::readList(c.reply, JZ_Info::fields(), list), c.expected["parse"].asBool())
            << c.name;
        EXPECT_EQ(list, parser.vc_info) << c.name;
    }
}

} // namespace
