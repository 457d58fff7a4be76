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
    bool parse(const std::string &reply) override
    {
        return parseList(reply, JZ_Info::fields(), vc_info);
    }
    std::vector<JZ_Info> vc_info;
};

TEST(BoundListTest, ListRuleOfEveryRecordedReply)
{
    std::string error;
    const auto cases = fake::testing::replyCases("RES_T020", error);
    EXPECT_EQ(error, "");
    for (const auto &c : cases)
    {
        BoundLicenceList parser;
        const bool parsed = parser.parse(c.reply);
        EXPECT_EQ(fake::testing::outcomeDifference(c.expected, parsed, parser.code, parser.getTotal(), parser.vc_info,
                                                   JZ_Info::fields()),
                  "")
            << c.name;
        EXPECT_EQ(parser.isSuccess(), parser.code == "0") << c.name;
        EXPECT_EQ(parser.getError(), "") << c.name;

        std::vector<JZ_Info> list;
        EXPECT_EQ(service::jsonread::readList(c.reply, JZ_Info::fields(), list), parsed) << c.name;
        EXPECT_EQ(list, parser.vc_info) << c.name;
    }
}

} // namespace
