// The vehicle appointment parser over the recorded replies of tests/data/T067, and its agreement
// with the licence appointment parser on the same answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "biz_api_fixture.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "licence/api/biz_appoint_info_parser.h"
#include "vehicle/api/veh_ywyy_info_parser.h"

namespace {

TEST(VehYwyyInfoParserTest, EveryRecordedReplyGivesItsExpectedRecords)
{
    // The helper returns a description of what differs, so an empty string means that all replies
    // agree and a failure prints the differences. The member pointer tells it where this parser
    // keeps its records.
    EXPECT_EQ(bizapi_test::recordedReplyDifferences("T067", &Veh_YWYY_InfoParser::vc_info), "");
}

TEST(VehYwyyInfoParserTest, ReadsAnAnswerAsTheLicenceAppointmentParserDoes)
{
    const std::string reply = fake::testing::replyFixture("T067", "every-member-of-two-appointments");
    Veh_YWYY_InfoParser vehicle;
    BizAppointInfoParser licence;
    // Fatal checks: two parsers that both failed could otherwise agree by being equally empty.
    ASSERT_TRUE(vehicle.parse(reply));
    ASSERT_TRUE(licence.parse(reply));
    const auto &vehicleFields = Veh_YWYY_InfoNode::fields();
    const auto &licenceFields = BizAppointInfoNode::fields();
    // One index walks both field tables and another both record lists, so the sizes must match
    // before the loops start.
    ASSERT_EQ(vehicleFields.size(), 25u);
    ASSERT_EQ(licenceFields.size(), vehicleFields.size());
    ASSERT_EQ(vehicle.vc_info.size(), licence.vc_info.size());
    for (std::size_t r = 0; r < vehicle.vc_info.size(); ++r)
        for (std::size_t f = 0; f < vehicleFields.size(); ++f) {
            // Keys are compared as text, not as pointers, and in position. Each value is then read
            // through the table's member pointer, which covers all 25 fields without naming them.
            EXPECT_STREQ(vehicleFields[f].key, licenceFields[f].key);
            EXPECT_EQ(vehicle.vc_info[r].*(vehicleFields[f].member), licence.vc_info[r].*(licenceFields[f].member))
                << "row " << r << " " << vehicleFields[f].key;
        }
    EXPECT_EQ(vehicle.code, licence.code);
    EXPECT_EQ(vehicle.total, licence.total);
}

} // namespace
