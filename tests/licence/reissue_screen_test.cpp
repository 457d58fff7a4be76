// The licence reissue application in both steps, entered as the licence menu enters it, against
// the in-process fake service: the identity check of step 1, the record of step 2, the SMS code
// and the application for a lost and for a damaged licence.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/right_detail_cell.h"
#include "app/kit/storyboard_ids.h"
#include "business_screen_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "licence/api/drv_lic_biz_api.h"
#include "licence/drv_license_reissue_controller.h"
#include "licence/drv_license_reissue_controller2.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"

namespace {

using businesstest::documentMember;
using fake::testing::headerMember;

// demo01's identity number, the account's issuing authority and the licence's mobile number.
const char *const kNumber = "990102199001011234";
const char *const kAuthority = "岵A";
const char *const kLicenceMobile = "13900000001";

const QString kWrongNumber = QStringLiteral("身份证明号码与注册时不一致 ");

class LicenceReissueTest : public businesstest::BusinessScreenTest
{
protected:
    // Step 1 from its scene with the reason, pushed as the menu's segue pushes it.
    std::shared_ptr<DrvLicenseReissueController> openStep1(const std::string &ywyy)
    {
        auto step1 = std::dynamic_pointer_cast<DrvLicenseReissueController>(
            ui::Storyboard::named(app::scenes::kMainStoryboard)
                .instantiateViewControllerWithIdentifier(licence::scenes::kDrvLicenseReissue));
        if (!step1)
            return nullptr;
        step1->loadWithYWYY(ywyy);
        businesstest::pushOnTabs(*tabs, step1);
        return step1;
    }

    // Types the number into step 1 and taps the next button.
    void next(DrvLicenseReissueController &step1, const QString &number)
    {
        step1.SFZMHM->setText(number);
        ui::testing::tapButton(step1.view(), QStringLiteral("下一步"));
        app.settle();
    }

    // Step 2 once its record has loaded.
    std::shared_ptr<DrvLicenseReissueController2> openStep2(const std::string &ywyy)
    {
        auto step1 = openStep1(ywyy);
        if (!step1)
            return nullptr;
        next(*step1, QString::fromLatin1(kNumber));
        auto step2 = app.waitForScreen<DrvLicenseReissueController2>();
        app.settle();
        return step2;
    }

    // Taps a button of step 2 and waits for its call; the message shown, then dismissed.
    QString tapAndRead(DrvLicenseReissueController2 &step2, const QString &button)
    {
        ui::testing::tapButton(step2.view(), button);
        app.settle();
        const QString message = app.alertMessage();
        app.dismissMessages();
        return message;
    }

    // The licence applications of demo01 for the reason, as the business query reads them.
    static std::vector<DrvFlowInfoNode> flowsOf(const std::string &ywyy)
    {
        DrvLicBiz_API query;
        const DrvFlowInfoParser flows = query.queryDrvFlow(kAuthority, kNumber, "C", ywyy);
        EXPECT_TRUE(query._success) << query.error;
        return flows.vc_info;
    }

    static QString detail(RightDetailCell *cell) { return cell->detailTextLabel()->text(); }
};

TEST_F(LicenceReissueTest, Step1GoesOnOnlyForTheRegisteredNumberTypedExactly)
{
    auto step1 = openStep1("F");
    ASSERT_TRUE(step1);
    EXPECT_EQ(step1->title(), QStringLiteral("驾证遗失补证"));
    app.screenshot(QStringLiteral("licence_reissue_step1"));

    // The registered number with a final capital letter, so that letter case can be seen to count.
    NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    user.SFZMHM = "99010219900101123X";
    NetSysUserVeh::instance()->setUserInfo(user);
    for (const QString &typed : {QString(), QStringLiteral("99010219900101123X "), QStringLiteral("99010219900101123x"),
             QStringLiteral("990102199001011234"), QStringLiteral(" 99010219900101123X")}) {
        next(*step1, typed);
        EXPECT_EQ(app.alertMessage(), kWrongNumber) << typed.toStdString();
        app.dismissMessages();
        EXPECT_EQ(app.applicationTop(), step1) << typed.toStdString();
    }
    EXPECT_TRUE(app.callsOf("D010").empty());

    // The exact number goes on. The service holds no licence of it: the cells stay empty and no
    // message is shown.
    next(*step1, QStringLiteral("99010219900101123X"));
    auto step2 = app.waitForScreen<DrvLicenseReissueController2>();
    ASSERT_TRUE(step2);
    app.settle();
    const auto loads = app.callsOf("D010");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(documentMember(loads[0], "SFZMHM"), "99010219900101123X");
    EXPECT_EQ(app.alertMessage(), QString());
    EXPECT_EQ(detail(step2->XM), QString());
    EXPECT_EQ(detail(step2->LXDH), QString());
    EXPECT_EQ(step2->title(), QStringLiteral("驾证遗失补证"));

    // Back to step 1.
    ui::testing::tapButton(step2->view(), QStringLiteral("上一步"));
    EXPECT_TRUE(ui::testing::waitUntil([&] { return app.applicationTop() == step1; }));
}

TEST_F(LicenceReissueTest, AppliesForALostAndForADamagedLicence)
{
    struct Reason
    {
        const char *ywyy;
        QString title;
        const char *gnid;
    };
    for (const Reason &reason : {Reason {"F", QStringLiteral("驾证遗失补证"), "DRV_F"},
             Reason {"G", QStringLiteral("驾证损坏补证"), "DRV_G"}}) {
        SCOPED_TRACE(reason.ywyy);
        app.fake().clearCalls();
        const std::vector<DrvFlowInfoNode> before = flowsOf(reason.ywyy);
        auto step2 = openStep2(reason.ywyy);
        ASSERT_TRUE(step2);
        EXPECT_EQ(step2->title(), reason.title);
        EXPECT_EQ(step2->ywyy(), reason.ywyy);

        // The record of the account's number, asked from the account's authority; the mailing
        // address shown is the registered residence.
        const auto loads = app.callsOf("D010");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(documentMember(loads[0], "SFZMHM"), kNumber);
        EXPECT_EQ(headerMember(loads[0], "Fzjg"), kAuthority);
        EXPECT_EQ(detail(step2->XM), QStringLiteral("张三"));
        EXPECT_EQ(detail(step2->LXDH), QString::fromLatin1(kLicenceMobile));
        EXPECT_EQ(detail(step2->YJDZ), QStringLiteral("澜阳市中城区户籍路2号"));
        app.screenshot(QStringLiteral("licence_reissue_step2_") + reason.ywyy);

        // An empty code is sent as it is; the service judges it.
        EXPECT_EQ(tapAndRead(*step2, QStringLiteral("提交申请")), QStringLiteral("请输入短信验证码"));
        ASSERT_EQ(app.callsOf("D022").size(), 1u);
        EXPECT_EQ(headerMember(app.callsOf("D022")[0], "VerificationCode"), "");

        EXPECT_EQ(tapAndRead(*step2, QStringLiteral("获取验证码")), QStringLiteral("获取短信验证码成功，请注意查收!"));
        const auto sms = app.callsOf("S001");
        ASSERT_EQ(sms.size(), 1u);
        EXPECT_EQ(documentMember(sms[0], "SJHM"), kLicenceMobile);
        EXPECT_EQ(headerMember(sms[0], "Gnid"), reason.gnid);
        EXPECT_EQ(headerMember(sms[0], "Fzjg"), kAuthority);
        std::string code = app.fake().lastSmsCode(kLicenceMobile);
        ASSERT_EQ(code.size(), 6u);

        std::string wrong = code;
        wrong[0] = static_cast<char>('0' + (wrong[0] - '0' + 1) % 10);
        step2->DXYZM->setText(QString::fromStdString(wrong));
        EXPECT_EQ(tapAndRead(*step2, QStringLiteral("提交申请")), QStringLiteral("短信验证码错误"));

        step2->DXYZM->setText(QString::fromStdString(code));
        EXPECT_EQ(tapAndRead(*step2, QStringLiteral("提交申请")), QStringLiteral("提交成功!"));
        EXPECT_EQ(app.applicationTop(), step2);
        const auto applications = app.callsOf("D022");
        ASSERT_EQ(applications.size(), 3u);
        const fake::CallRecord &accepted = applications.back();
        EXPECT_EQ(headerMember(accepted, "Gnid"), reason.gnid);
        EXPECT_EQ(headerMember(accepted, "Sjhm"), kLicenceMobile);
        EXPECT_EQ(headerMember(accepted, "VerificationCode"), code);
        EXPECT_EQ(headerMember(accepted, "Fzjg"), kAuthority);
        EXPECT_EQ(documentMember(accepted, "YWYY"), reason.ywyy);
        EXPECT_EQ(documentMember(accepted, "SFZMHM"), kNumber);
        // The contact address, not the residence shown.
        EXPECT_EQ(documentMember(accepted, "LXDZ"), "澜垣省澜阳市中城区示例路1号");
        EXPECT_EQ(documentMember(accepted, "LXDH"), kLicenceMobile);

        // The business query now finds the application, with the contact data it was sent.
        const std::vector<DrvFlowInfoNode> after = flowsOf(reason.ywyy);
        ASSERT_EQ(after.size(), before.size() + 1);
        const auto added = std::find_if(after.begin(), after.end(), [&](const DrvFlowInfoNode &flow) {
            return std::none_of(
                before.begin(), before.end(), [&](const DrvFlowInfoNode &old) { return old.ID == flow.ID; });
        });
        ASSERT_NE(added, after.end());
        EXPECT_EQ(added->YWYY, reason.ywyy);
        EXPECT_EQ(added->LXDZ, "澜垣省澜阳市中城区示例路1号");
        app.screenshot(QStringLiteral("licence_reissue_done_") + reason.ywyy);

        businesstest::popToTabs(*tabs);
    }
}

TEST_F(LicenceReissueTest, ATapWhileACallRunsIsIgnored)
{
    auto step2 = openStep2("F");
    ASSERT_TRUE(step2);
    app.fake().clearCalls();
    // The completion cannot come back before the test returns to the event loop, so the later
    // taps find the first call running.
    step2->getSmsCodeAction(nullptr);
    step2->getSmsCodeAction(nullptr);
    step2->submitAction(nullptr);
    app.settle();
    EXPECT_EQ(app.interfaces(), std::vector<std::string> {"S001"});
    EXPECT_EQ(app.alertMessage(), QStringLiteral("获取短信验证码成功，请注意查收!"));
    app.dismissMessages();
    // Free again once it has come back.
    step2->submitAction(nullptr);
    app.settle();
    EXPECT_EQ(app.callsOf("D022").size(), 1u);
}

TEST_F(LicenceReissueTest, FailuresShowTheirTexts)
{
    // The record cannot be read: the network text, and the cells stay empty.
    app.fake().injectFault("D010", fake::Fault::dropConnection());
    auto step2 = openStep2("G");
    ASSERT_TRUE(step2);
    EXPECT_EQ(app.alertMessage(), QStringLiteral("网络异常错误"));
    app.dismissMessages();
    EXPECT_EQ(detail(step2->XM), QString());
    EXPECT_EQ(step2->licenceRecord().SFZMHM, "");

    // Without a record the code is asked for no number: the service refuses it.
    EXPECT_EQ(tapAndRead(*step2, QStringLiteral("获取验证码")), QStringLiteral("手机号码不正确"));
    ASSERT_EQ(app.callsOf("S001").size(), 1u);
    EXPECT_EQ(documentMember(app.callsOf("S001")[0], "SJHM"), "");

    app.fake().injectFault("D022", fake::Fault::dropConnection());
    step2->DXYZM->setText(QStringLiteral("123456"));
    EXPECT_EQ(tapAndRead(*step2, QStringLiteral("提交申请")), QStringLiteral("网络异常错误"));
}

} // namespace
