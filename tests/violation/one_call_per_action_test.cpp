// The call-starting actions of the violation screens (processing, payment order, news load): a
// second press while the call runs sends nothing, and a refusal without a reason shows the
// screen's failure text, in the running application against the in-process fake service.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRect>

#include <functional>
#include <memory>

#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/media/web_view.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/views/button.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_field.h"
#include "violation/api/illegal_info_node.h"
#include "violation/illegal_info_controller.h"
#include "violation/illegal_process_controller.h"
#include "violation/payment_controller.h"
#include "violation/traffic_info_controller.h"
#include "violation/wap_payment_controller.h"
#include "violation_screen_fixture.h"

namespace {

using violationtest::kArchiveNumber;
using violationtest::kLicenceNumber;

class OneCallPerActionTest : public violationtest::ViolationScreenTest
{
protected:
    void SetUp() override
    {
        ui::WebView::setEngineEnabled(false);
        ViolationScreenTest::SetUp();
    }
    void TearDown() override { ui::WebView::setEngineEnabled(true); }

    std::shared_ptr<ui::NavigationController> navigation() { return tabs->navigationController(); }

    // Processing of W0001 (unpaid, unprocessed) with demo01's licence chosen and its archive
    // number typed.
    std::shared_ptr<IllegalProcessController> openProcessing()
    {
        auto list = openLicenceList(kLicenceNumber);
        if (!list)
            return nullptr;
        tapRow(*list, 0);
        auto screen = app.waitForScreen<IllegalProcessController>();
        if (!screen || screen->illegalInfo().XH != "W0001")
            return nullptr;
        screen->tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 1));
        if (!ui::testing::pickTableAlertRow(0) || screen->selectedLicence().SFZMHM != kLicenceNumber)
            return nullptr;
        screen->DABH->setText(QString::fromLatin1(kArchiveNumber));
        return screen;
    }

    // The payment of W0002's fine (decision 990100000101) by method 1.
    std::shared_ptr<PaymentController> openPayment()
    {
        auto screen = PaymentController::create();
        if (!screen)
            return nullptr;
        IllegalInfoNode fine;
        fine.FZJG = violationtest::kAuthority;
        fine.JDSBH = "990100000101";
        fine.FKJE = "200";
        fine.C_WFXW = "违反禁止标线指示";
        screen->loadPayInfo(fine);
        navigation()->pushViewController(screen, false);
        ui::testing::pump();
        screen->segPayMethod->userSelectSegment(1);
        return screen;
    }

    std::shared_ptr<TrafficInfoController> openNews()
    {
        auto screen = TrafficInfoController::create();
        if (!screen)
            return nullptr;
        navigation()->pushViewController(screen, false);
        ui::testing::pump();
        return screen;
    }

    // One call-starting screen: how it is opened and pressed, what it calls, and what it shows for
    // a refusal without a reason.
    struct Action
    {
        const char *name;
        const char *interface;
        std::function<std::shared_ptr<ui::ViewController>(OneCallPerActionTest &)> open;
        std::function<void(ui::ViewController &)> press;
        QString failureText;
        bool failureInAlert;
    };

    static std::vector<Action> actions()
    {
        return {
            {"processing", "X021", [](OneCallPerActionTest &t) { return t.openProcessing(); },
                [](ui::ViewController &s) { ui::testing::tap(dynamic_cast<IllegalProcessController &>(s).btnProcess); },
                QStringLiteral("网络异常错误"), false},
            {"payment", "U003", [](OneCallPerActionTest &t) { return t.openPayment(); },
                [](ui::ViewController &s) { ui::testing::tapButton(s.view(), QStringLiteral("确认支付")); },
                QStringLiteral("网络异常错误"), true},
            {"news", "T084", [](OneCallPerActionTest &t) { return t.openNews(); },
                [](ui::ViewController &s) {
                    // The city row, then the first city when the picker opens.
                    dynamic_cast<TrafficInfoController &>(s).tableView()->userTapRowAtIndexPath(
                        ui::IndexPath::forRow(0, 0));
                    if (ui::testing::visibleTableAlert())
                        ui::testing::pickTableAlertRow(0);
                },
                QStringLiteral("网络或者服务器错误"), false},
        };
    }

    std::size_t callsOf(const char *interface) { return app.callsOf(interface).size(); }

    // Lets the screens' calls come back and their completions run.
    void settle()
    {
        ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(10000));
        ui::testing::pump(50);
    }
};

TEST_F(OneCallPerActionTest, ASecondPressWhileTheCallRunsSendsNothing)
{
    for (const Action &action : actions()) {
        SCOPED_TRACE(action.name);
        auto screen = action.open(*this);
        ASSERT_TRUE(screen);
        const std::size_t before = callsOf(action.interface);
        // Both presses come before the event loop runs again, so the first call is still running
        // (its completion cannot have run) when the second press arrives.
        action.press(*screen);
        action.press(*screen);
        settle();
        EXPECT_EQ(callsOf(action.interface), before + 1);
        // Once the call is over, the action works again (the processing is done and its button off).
        if (action.interface != std::string("X021")) {
            app.dismissMessages();
            navigation()->popToViewController(screen, false);
            ui::testing::pump();
            action.press(*screen);
            settle();
            EXPECT_EQ(callsOf(action.interface), before + 2);
        }
        app.dismissMessages();
        navigation()->popToRootViewControllerAnimated(false);
        ui::testing::pump(50);
    }
}

TEST_F(OneCallPerActionTest, TwoPressesOfTheProcessingKeepTheDecisionNumberForThePayment)
{
    auto screen = openProcessing();
    ASSERT_TRUE(screen);
    ui::testing::tap(screen->btnProcess);
    ui::testing::tap(screen->btnProcess);
    settle();
    EXPECT_EQ(app.callsOf("X021").size(), 1u);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("处理成功"));
    EXPECT_EQ(screen->decisionNumber(), "990100000501");

    ui::testing::tap(screen->btnPay);
    auto payment = app.waitForScreen<PaymentController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->paidId(), "990100000501");
    // Two presses of the confirm button place one order and push one bank page.
    payment->segPayMethod->userSelectSegment(1);
    ui::testing::tapButton(payment->view(), QStringLiteral("确认支付"));
    ui::testing::tapButton(payment->view(), QStringLiteral("确认支付"));
    settle();
    ASSERT_TRUE(app.waitForScreen<WapPaymentController>());
    const auto orders = app.callsOf("U003");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_NE(orders[0].document.find("\"ID\":\"990100000501\""), std::string::npos) << orders[0].document;
    std::size_t bankPages = 0;
    for (const auto &shown : navigation()->viewControllers())
        bankPages += std::dynamic_pointer_cast<WapPaymentController>(shown) != nullptr;
    EXPECT_EQ(bankPages, 1u);
}

TEST_F(OneCallPerActionTest, ARefusalWithoutAReasonShowsTheScreensFailureText)
{
    for (const Action &action : actions()) {
        SCOPED_TRACE(action.name);
        auto screen = action.open(*this);
        ASSERT_TRUE(screen);
        ui::Notice::clearHistory();
        app.fake().scriptReply(action.interface, R"({"Code":"1","Message":""})");
        action.press(*screen);
        settle();
        if (action.failureInAlert) {
            EXPECT_TRUE(ui::testing::waitUntil([&] { return app.alertMessage() == action.failureText; }))
                << app.alertMessage().toStdString();
        } else {
            EXPECT_EQ(ui::Notice::lastMessage(), action.failureText);
        }
        EXPECT_EQ(app.applicationTop(), screen);
        app.dismissMessages();
        navigation()->popToRootViewControllerAnimated(false);
        ui::testing::pump(50);
    }
}

} // namespace

namespace {

// The brief notice shown over `view` now, in the coordinates of `view` (empty when none).
QRect noticeRect(ui::View *view)
{
    for (QLabel *label : view->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == ui::Notice::lastMessage())
            return QRect(label->mapTo(view, QPoint(0, 0)), label->size());
    }
    return {};
}

bool covers(const QRect &notice, QWidget *control, ui::View *view)
{
    return notice.intersects(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
}

TEST_F(OneCallPerActionTest, NoticesLeaveTheButtonsOfTheScreenFree)
{
    auto processing = openProcessing();
    ASSERT_TRUE(processing);
    ui::Notice::showMessage(processing->view(), QStringLiteral("处理成功"));
    const QRect overProcessing = noticeRect(processing->view());
    ASSERT_FALSE(overProcessing.isEmpty());
    EXPECT_FALSE(covers(overProcessing, processing->btnProcess, processing->view()));
    EXPECT_FALSE(covers(overProcessing, processing->btnPay, processing->view()));
    EXPECT_FALSE(covers(overProcessing, processing->DABH, processing->view()));
    EXPECT_TRUE(QRect(QPoint(0, 0), processing->view()->size()).contains(overProcessing));

    auto payment = openPayment();
    ASSERT_TRUE(payment);
    ui::Notice::showMessage(payment->view(), QStringLiteral("请选择支付方式"));
    const QRect overPayment = noticeRect(payment->view());
    ASSERT_FALSE(overPayment.isEmpty());
    EXPECT_FALSE(
        covers(overPayment, ui::testing::buttonTitled(payment->view(), QStringLiteral("确认支付")), payment->view()));
    EXPECT_FALSE(covers(overPayment, payment->segPayMethod, payment->view()));
}

} // namespace
