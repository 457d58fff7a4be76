// The reissue of number plates, vehicle licence and inspection mark, entered as the vehicle
// selection enters it (with the record V010 gives), against the in-process fake service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "business_screen_support.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "platform/views/text_view.h"
#include "service/vehicle_info_api.h"
#include "vehicle/reissue_number_plate_controller.h"

namespace {

using businesstest::documentMember;
using fake::testing::headerMember;

// The account's own number. The fake service files the SMS code under it, and V022 names it in the
// Sjhm header, while the application's LXDH member carries the vehicle's number.
const char *const kAccountMobile = "13900000001";
// A12345's record names a mobile number and an authority of its own, so that they can be told
// apart from the account's.
const char *const kVehicleMobile = "13900000066";
const char *const kVehicleAuthority = "岵B";

// Each test changes A12345's record in SetUp, opens the screen through open(), and then reads back
// what the screen sent from the calls the fake service recorded.
class VehicleReissueTest : public businesstest::BusinessScreenTest
{
protected:
    void SetUp() override
    {
        BusinessScreenTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be asked for
        // before app is used.
        if (HasFatalFailure())
            return;
        // Done before open() reads the record by V010, so the screen receives the changed number
        // and authority.
        app.fake().world().execute(
            "UPDATE vehicles SET SJHM = ?1, FZJG = ?2 WHERE HPHM = 'A12345'", {kVehicleMobile, kVehicleAuthority});
    }

    // The record of A12345 as the selection reads it, then the screen made, entered and pushed
    // as its next action does.
    std::shared_ptr<ReissueNumberPlateController> open(const std::string &type)
    {
        VehicleInfo_API api;
        const VehicleInfoParser parser = api.queryVehicle("02", "A12345", "岵A");
        // front() needs an element. A null return lets the test's ASSERT_TRUE report the failure,
        // since a function that returns a value cannot use ASSERT itself.
        if (parser.vc_vehicle.size() != 1)
            return nullptr;
        auto screen = ReissueNumberPlateController::create();
        if (!screen)
            return nullptr;
        screen->loadInfoWithVehicleInfo(parser.vc_vehicle.front(), type);
        businesstest::pushSelectionStandIn(*tabs);
        businesstest::pushOnTabs(*tabs, screen);
        // Drops the V010 call made above, so the counts in the tests cover only what the screen
        // sends. The first test opens a new screen for each case and relies on this to find one
        // S001 and one V022 each time.
        app.fake().clearCalls();
        ui::Notice::clearHistory();
        return screen;
    }

    static QString detail(ui::TableViewCell *cell) { return cell->detailTextLabel()->text(); }

    // Taps a button of the screen and waits for its call.
    void tapAndSettle(ReissueNumberPlateController &screen, const QString &title)
    {
        ui::testing::tapButton(screen.view(), title);
        app.settle();
    }

    // Picks a reason in the dialog the reason row opens; a picture of the dialog under `picture`
    // when given.
    void chooseReason(ReissueNumberPlateController &screen, int row, const QString &picture = QString())
    {
        // The reason row is row 0 of section 0. Rows 0, 1 and 2 of its dialog stand for the codes
        // A, B and C: picking row 2 shows 损坏 and makes pzyy() "C". A failed ASSERT leaves only
        // this helper, and the caller's checks of the row and of pzyy() follow.
        ASSERT_TRUE(businesstest::tapCell(screen.tableView(), ui::IndexPath::forRow(0, 0)));
        auto dialog = ui::testing::visibleTableAlert();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), QStringLiteral("选择补证原因"));
        EXPECT_EQ(dialog->rowTexts(),
            (std::vector<QString> {QStringLiteral("灭失"), QStringLiteral("丢失"), QStringLiteral("损坏")}));
        if (!picture.isEmpty())
            app.screenshot(picture);
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
        ui::testing::pump();
    }
};

// Runs the whole application once for each type: the fresh form, the reason, the SMS code, the
// submission, and the row the service stores.
TEST_F(VehicleReissueTest, AppliesForEachDocumentWithTheCodeSentToTheAccountsNumber)
{
    // One type with what the screen has to show and send for it. The type goes out as YWYY and
    // also ends the function number, so "A" gives "VEH_A".
    struct Case
    {
        const char *type;
        QString title;
        int reasonRow; // -1: the default reason
        const char *pzsqyy;
        QString reasonName;
        const char *jfbj;
        const char *qhp;
    };
    // The three cases cover all three reasons between them. Only the plates send a QHP, and only
    // the inspection mark has a JFBJ of "2".
    const Case cases[] = {
        {"A", QStringLiteral("补领号牌"), 2, "C", QStringLiteral("损坏"), "0", "3"},
        {"B", QStringLiteral("补领行驶证"), -1, "A", QStringLiteral("灭失"), "0", ""},
        {"H", QStringLiteral("补领检验合格标志"), 1, "B", QStringLiteral("丢失"), "2", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        auto screen = open(c.type);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_EQ(detail(screen->BZYY), QStringLiteral("灭失"));
        // This row shows the same text for all three types, although only type A sends a QHP.
        EXPECT_EQ(detail(screen->XYBH), QStringLiteral("前牌和后牌"));
        EXPECT_EQ(screen->pzyy(), "A");
        EXPECT_EQ(screen->LXR->text(), QStringLiteral("张三"));
        EXPECT_EQ(screen->LXDH->text(), QString::fromLatin1(kVehicleMobile));
        // The form shows the address without its province. The application sends the full one,
        // which the next test checks as LXDZ.
        EXPECT_EQ(screen->YJDZ->text(), QStringLiteral("澜阳市中城区示例路1号"));
        EXPECT_EQ(screen->YZM->delegate(), screen.get());
        app.screenshot(QStringLiteral("vehicle_reissue_") + c.type);

        // Type B skips the dialog, which shows that the default reason is sent when the user picks
        // nothing.
        if (c.reasonRow >= 0)
            chooseReason(*screen, c.reasonRow, QStringLiteral("vehicle_reissue_reasons_") + c.type);
        EXPECT_EQ(detail(screen->BZYY), c.reasonName);
        EXPECT_EQ(screen->pzyy(), c.pzsqyy);

        // The code goes to the account's number, asked with the account's authority.
        tapAndSettle(*screen, QStringLiteral("获取验证码"));
        EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("获取短信验证码成功，请注意查收"));
        const auto sms = app.callsOf("S001");
        // A single S001 for the tap; the calls of the case before were cleared by open().
        ASSERT_EQ(sms.size(), 1u);
        EXPECT_EQ(documentMember(sms[0], "SJHM"), kAccountMobile);
        EXPECT_EQ(headerMember(sms[0], "Gnid"), std::string("VEH_") + c.type);
        EXPECT_EQ(headerMember(sms[0], "Fzjg"), "岵A");
        const std::string code = app.fake().lastSmsCode(kAccountMobile);
        // The screen submits only a code of six characters, so a shorter one would fail later for
        // the wrong reason.
        ASSERT_EQ(code.size(), 6u);
        // The record's number, though it is the one on the form, has received no code.
        EXPECT_EQ(app.fake().lastSmsCode(kVehicleMobile), "");

        screen->YZM->setText(QString::fromStdString(code));
        // Looked up before the submission, because the checks below ask the same button whether
        // success has disabled it.
        ui::Button *submit = ui::testing::buttonTitled(screen->view(), QStringLiteral("提交申请"));
        ASSERT_TRUE(submit);
        tapAndSettle(*screen, QStringLiteral("提交申请"));
        EXPECT_EQ(app.alertMessage(), QStringLiteral("提交成功!"));
        app.dismissMessages();
        // Success disables only the submit button, so the same application cannot be sent again
        // from this screen. A new code can still be requested.
        EXPECT_FALSE(submit->isEnabled());
        EXPECT_TRUE(ui::testing::buttonTitled(screen->view(), QStringLiteral("获取验证码"))->isEnabled());
        EXPECT_FALSE(ui::Notice::activityShown(screen->view()));

        const auto sent = app.callsOf("V022");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(documentMember(sent[0], "YWYY"), c.type);
        EXPECT_EQ(documentMember(sent[0], "PZSQYY"), c.pzsqyy);
        EXPECT_EQ(documentMember(sent[0], "JFBJ"), c.jfbj);
        EXPECT_EQ(documentMember(sent[0], "QHP"), c.qhp);
        EXPECT_EQ(documentMember(sent[0], "HPHM"), "A12345");
        EXPECT_EQ(documentMember(sent[0], "FDJH"), "123456");
        EXPECT_EQ(headerMember(sent[0], "Gnid"), std::string("VEH_") + c.type);
        EXPECT_EQ(headerMember(sent[0], "Sjhm"), kAccountMobile);
        EXPECT_EQ(headerMember(sent[0], "VerificationCode"), code);
        // The two calls differ in authority: S001 went out with the account's 岵A, while the
        // application carries the vehicle's 岵B.
        EXPECT_EQ(headerMember(sent[0], "Fzjg"), kVehicleAuthority);
        // Looks past the request to the stored row. Type and reason together pick out this case's
        // application, and value() gives the count as text.
        EXPECT_EQ(app.fake().world().value(
                      "SELECT COUNT(*) FROM veh_flows WHERE HPHM = 'A12345' AND YWYY = ?1 AND PZSQYY = ?2",
                      {c.type, c.pzsqyy}),
            "1");
        app.screenshot(QStringLiteral("vehicle_reissue_done_") + c.type);
        businesstest::popToTabs(*tabs);
    }
}

// Tries the contact fields as a user would, then changes them from code, to show that the
// application takes its contact data from the record and not from the labels' text.
TEST_F(VehicleReissueTest, TheContactFieldsAreReadOnlyAndNotSent)
{
    auto screen = open("B");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->LXR->isEnabled());
    EXPECT_FALSE(screen->LXDH->isEnabled());
    EXPECT_FALSE(screen->YJDZ->isEditable());
    // Asking for the focus directly has to fail too, since a disabled field must not open for
    // input.
    ui::testing::focus(screen->LXR);
    EXPECT_FALSE(screen->LXR->isFirstResponder());

    // Even changed from code, the application carries the record's contact data: its residence
    // address and mobile number.
    screen->LXR->setText(QStringLiteral("李四"));
    screen->LXDH->setText(QStringLiteral("13900000002"));
    screen->YJDZ->setText(QStringLiteral("垣川市南岸区示例街8号"));
    tapAndSettle(*screen, QStringLiteral("获取验证码"));
    // The code is still filed under the account's number although the LXDH field now shows another
    // one.
    screen->YZM->setText(QString::fromStdString(app.fake().lastSmsCode(kAccountMobile)));
    tapAndSettle(*screen, QStringLiteral("提交申请"));
    EXPECT_EQ(app.alertMessage(), QStringLiteral("提交成功!"));
    const auto sent = app.callsOf("V022");
    ASSERT_EQ(sent.size(), 1u);
    // LXDH and LXDZ are the record's values, not the ones set above.
    EXPECT_EQ(documentMember(sent[0], "LXDH"), kVehicleMobile);
    EXPECT_EQ(documentMember(sent[0], "LXDZ"), "澜垣省澜阳市中城区示例路1号");
    EXPECT_EQ(documentMember(sent[0], "SFZMHM"), "990102199001011234");
    EXPECT_EQ(documentMember(sent[0], "YHDH"), "demo01");
}

// Goes through the failures one after another on a single screen. The submit button has to stay
// usable after each, so the user can correct the code or try again.
TEST_F(VehicleReissueTest, RefusalsAndFailuresLeaveTheSubmitButtonEnabled)
{
    auto screen = open("A");
    ASSERT_TRUE(screen);
    ui::Button *submit = ui::testing::buttonTitled(screen->view(), QStringLiteral("提交申请"));
    ASSERT_TRUE(submit);

    // Fewer than six characters: nothing is sent.
    screen->YZM->setText(QStringLiteral("12345"));
    tapAndSettle(*screen, QStringLiteral("提交申请"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请填写验证码!"));
    EXPECT_TRUE(app.callsOf("V022").empty());

    // Six characters are sent as typed; the service judges them.
    tapAndSettle(*screen, QStringLiteral("获取验证码"));
    // A copy of the real code, changed below into one that has the right length but the wrong
    // value.
    std::string wrong = app.fake().lastSmsCode(kAccountMobile);
    ASSERT_EQ(wrong.size(), 6u);
    // Moves the last digit on by one and wraps 9 to 0, so "123459" becomes "123450". The result is
    // still six digits and is sure to differ from the real code.
    wrong[5] = static_cast<char>('0' + (wrong[5] - '0' + 1) % 10);
    screen->YZM->setText(QString::fromStdString(wrong));
    tapAndSettle(*screen, QStringLiteral("提交申请"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("短信验证码错误"));
    // One call in all: the five-character attempt above sent none.
    ASSERT_EQ(app.callsOf("V022").size(), 1u);
    EXPECT_EQ(headerMember(app.callsOf("V022")[0], "VerificationCode"), wrong);
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_EQ(app.alertMessage(), QString());

    // The field still holds the six wrong digits, so this tap passes the length check and reaches
    // the network, where the connection drops.
    app.fake().injectFault("V022", fake::Fault::dropConnection());
    tapAndSettle(*screen, QStringLiteral("提交申请"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("网络异常错误"));
    EXPECT_TRUE(submit->isEnabled());

    // The same drop for the code request. The activity display has to go away on the failure path
    // as well.
    app.fake().injectFault("S001", fake::Fault::dropConnection());
    tapAndSettle(*screen, QStringLiteral("获取验证码"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("网络异常错误"));
    EXPECT_FALSE(ui::Notice::activityShown(screen->view()));

    // A tap while a call of the screen runs is ignored: the completion cannot come back before
    // the test returns to the event loop.
    app.fake().clearCalls();
    screen->getVertifyCode(nullptr);
    // The field still holds six characters, so only the running call can be what stops this
    // submission.
    screen->submitAction(submit);
    screen->getVertifyCode(nullptr);
    app.settle();
    // The full list of calls: the first request alone, with neither a second S001 nor a V022.
    EXPECT_EQ(app.interfaces(), std::vector<std::string> {"S001"});
}

} // namespace
