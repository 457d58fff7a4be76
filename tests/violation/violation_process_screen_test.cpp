// The violation processing: the licence choice, the refusals, a successful processing and the way
// on to payment, in the running application against the in-process fake service.
#include <gtest/gtest.h>

#include <vector>

#include "fakeservice/fault.h"
#include "fakeservice/world.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "violation/illegal_info_controller.h"
#include "violation/illegal_process_controller.h"
#include "violation/payment_controller.h"
#include "violation_screen_fixture.h"

namespace {

using violationtest::kArchiveNumber;
using violationtest::kAuthority;
using violationtest::kLicenceNumber;

// number is the full licence number; shown is the masked form that the choice and the screen
// display after the name. All licences get the same authority.
JZ_Info licence(const std::string &name, const std::string &number, const std::string &shown)
{
    JZ_Info info;
    info.XM = name;
    info.SFZMHM = number;
    info.C_SFZMHM = shown;
    info.FZJG = kAuthority;
    return info;
}

class ViolationProcessTest : public violationtest::ViolationScreenTest
{
protected:
    void SetUp() override
    {
        violationtest::ViolationScreenTest::SetUp();
        // An ASSERT that fails in the called SetUp only returns from that function, so the failure
        // has to be asked for before going on.
        if (HasFatalFailure())
            return;
        // The processing screen takes its licences from this holder, so it is filled before the
        // screen opens.
        NetSysUserVeh::instance()->driverLicences() = {
            licence("张三", kLicenceNumber, "990102********1234"),
            licence("李四", "990202198505051236", "990202********1236"),
            licence("王五", "990103197001011111", "990103********1111"),
        };
        list = openLicenceList(kLicenceNumber);
        ASSERT_TRUE(list);
        // The newest violation, W0001: unpaid and unprocessed.
        tapRow(*list, 0);
        screen = app.waitForScreen<IllegalProcessController>();
        ASSERT_TRUE(screen);
        // The tests change and query W0001 in the fake's world by name, so the screen must be
        // showing that one.
        ASSERT_EQ(screen->illegalInfo().XH, "W0001");
    }

    // The holder is one instance for the whole process; what stays in it would reach the next
    // test.
    void TearDown() override { NetSysUserVeh::instance()->driverLicences().clear(); }

    QString detail(ui::TableViewCell *cell) { return cell->detailTextLabel()->text(); }

    // Opens the licence choice and picks row r.
    void chooseLicence(int r)
    {
        screen->tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 1));
        // A failed ASSERT leaves only this helper; the calling test goes on with the licence
        // chosen before.
        ASSERT_TRUE(ui::testing::visibleTableAlert());
        ASSERT_TRUE(ui::testing::pickTableAlertRow(r));
        ui::testing::pump(20);
    }

    // Types the archive number, presses the processing button and waits for the completion.
    void process(const QString &archiveNumber)
    {
        screen->DABH->setText(archiveNumber);
        ui::testing::tap(screen->btnProcess);
        // The press may start requests in the background; their completion sets buttons and
        // notices on the main loop, so the loop runs again after the wait.
        ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(5000));
        ui::testing::pump(50);
    }

    std::shared_ptr<IllegalInfoController> list;
    std::shared_ptr<IllegalProcessController> screen;
};

TEST_F(ViolationProcessTest, ShowsTheViolationAndOffersEveryBoundLicence)
{
    EXPECT_EQ(detail(screen->HPHM), QStringLiteral("A12345"));
    EXPECT_EQ(detail(screen->WFSJ), QStringLiteral("2025-03-02 08:15:00"));
    EXPECT_EQ(detail(screen->WFDZ), QStringLiteral("澜阳市中城区示例路与和平街交叉口"));
    EXPECT_EQ(detail(screen->WFXW), QStringLiteral("违反禁止标线指示"));
    EXPECT_EQ(detail(screen->CFJG), QStringLiteral("3分200元"));
    EXPECT_EQ(detail(screen->CLBJ), QString());
    // Payment needs the decision number, which only a successful processing brings, so its button
    // starts disabled.
    EXPECT_FALSE(screen->btnPay->isEnabled());
    EXPECT_TRUE(screen->btnProcess->isEnabled());
    app.screenshot(QStringLiteral("violation_process"));

    // Other rows do nothing.
    screen->tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 0));
    EXPECT_FALSE(ui::testing::visibleTableAlert());

    screen->tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, 1));
    auto dialog = ui::testing::visibleTableAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("请选择驾证"));
    ASSERT_EQ(dialog->tableView()->numberOfRowsInSection(0), 3);
    // A choice is written as the name followed at once by the masked number.
    EXPECT_EQ(screen->licenceTexts(),
        (QStringList {QStringLiteral("张三990102********1234"), QStringLiteral("李四990202********1236"),
            QStringLiteral("王五990103********1111")}));
    app.screenshot(QStringLiteral("violation_process_licences"));

    // The holder reloading its list meanwhile changes neither the rows nor what a pick chooses.
    NetSysUserVeh::instance()->driverLicences().clear();
    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    ui::testing::pump(20);
    EXPECT_EQ(screen->JSZH->textLabel()->text(), QStringLiteral("李四990202********1236"));
    // The full number is still there although the holder is empty: the screen works on its own
    // copy of the licences.
    EXPECT_EQ(screen->selectedLicence().SFZMHM, "990202198505051236");
}

TEST_F(ViolationProcessTest, RefusalsLeaveTheButtonsAndSendNoProcessing)
{
    // An empty archive number: nothing is sent.
    process(QString());
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("请输入档案编号"));
    EXPECT_EQ(app.callsOf("D010").size(), 0u);

    // No licence chosen, then a number that is not the licence's.
    process(QString::fromLatin1(kArchiveNumber));
    // With no licence chosen the refusal reads the same as for a wrong number.
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("输入的档案编号与数据库中的不一致"));
    chooseLicence(0);
    process(QStringLiteral("990100000000"));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("输入的档案编号与数据库中的不一致"));
    // Both refusals come before the processing request, X021.
    EXPECT_EQ(app.callsOf("X021").size(), 0u);

    // The service refuses: the violation has been processed in the meantime.
    app.fake().world().execute("UPDATE violations SET CLSJ = '2025-03-03 09:00:00' WHERE XH = 'W0001'");
    // The world was changed behind the screen, which still holds the violation as unprocessed, so
    // this refusal can only come from the service.
    process(QString::fromLatin1(kArchiveNumber));
    // The call log is not reset between the steps, so the count goes from 0 to 1 here and to 2
    // after the transport failure.
    EXPECT_EQ(app.callsOf("X021").size(), 1u);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("该违法已处理"));

    // A transport failure.
    app.fake().injectFault("X021", fake::Fault::dropConnection());
    process(QString::fromLatin1(kArchiveNumber));
    EXPECT_EQ(app.callsOf("X021").size(), 2u);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("网络异常错误"));

    // None of the refusals may leave the screen half changed: processing can be tried again,
    // payment stays closed and no activity sign is left.
    EXPECT_TRUE(screen->btnProcess->isEnabled());
    EXPECT_FALSE(screen->btnPay->isEnabled());
    EXPECT_EQ(screen->decisionNumber(), "");
    EXPECT_FALSE(ui::Notice::activityShown(screen->view()));
}

TEST_F(ViolationProcessTest, ASuccessfulProcessingLeadsToPaymentWithTheDecisionNumber)
{
    chooseLicence(0);
    // A failure first: pressing again sends a new processing.
    app.fake().injectFault("X021", fake::Fault::dropConnection());
    process(QString::fromLatin1(kArchiveNumber));
    EXPECT_FALSE(screen->btnPay->isEnabled());
    process(QString::fromLatin1(kArchiveNumber));
    EXPECT_EQ(app.callsOf("X021").size(), 2u);
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("处理成功"));
    EXPECT_EQ(screen->decisionNumber(), "990100000501");
    // The two buttons change places, so a processed violation cannot be processed a second time
    // from this screen.
    EXPECT_TRUE(screen->btnPay->isEnabled());
    EXPECT_FALSE(screen->btnProcess->isEnabled());
    // The service's record has a processing time now. The screen's copy takes over the decision
    // number but no time, as the checks at the end show.
    EXPECT_NE(app.fake().world().value("SELECT CLSJ FROM violations WHERE XH = 'W0001'"), "");
    app.screenshot(QStringLiteral("violation_process_done"));

    ui::testing::tap(screen->btnPay);
    auto payment = app.waitForScreen<PaymentController>();
    ASSERT_TRUE(payment);
    // The decision number is handed on as the id that the payment is made for.
    EXPECT_EQ(payment->paidId(), "990100000501");
    EXPECT_EQ(payment->fzjg(), kAuthority);
    EXPECT_EQ(payment->jylx(), PaymentController::kFine);
    // The violation still carries the list's processing time: none.
    EXPECT_EQ(screen->illegalInfo().CLSJ, "");
    EXPECT_EQ(screen->illegalInfo().JDSBH, "990100000501");
    app.screenshot(QStringLiteral("violation_process_payment"));
}

} // namespace
