// The appointment parsers over the recorded replies of tests/data/T070, T065 and T066: the list
// rule with its padding, empty lists, refusals and members of the wrong type.
#include <gtest/gtest.h>

#include "biz_api_fixture.h"
#include "licence/api/biz_appoint_info_parser.h"
#include "licence/api/drv_lic_bldd_parser.h"
#include "licence/api/drv_lic_yycc_parser.h"

namespace {

TEST(AppointmentParsersTest, EveryRecordedReplyGivesItsExpectedRecords)
{
    struct Interface
    {
        const char *jkid;
        std::string (*differences)(const std::string &);
    };
    const Interface interfaces[] = {
        {"T070",
            [](const std::string &i) { return bizapi_test::recordedReplyDifferences(i, &DrvLic_BLDDParser::vc_info); }},
        {"T065",
            [](const std::string &i) { return bizapi_test::recordedReplyDifferences(i, &DrvLic_YYCCParser::vc_info); }},
        {"T066",
            [](const std::string &i) {
                return bizapi_test::recordedReplyDifferences(i, &BizAppointInfoParser::vc_info);
            }},
    };
    for (const Interface &interface : interfaces)
        EXPECT_EQ(interface.differences(interface.jkid), "") << interface.jkid;
}

} // namespace
