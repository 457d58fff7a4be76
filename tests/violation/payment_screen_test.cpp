// The payment screen and the bank page, driven offscreen in the running application against the
// in-process fake service.
#include <gtest/gtest.h>

#include "app/main_tab_bar_view_controller.h"
#include "app/scenes/app_scenes.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/media/web_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/drivers.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "service/drv_flow_info_node.h"
#include "service/veh_flow_info_node.h"
#include "violation/api/illegal_info_node.h"
#include "violation/payment_controller.h"
#include "violation/scenes/violation_scenes.h"
#include "violation/wap_payment_controller.h"
#include "violation_screen_fixture.h"

namespace {

// Each test pushes a payment screen through show() or builds the bank page directly, then reads
// the result from widgets, notices, alerts and the fake service's call list.
class PaymentScreenTest : public violationtest::ViolationScreenTest
{
protected:
    void SetUp() override
    {
        // The switch is static and so outlives the test: it goes off before the base set-up, and
        // TearDown turns it on again for the tests that follow.
        ui::WebView::setEngineEnabled(false);
        ViolationScreenTest::SetUp();
    }
    void TearDown() override { ui::WebView::setEngineEnabled(true); }

    // Pushes a screen that `enter` has given its entry, like a caller does.
    std::shared_ptr<PaymentController> show(const std::function<void(PaymentController &)> &enter)
    {
        // A null result means the screen or the navigation controller could not be had, so callers
        // assert on it before using the screen.
        auto screen = PaymentController::create();
        if (!screen)
            return nullptr;
        // The payment info is loaded before the push, so the screen already has its entry when its
        // view is shown.
        enter(*screen);
        auto navigation = app.applicationTop()->navigationController();
        if (!navigation)
            return nullptr;
        navigation->pushViewController(screen, false);
        // Runs the event loop once so that the pushed screen can be built before its widgets are
        // read.
        ui::testing::pump();
        return screen;
    }

    // Only the processing time varies, as the late fee estimate depends on it: an empty time gives
    // 0.0, one far in the past gives the capped estimate.
    static IllegalInfoNode fine(const std::string &clsj)
    {
        IllegalInfoNode node;
        node.FZJG = "岵A";
        node.JDSBH = "990100000101";
        node.FKJE = "200";
        node.C_WFXW = "违反禁止标线指示";
        node.CLSJ = clsj;
        return node;
    }
};

// %1 takes the estimate as text. The leading space is part of the expected line, which follows the
// newline after the offence.
const QString kSecondLine
    = QStringLiteral(" 预计滞纳金为%1元 (此滞纳金为根据手机时间算出来的预计值，实际一确认支付后的金额为准)");

TEST_F(PaymentScreenTest, FineShowsDetailsAmountAndBothMethods)
{
    auto screen = show([](PaymentController &s) { s.loadPayInfo(fine("")); });
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->txtPayDetails->text(), QStringLiteral("违反禁止标线指示\n") + kSecondLine.arg("0.0"));
    // The amount "200" is shown with one decimal because the estimate is added to it; the business
    // fees further down keep their text "10" without a decimal.
    EXPECT_EQ(screen->txtPayAmount->text(), QStringLiteral("200.0元"));
    EXPECT_EQ(screen->segPayMethod->numberOfSegments(), 2);

    // Processed long ago: the estimate is capped.
    auto late = show([](PaymentController &s) { s.loadPayInfo(fine("2001-01-01 00:00:00")); });
    ASSERT_TRUE(late);
    // The fine of 200 plus an estimate held at 100 gives 300.0, whatever today's date is.
    EXPECT_EQ(late->txtPayAmount->text(), QStringLiteral("300.0元"));
    EXPECT_EQ(late->jylx(), "3");
    EXPECT_EQ(late->paidId(), "990100000101");
}

TEST_F(PaymentScreenTest, BusinessFeesOfferOneMethod)
{
    DrvFlowInfoNode licence;
    licence.FZJG = "岵A";
    licence.ID = "D1";
    licence.C_PAY = "10";
    VehFlowInfoNode vehicle;
    vehicle.FZJG = "岵B";
    vehicle.ID = "V1";
    vehicle.C_PAY = "10";
    vehicle.C_YWYY = "补领号牌";
    // The licence entry takes its description from the caller, while the vehicle entry takes it
    // from C_YWYY of the node.
    auto drv = show([&](PaymentController &s) { s.loadPayInfo("换证", licence); });
    auto veh = show([&](PaymentController &s) { s.loadPayInfoWithVehFlow(vehicle); });
    ASSERT_TRUE(drv && veh);
    EXPECT_EQ(drv->txtPayAmount->text(), QStringLiteral("10元"));
    EXPECT_EQ(drv->txtPayDetails->text(), QStringLiteral("换证"));
    EXPECT_EQ(drv->jylx(), "2");
    // The vehicle fee shows the bare C_PAY text, whereas the licence fee above gets the unit
    // appended.
    EXPECT_EQ(veh->txtPayAmount->text(), QStringLiteral("10"));
    EXPECT_EQ(veh->txtPayDetails->text(), QStringLiteral("补领号牌"));
    EXPECT_EQ(veh->jylx(), "1");
    for (const auto &s : {drv, veh}) {
        // Method 1 is refused for a business fee by Pay_API, so the second segment is not offered.
        EXPECT_EQ(s->segPayMethod->numberOfSegments(), 1);
        EXPECT_DOUBLE_EQ(s->segPayMethod->widthForSegmentAtIndex(0), 80.0);
    }
}

TEST_F(PaymentScreenTest, ConfirmOpensTheBankPageOfTheAnswer)
{
    auto screen = show([](PaymentController &s) { s.loadPayInfo(fine("")); });
    ASSERT_TRUE(screen);
    screen->segPayMethod->userSelectSegment(1);
    // The handler is called directly with no sender. The bank page appears only after the answer
    // has come back, hence the wait on the next line.
    screen->ConfirmPay(nullptr);
    auto bank = app.waitForScreen<WapPaymentController>();
    ASSERT_TRUE(bank);
    EXPECT_EQ(app.interfaces().back(), "U003");
    EXPECT_EQ(bank->payWebView->requestedUrl(), bank->url_string);
    // rfind with position 0 can match only at the start, so a result of 0 means the address begins
    // with the prefix. The port is left out of the comparison.
    EXPECT_EQ(bank->url_string.rfind("http://127.0.0.1:", 0), 0u) << bank->url_string;
    EXPECT_EQ(bank->payWebView->loadCount(), 1);
}

TEST_F(PaymentScreenTest, UnusableAddressIsAFailedOrderWithAMessage)
{
    auto screen = show([](PaymentController &s) { s.loadPayInfo(fine("")); });
    ASSERT_TRUE(screen);
    // Code "0" accepts the order, so the failure comes from the address alone.
    app.fake().scriptReply("U003", R"x({"Code":"0","Message":"javascript:alert(1)"})x");
    screen->segPayMethod->userSelectSegment(1);
    screen->ConfirmPay(nullptr);
    ui::AlertView *alert = nullptr;
    // Polls up to 500 times with pump(10) between looks. An alert with another text is dropped and
    // the search goes on, so a pointer that survives the loop proves both that an alert is shown
    // and that its text is right.
    for (int i = 0; i < 500 && !alert; ++i) {
        ui::testing::pump(10);
        alert = ui::testing::topAlert();
        if (alert && alert->message() != QStringLiteral("支付地址获取失败"))
            alert = nullptr;
    }
    ASSERT_TRUE(alert);
    // The payment screen is still on top, so no bank page was pushed for the unusable address.
    EXPECT_EQ(app.applicationTop(), screen);

    // No method selected: nothing is ordered.
    const std::size_t calls = app.interfaces().size();
    screen->segPayMethod->setSelectedSegmentIndex(-1);
    screen->ConfirmPay(nullptr);
    ui::testing::pump(50);
    EXPECT_EQ(app.interfaces().size(), calls);
    // The missing choice is reported as a brief notice and not as an alert, so it is read from the
    // notice history.
    EXPECT_EQ(ui::Notice::messages().back(), QStringLiteral("请选择支付方式"));
}

TEST_F(PaymentScreenTest, BankPageRefusesAnAddressThatIsNotWeb)
{
    // The cast gives null if the storyboard holds another class under this identifier. The
    // identifier must be spelled exactly as the storyboard has it.
    auto bank = std::dynamic_pointer_cast<WapPaymentController>(
        ui::Storyboard::named("MainStoryboard").instantiateViewControllerWithIdentifier("sbid_wapPayVew"));
    ASSERT_TRUE(bank);
    // The address is set before the view exists; loading the view is what makes the page act on
    // it, so the order of these two calls matters.
    bank->loadUrl("file:///etc/passwd");
    bank->loadViewIfNeeded();
    EXPECT_EQ(bank->payWebView->loadCount(), 0);
    EXPECT_EQ(bank->payWebView->refusedUrl(), "file:///etc/passwd");
}

} // namespace
