// The licence contact change, entered as the licence selection enters it, against the in-process
// fake service: the record's city and district, the pick dialogs, the checks, the telephone values
// sent and the way back to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/kit/storyboard_ids.h"
#include "business_screen_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "licence/drv_lic_change_info_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/driver_license_api.h"
#include "service/net_sys_user_veh.h"

namespace {

using businesstest::ContactInput;
using businesstest::documentMember;

const char *const kNumber = "990102199001011234";
const char *const kAccountMobile = "13900000001";

// The code tables hold every city of the province, in the order of the settings' city table.
const QStringList kCities
    = {QStringLiteral("澜阳市"), QStringLiteral("垣川市"), QStringLiteral("岵山市"), QStringLiteral("青岭市"),
        QStringLiteral("白河市"), QStringLiteral("松江市"), QStringLiteral("石门市"), QStringLiteral("云溪市"),
        QStringLiteral("临泉市"), QStringLiteral("金沙市"), QStringLiteral("柳塘市"), QStringLiteral("丰原市"),
        QStringLiteral("南湖市"), QStringLiteral("北岗市"), QStringLiteral("安平市"), QStringLiteral("长宁市")};

class LicenceChangeInfoTest : public businesstest::BusinessScreenTest
{
protected:
    // Gives 张三's licence in the world the mobile number and contact telephone.
    void setLicenceContact(const std::string &mobile, const std::string &telephone)
    {
        app.fake().world().execute(
            "UPDATE licences SET SJHM = ?1, LXDH = ?2 WHERE SFZMHM = ?3", {mobile, telephone, kNumber});
    }

    // The screen from its scene with a copy of the holder's licence, pushed above a stand-in of
    // the selection (or right above the tabs), once its record has loaded.
    std::shared_ptr<DrvLicChangeInfoController> open(bool throughSelection = true)
    {
        auto screen = std::dynamic_pointer_cast<DrvLicChangeInfoController>(
            ui::Storyboard::named(app::scenes::kMainStoryboard)
                .instantiateViewControllerWithIdentifier(licence::scenes::kDrvLicChangeInfo));
        const std::vector<JZ_Info> &licences = NetSysUserVeh::instance()->refreshDriverLicences();
        if (!screen || licences.empty())
            return nullptr;
        screen->loadInfo(licences.front());
        if (throughSelection)
            businesstest::pushSelectionStandIn(*tabs);
        businesstest::pushOnTabs(*tabs, screen);
        app.settle();
        app.fake().clearCalls();
        ui::Notice::clearHistory();
        return screen;
    }
};

TEST_F(LicenceChangeInfoTest, ShowsTheRecordsDivisionAndPicksCityAndDistrict)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->licence().SFZMHM, kNumber);
    EXPECT_EQ(screen->licenceRecord().SJHM, kAccountMobile);
    businesstest::expectFreshForm(
        *screen, QStringLiteral("澜阳市"), QStringLiteral("中城区"), QString::fromLatin1(kAccountMobile));
    app.screenshot(QStringLiteral("licence_change_info"));

    // The district dialog of the city shown, titled with the district shown.
    auto districts = businesstest::openPickDialog(*screen, 1);
    ASSERT_TRUE(districts);
    EXPECT_EQ(districts->title(), QStringLiteral("中城区"));
    EXPECT_EQ(districts->rowTexts(),
        (std::vector<QString> {
            QStringLiteral("中城区"), QStringLiteral("东城区"), QStringLiteral("西城区"), QStringLiteral("澜阳新区")}));
    EXPECT_EQ(districts->tableView()->tag(), ContactChangeController::kTownDialogTag);
    app.screenshot(QStringLiteral("licence_change_info_districts"));
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    EXPECT_EQ(screen->XZQH_Town->text(), QStringLiteral("中城区"));

    // Every city once, also when the dialog opens a second time.
    for (int opening = 0; opening < 2; ++opening) {
        auto cities = businesstest::openPickDialog(*screen, 0);
        ASSERT_TRUE(cities);
        EXPECT_EQ(cities->title(), QStringLiteral("请选择城市"));
        EXPECT_EQ(cities->tableView()->tag(), ContactChangeController::kCityDialogTag);
        EXPECT_EQ(screen->cityList(), kCities);
        if (opening == 0) {
            app.screenshot(QStringLiteral("licence_change_info_cities"));
            ASSERT_TRUE(ui::testing::cancelTableAlert());
        } else {
            ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
        }
    }
    // A city clears the district; the district dialog then has an empty title and the new city's
    // districts only.
    EXPECT_EQ(screen->XZQH_City->text(), QStringLiteral("垣川市"));
    EXPECT_EQ(screen->XZQH_Town->text(), QString());
    districts = businesstest::openPickDialog(*screen, 1);
    ASSERT_TRUE(districts);
    EXPECT_EQ(districts->title(), QString());
    EXPECT_EQ(screen->townList(),
        (QStringList {QStringLiteral("南岸区"), QStringLiteral("北岸区"), QStringLiteral("垣川县")}));
    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    EXPECT_EQ(screen->XZQH_Town->text(), QStringLiteral("北岸区"));
    EXPECT_TRUE(app.fake().calls().empty());
}

TEST_F(LicenceChangeInfoTest, RefusesEveryFailedCheckWithItsNotice)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    businesstest::expectContactRefusals(*screen, QString::fromLatin1(kAccountMobile));
    app.screenshot(QStringLiteral("licence_change_info_refused"));
    EXPECT_TRUE(app.callsOf("D031").empty());
    EXPECT_EQ(app.alertMessage(), QString());
}

TEST_F(LicenceChangeInfoTest, SendsTheTelephoneValuesOfTheTableAndGoesBackToTheMenu)
{
    // The licence's own number differs from the account's, so that the two can be told apart.
    const char *const licenceMobile = "13900000055";
    for (const businesstest::TelephoneCase &c :
        businesstest::telephoneCases(licenceMobile, kAccountMobile, "0999-5555555")) {
        SCOPED_TRACE(c.name);
        setLicenceContact(licenceMobile, c.recordTelephone);
        auto screen = open();
        ASSERT_TRUE(screen);
        businesstest::enterContact(
            *screen, businesstest::validContactInput(c.typed ? QString::fromLatin1(licenceMobile) : QString()));
        const fake::CallRecord sent = businesstest::submitAccepted(app, *screen, "D031");
        EXPECT_EQ(documentMember(sent, "LXDH"), c.telephone);
        EXPECT_EQ(documentMember(sent, "SJHM"), c.mobile);
        // The former number is the record's, typed or not.
        EXPECT_EQ(documentMember(sent, "YSJHM"), licenceMobile);
        EXPECT_EQ(documentMember(sent, "LXZS"), "澜垣省澜阳市中城区示例大道100号2单元");
        EXPECT_EQ(documentMember(sent, "YZBM"), "999003");
        EXPECT_EQ(documentMember(sent, "DZYX"), "new.mail@example.com");
        EXPECT_EQ(documentMember(sent, "SFZMHM"), kNumber);
        EXPECT_EQ(documentMember(sent, "YHDH"), "demo01");
        EXPECT_EQ(fake::testing::headerMember(sent, "Fzjg"), "岵A");
        // Back at the menu: the screens of the selection and of the change are gone.
        EXPECT_TRUE(businesstest::backAtTheTabs(*tabs));

        // The record now holds the new data.
        DriverLicense_API api;
        const JZXX_Info record = api.queryLicense(kNumber, "岵A");
        EXPECT_EQ(record.LXZSXXDZ, "澜垣省澜阳市中城区示例大道100号2单元");
        EXPECT_EQ(record.LXZSYZBM, "999003");
        EXPECT_EQ(record.DZYX, "new.mail@example.com");
        EXPECT_EQ(record.SJHM, c.mobile);
        EXPECT_EQ(record.LXDH, c.telephone.empty() ? c.recordTelephone : c.telephone);
    }
}

TEST_F(LicenceChangeInfoTest, ANewCityWithoutADistrictSendsAnAddressWithoutOne)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(businesstest::chooseCity(*screen, QStringLiteral("垣川市")));
    businesstest::enterContact(*screen, businesstest::validContactInput());
    const fake::CallRecord sent = businesstest::submitAccepted(app, *screen, "D031");
    EXPECT_EQ(documentMember(sent, "LXZS"), "澜垣省垣川市示例大道100号2单元");
}

TEST_F(LicenceChangeInfoTest, OnAShortStackSuccessGoesBackToTheRoot)
{
    auto screen = open(false);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(businesstest::chooseCity(*screen, QStringLiteral("垣川市")));
    ASSERT_TRUE(businesstest::chooseDistrict(*screen, QStringLiteral("南岸区")));
    businesstest::enterContact(*screen, businesstest::validContactInput());
    const fake::CallRecord sent = businesstest::submitAccepted(app, *screen, "D031");
    EXPECT_EQ(documentMember(sent, "LXZS"), "澜垣省垣川市南岸区示例大道100号2单元");
    EXPECT_TRUE(businesstest::backAtTheTabs(*tabs));
}

TEST_F(LicenceChangeInfoTest, ARefusalOrAFailedLoadKeepsTheScreen)
{
    auto screen = open();
    ASSERT_TRUE(screen);
    // The licence's number changed after the screen read it: the service refuses the former one.
    setLicenceContact("13900000077", "");
    businesstest::enterContact(*screen, businesstest::validContactInput());
    businesstest::submitContact(*screen);
    EXPECT_EQ(app.alertMessage(), QStringLiteral("原手机号码不符"));
    app.dismissMessages();
    EXPECT_EQ(app.applicationTop(), screen);
    EXPECT_EQ(screen->XXDZ->text(), businesstest::validContactInput().address);

    // A second submission while the first is sent is ignored.
    screen->submit(nullptr);
    screen->submit(nullptr);
    app.settle();
    EXPECT_EQ(app.callsOf("D031").size(), 2u);
    app.dismissMessages();

    // A record that cannot be read: empty city and district, the account's number, no message;
    // a submission then sends the empty record's values.
    app.fake().injectFault("D010", fake::Fault::dropConnection());
    auto unread = open();
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->XZQH_City->text(), QString());
    EXPECT_EQ(unread->XZQH_Town->text(), QString());
    EXPECT_EQ(unread->Cur_JZ_SJHM->text(), QString::fromLatin1(kAccountMobile));
    EXPECT_EQ(app.alertMessage(), QString());
    businesstest::enterContact(*unread, businesstest::validContactInput());
    businesstest::submitContact(*unread);
    const auto sent = app.callsOf("D031");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(documentMember(sent[0], "YSJHM"), "");
    EXPECT_EQ(documentMember(sent[0], "LXZS"), "澜垣省示例大道100号2单元");
    EXPECT_EQ(app.alertMessage(), QStringLiteral("原手机号码不符"));
}

} // namespace
