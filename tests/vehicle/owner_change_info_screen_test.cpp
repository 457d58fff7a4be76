// The owner contact change, entered as the vehicle selection enters it (with the record V010
// gives), against the in-process fake service: the record's city and district, the checks, the
// telephone values and the division code sent, and the way back to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "business_screen_support.h"
#include "business_screen_test.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/vehicle_info_api.h"
#include "vehicle/veh_lic_change_info_controller.h"

namespace {

using businesstest::ContactInput;
using businesstest::documentMember;

const char *const kAccountMobile = "13900000001";
// A12345's own mobile number, told apart from the account's.
const char *const kVehicleMobile = "13900000066";

class OwnerChangeInfoTest : public businesstest::BusinessScreenTest
{
protected:
    void setVehicleContact(const std::string &mobile, const std::string &telephone)
    {
        app.fake().world().execute(
            "UPDATE vehicles SET SJHM = ?1, LXDH = ?2 WHERE HPHM = 'A12345'", {mobile, telephone});
    }

    // A12345's record as V010 gives it.
    static VehicleInfoNode record()
    {
        VehicleInfo_API api;
        const VehicleInfoParser parser = api.queryVehicle("02", "A12345", "岵A");
        return parser.vc_vehicle.empty() ? VehicleInfoNode() : parser.vc_vehicle.front();
    }

    // The screen made and entered with the record as the selection's next action does, pushed
    // above a stand-in of the selection (or right above the tabs).
    std::shared_ptr<VehLicChangeInfoController> open(const VehicleInfoNode &node, bool throughSelection = true)
    {
        auto screen = VehLicChangeInfoController::create();
        if (!screen)
            return nullptr;
        screen->loadInfo(node);
        if (throughSelection)
            businesstest::pushSelectionStandIn(*tabs);
        businesstest::pushOnTabs(*tabs, screen);
        app.fake().clearCalls();
        ui::Notice::clearHistory();
        return screen;
    }
};

TEST_F(OwnerChangeInfoTest, ShowsTheRecordsDivisionAndTheAccountsNumber)
{
    auto screen = open(record());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), QStringLiteral("车主联系方式变更"));
    EXPECT_EQ(screen->vehicleRecord().HPHM, "A12345");
    businesstest::expectFreshForm(
        *screen, QStringLiteral("澜阳市"), QStringLiteral("中城区"), QString::fromLatin1(kAccountMobile));
    app.screenshot(QStringLiteral("vehicle_change_info"));

    auto cities = businesstest::openPickDialog(*screen, 0);
    ASSERT_TRUE(cities);
    EXPECT_EQ(cities->title(), QStringLiteral("请选择城市"));
    // Every city of the province's city table.
    EXPECT_EQ(cities->rowTexts().size(), 16u);
    app.screenshot(QStringLiteral("vehicle_change_info_cities"));
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    auto districts = businesstest::openPickDialog(*screen, 1);
    ASSERT_TRUE(districts);
    EXPECT_EQ(districts->title(), QStringLiteral("中城区"));
    app.screenshot(QStringLiteral("vehicle_change_info_districts"));
    ASSERT_TRUE(ui::testing::cancelTableAlert());

    // A record whose division the code tables do not hold shows no city and no district.
    VehicleInfoNode unknown = record();
    unknown.ZZXZQH = "880101";
    auto other = open(unknown);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->XZQH_City->text(), QString());
    EXPECT_EQ(other->XZQH_Town->text(), QString());
}

TEST_F(OwnerChangeInfoTest, RefusesEveryFailedCheckWithItsNotice)
{
    setVehicleContact(kVehicleMobile, "");
    auto screen = open(record());
    ASSERT_TRUE(screen);
    businesstest::expectContactRefusals(*screen, QString::fromLatin1(kVehicleMobile));
    // The account's number is not the vehicle's.
    ContactInput input = businesstest::validContactInput(QString::fromLatin1(kAccountMobile));
    businesstest::enterContact(*screen, input);
    businesstest::submitContact(*screen);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请填写驾驶证登记的手机号码!"));
    EXPECT_TRUE(app.callsOf("V031").empty());
    EXPECT_EQ(app.alertMessage(), QString());
}

TEST_F(OwnerChangeInfoTest, SendsTheTelephoneValuesAndDivisionAndGoesBackToTheMenu)
{
    for (const businesstest::TelephoneCase &c :
        businesstest::telephoneCases(kVehicleMobile, kAccountMobile, "0999-6666666")) {
        SCOPED_TRACE(c.name);
        setVehicleContact(kVehicleMobile, c.recordTelephone);
        auto screen = open(record());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(businesstest::chooseCity(*screen, QStringLiteral("垣川市")));
        ASSERT_TRUE(businesstest::chooseDistrict(*screen, QStringLiteral("南岸区")));
        businesstest::enterContact(
            *screen, businesstest::validContactInput(c.typed ? QString::fromLatin1(kVehicleMobile) : QString()));
        const fake::CallRecord sent = businesstest::submitAccepted(app, *screen, "V031");
        EXPECT_EQ(documentMember(sent, "LXDH"), c.telephone);
        EXPECT_EQ(documentMember(sent, "SJHM"), c.mobile);
        // The former number is the typed one: the record's, or none.
        EXPECT_EQ(documentMember(sent, "YSJHM"), c.typed ? kVehicleMobile : "");
        EXPECT_EQ(documentMember(sent, "ZZXZQH"), "990202");
        EXPECT_EQ(documentMember(sent, "ZZXXDZ"), "澜垣省垣川市南岸区示例大道100号2单元");
        EXPECT_EQ(documentMember(sent, "YZBM1"), "999003");
        EXPECT_EQ(documentMember(sent, "DZYX"), "new.mail@example.com");
        EXPECT_EQ(documentMember(sent, "HPHM"), "A12345");
        EXPECT_EQ(fake::testing::headerMember(sent, "Fzjg"), "岵A");
        EXPECT_TRUE(businesstest::backAtTheTabs(*tabs));

        const VehicleInfoNode changed = record();
        EXPECT_EQ(changed.ZZXZQH, "990202");
        EXPECT_EQ(changed.ZZXXDZ, "澜垣省垣川市南岸区示例大道100号2单元");
        EXPECT_EQ(changed.SJHM, c.mobile);
    }
}

TEST_F(OwnerChangeInfoTest, ANewCityWithoutADistrictSendsNoDivision)
{
    // Straight above the tabs: success then goes back to the root.
    auto screen = open(record(), false);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(businesstest::chooseCity(*screen, QStringLiteral("岵山市")));
    EXPECT_EQ(screen->XZQH_Town->text(), QString());
    businesstest::enterContact(*screen, businesstest::validContactInput());
    const fake::CallRecord sent = businesstest::submitAccepted(app, *screen, "V031");
    EXPECT_EQ(documentMember(sent, "ZZXZQH"), "");
    EXPECT_EQ(documentMember(sent, "ZZXXDZ"), "澜垣省岵山市示例大道100号2单元");
    EXPECT_TRUE(businesstest::backAtTheTabs(*tabs));
    // The division held stays.
    EXPECT_EQ(record().ZZXZQH, "990102");
}

TEST_F(OwnerChangeInfoTest, ARefusalKeepsTheScreenAndTheInput)
{
    setVehicleContact(kVehicleMobile, "");
    auto screen = open(record());
    ASSERT_TRUE(screen);
    // The vehicle's number changed after the selection read the record.
    setVehicleContact("13900000077", "");
    businesstest::enterContact(*screen, businesstest::validContactInput(QString::fromLatin1(kVehicleMobile)));
    businesstest::submitContact(*screen);
    EXPECT_EQ(app.alertMessage(), QStringLiteral("原手机号码不符"));
    app.dismissMessages();
    EXPECT_EQ(app.applicationTop(), screen);
    EXPECT_EQ(screen->SJHM->text(), QString::fromLatin1(kVehicleMobile));
    app.screenshot(QStringLiteral("vehicle_change_info_refused"));
}

} // namespace
