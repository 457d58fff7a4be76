// My licences, the binding of a licence and the licence record, driven offscreen in the running
// application against the in-process fake service, from the account hub to the paid violation.

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <utility>

#include <memory>
#include <string>
#include <vector>

#include "app/kit/right_detail_cell.h"
#include "bound_list_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "licence/add_dirver_license_controller.h"
#include "licence/driver_info_cell.h"
#include "licence/jsrxx_controller.h"
#include "licence/wdjz_controller.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"
#include "violation/illegal_info_cell.h"
#include "violation/illegal_info_controller.h"
#include "violation_road.h"

namespace {

// 张三 (demo01) and his licence in the demo world.
constexpr char kZhangSan[] = "990102199001011234";
// The first four digits matter in these tests: 990100123456 and 990100654321 lead straight to 岵A,
// while 990000654321 and 990000000000 bring up the authority choice. Changing a prefix therefore
// changes the path a test takes through the binding.
constexpr char kZhangSanArchive[] = "990100123456";
// 李四 (demo02): his licence's archive number needs the authority choice (岵B, 垣川市).
constexpr char kLiSi[] = "990202198505051236";
constexpr char kLiSiArchive[] = "990000654321";

// The cell must exist and have a detail label, since both are dereferenced unchecked; the callers
// pass a record's cells after asserting that the record screen itself opened.
QString detail(RightDetailCell *cell)
{
    return cell->detailTextLabel()->text();
}

// The texts of a licence row: name, authority, identity document number.
QStringList rowOf(ui::TableView *table, int row)
{
    // The cast gives null for a row without a cell as well as for a cell of another type. The
    // empty list returned then fails a comparison with a readable difference, but a caller that
    // indexes the result must first check the row count.
    auto *cell = dynamic_cast<DriverInfo_Cell *>(table->cellForRowAtIndexPath(ui::IndexPath {0, row}));
    if (!cell)
        return {};
    return {cell->XM->text(), cell->FZJG->text(), cell->SFZMHM->text()};
}

// Fixture for tests that start at the licence list. The account is chosen by virtual functions, so
// a subclass such as LicenceBindingTest can run the same steps for another holder.
class MyLicencesTest : public businesstest::BoundListTest
{
protected:
    std::shared_ptr<WDJZ_Controller> openMyLicences() { return openList<WDJZ_Controller>(0); }

    // Waits for the binding's thread and its completion on the main queue.
    static void settleBinding(AddDirverLicenseController &screen)
    {
        // The order follows the binding's two stages: its thread has to end before the completion
        // on the main queue can reset isBinding(). When a tap was refused before any thread
        // started, there is nothing to wait for, so the case tables can call this in every round.
        // A failed ASSERT leaves this helper alone; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(10000));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return !screen.isBinding(); }));
        ui::testing::pump();
    }
};

// One continuous path in which each part builds on the state the previous one left. The unbinding
// has to come before the binding, because the service refuses a licence that is already bound, and
// the record and its violations are reached through the row the binding brought back.
TEST_F(MyLicencesTest, FromTheHubThroughBindingAndTheRecordToAPaidViolation)
{
    auto list = openMyLicences();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("我的驾驶证"));
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(rowOf(list->tableView(), 0), (QStringList {QStringLiteral("张三"), QStringLiteral("岵A"), kZhangSan}));
    EXPECT_EQ(list->tableView()->cellForRowAtIndexPath({0, 0})->tag(), 0);
    app.screenshot(QStringLiteral("my_licences"));

    // Unbind the licence by a long press, then bind it again.
    ASSERT_TRUE(pressRow(list->tableView(), 0));
    EXPECT_TRUE(list->tableView()->cellForRowAtIndexPath({0, 0})->isFirstResponder());
    app.screenshot(QStringLiteral("my_licences_menu"));
    // Emptied once the menu is up, so the log holds what the unbinding itself sends: one RES_T022
    // and, as the last call, the RES_T020 that reloads the list.
    app.fake().clearCalls();
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    EXPECT_EQ(answerAlert(), QStringLiteral("解除绑定成功"));
    ASSERT_EQ(app.callsOf("RES_T022").size(), 1u);
    // The body names the binding by its SXH and the account by YHDH; the licence's authority
    // travels in the request header, which is why it is checked separately.
    EXPECT_EQ(app.callsOf("RES_T022")[0].document, "{\"SXH\":\"105\",\"YHDH\":\"demo01\"}\n");
    EXPECT_EQ(fake::testing::headerMember(app.callsOf("RES_T022")[0], "Fzjg"), "岵A");
    EXPECT_EQ(app.interfaces().back(), "RES_T020");
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);

    ASSERT_TRUE(ui::testing::tapRightBarButton(*list->navigationController()));
    auto add = app.waitForScreen<AddDirverLicenseController>();
    ASSERT_TRUE(add);
    ui::testing::focus(add->SFZMHM);
    ui::testing::type(add->SFZMHM, kZhangSan);
    ui::testing::focus(add->DABH);
    ui::testing::type(add->DABH, kZhangSanArchive);
    app.screenshot(QStringLiteral("add_licence"));
    app.fake().clearCalls();
    ui::testing::tapButton(add->view(), QStringLiteral("确定"));
    settleBinding(*add);
    EXPECT_EQ(answerAlert(), QStringLiteral("添加成功"));
    // No choice was needed: the authority comes from the archive number.
    ASSERT_EQ(app.callsOf("D010").size(), 1u);
    EXPECT_EQ(fake::testing::headerMember(app.callsOf("D010")[0], "Fzjg"), "岵A");
    // Binding takes two requests, D010 to read the licence's record and RES_T021 to store the
    // binding. The refusal cases further down count them to tell how far an attempt got.
    EXPECT_EQ(app.callsOf("RES_T021").size(), 1u);
    // Comparing with list proves that the add screen went back to the list it was opened from
    // instead of opening another one, and the row checked next proves that this list was loaded
    // again.
    ASSERT_EQ(app.waitForScreen<WDJZ_Controller>(), list);
    EXPECT_EQ(rowOf(list->tableView(), 0), (QStringList {QStringLiteral("张三"), QStringLiteral("岵A"), kZhangSan}));

    // The record: the rows as stored, codes not turned into names.
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), {0, 0}));
    auto record = app.waitForScreen<JSRXX_Controller>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->licenceNumber(), kZhangSan);
    EXPECT_EQ(record->authority(), "岵A");
    EXPECT_EQ(detail(record->XM), QStringLiteral("张三"));
    EXPECT_EQ(detail(record->SFZHM), kZhangSan);
    EXPECT_EQ(detail(record->ZJCX), QStringLiteral("C1"));
    EXPECT_EQ(detail(record->YXQZ), QStringLiteral("2026-05-01 00:00:00"));
    EXPECT_EQ(detail(record->JSZZT), QStringLiteral("A"));
    EXPECT_EQ(detail(record->FZJG), QStringLiteral("岵A"));
    EXPECT_EQ(detail(record->SYXQ), QStringLiteral("2026-05-01 00:00:00"));
    EXPECT_EQ(detail(record->QFRQ), QStringLiteral("2016-05-01 00:00:00"));
    app.screenshot(QStringLiteral("licence_record"));

    // The violations: page 1 handed over, then the second page by pulling up.
    app.fake().clearCalls();
    // Index paths are written section first: {1, 0} is the first row of the second section, the
    // entry to the violations, whereas {0, 0} above is the first row of the list.
    ASSERT_TRUE(ui::testing::tapRow(record->tableView(), {1, 0}));
    auto violations = app.waitForScreen<IllegalInfoController>();
    ASSERT_TRUE(violations);
    EXPECT_EQ(violations->title(), QStringLiteral("交通违法信息"));
    ASSERT_EQ(violations->items().size(), 10u);
    // The first X011 is the one examined, and the number of calls is left open. It must carry the
    // licence's authority in the header, and page 1 and the licence number in the body.
    const auto x011 = app.callsOf("X011");
    ASSERT_FALSE(x011.empty());
    EXPECT_EQ(fake::testing::headerMember(x011[0], "Fzjg"), "岵A");
    EXPECT_NE(x011[0].document.find(std::string("\"pagenum\":\"1\"")), std::string::npos);
    EXPECT_NE(x011[0].document.find(std::string("\"v_jszh\":\"") + kZhangSan + "\""), std::string::npos);
    app.screenshot(QStringLiteral("licence_violations"));
    ASSERT_TRUE(businesstest::pullUp(*violations));
    // Page 1 brought 10 violations and page 2 the remaining 2, so the list grows to 10 + 2 = 12
    // and hasMore must drop, as there is no third page to pull up.
    EXPECT_EQ(violations->items().size(), 12u);
    EXPECT_FALSE(violations->hasMore);

    // The newest violation, W0001, is unprocessed: process it, pay it, and the list shows it paid.
    ASSERT_EQ(violations->items()[0].XH, "W0001");
    ASSERT_EQ(violations->items()[0].CLSJ, "");
    // The returned decision number is compared with JDSBH below, which ties the paid row to this
    // very payment. An empty result ends the test, because the later checks would have nothing to
    // compare with.
    const std::string decision = businesstest::processAndPay(app, *violations, 0, kZhangSanArchive, "licence_road");
    ASSERT_FALSE(decision.empty());
    // Down from 12 to 10: after the payment the list starts again from page 1, so the second page
    // pulled up earlier is gone and the paid state comes from a new reply.
    ASSERT_EQ(violations->items().size(), 10u);
    EXPECT_EQ(violations->items()[0].XH, "W0001");
    EXPECT_EQ(violations->items()[0].JKBJ, "1");
    EXPECT_EQ(violations->items()[0].JDSBH, decision);
    auto *cell = dynamic_cast<IllegalInfo_Cell *>(violations->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->JKBJ->text(), QStringLiteral("已交款"));
    app.screenshot(QStringLiteral("licence_violations_paid"));
    ASSERT_TRUE(ui::testing::tapRow(violations->tableView(), {0, 0}));
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("已经交款"));
}

// 李四 (demo02) binds his licence, whose archive number needs the authority choice.
class LicenceBindingTest : public MyLicencesTest
{
protected:
    // This holder starts without a bound licence, which SetUp confirms by expecting zero rows; the
    // binding test relies on that when it reads row 0 afterwards.
    QString account() const override { return QStringLiteral("demo02"); }
    QString password() const override { return QStringLiteral("demo456"); }

    void SetUp() override
    {
        MyLicencesTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone. Without this
        // check the code below would go on using screens that were not opened.
        if (HasFatalFailure())
            return;
        list = openMyLicences();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
        openBinding();
    }

    // Pushes an add screen from the list and stores it in add, replacing the previous one. The
    // list must be on top when this is called, as it is after a successful binding.
    void openBinding()
    {
        ASSERT_TRUE(ui::testing::tapRightBarButton(*list->navigationController()));
        add = app.waitForScreen<AddDirverLicenseController>();
        ASSERT_TRUE(add);
    }

    // Types both texts into the emptied fields and taps "确定".
    void fillAndConfirm(const QString &sfzmhm, const QString &dabh)
    {
        for (auto [field, text] : {std::pair {add->SFZMHM, sfzmhm}, std::pair {add->DABH, dabh}}) {
            // A refused attempt leaves its texts in the fields, so without emptying them the next
            // case would be typed onto the end of the previous one.
            field->setText(QString());
            ui::testing::focus(field);
            ui::testing::type(field, text);
        }
        // Emptied just before the tap, so that the counts and headers checked afterwards belong to
        // this attempt and not to an earlier case.
        app.fake().clearCalls();
        ui::testing::tapButton(add->view(), QStringLiteral("确定"));
    }

    // The authority choice when it is the newest alert, else null.
    static ui::AlertView *authorityChoice()
    {
        // The title tells the choice apart from an ordinary message, which may also be the newest
        // alert. The pointer is borrowed from the overlay, so callers look it up again for each
        // new attempt.
        ui::AlertView *alert = ui::testing::topAlert();
        return alert && alert->title() == QStringLiteral("请选择发证机关") ? alert : nullptr;
    }

    // With any number of D010 calls other than one, the count is returned as text, for example "(2
    // calls)". The comparison with an authority then fails and shows the reason, instead of
    // indexing into an empty list.
    std::string d010Authority()
    {
        const auto calls = app.callsOf("D010");
        return calls.size() == 1 ? fake::testing::headerMember(calls[0], "Fzjg")
                                 : "(" + std::to_string(calls.size()) + " calls)";
    }

    std::shared_ptr<WDJZ_Controller> list;
    std::shared_ptr<AddDirverLicenseController> add;
};

// The cases run in order on one add screen. An attempt passes the account's number, the authority
// for the archive number, the choice where one is needed and the D010 query before it may bind;
// each case ends at one of these, and none may reach RES_T021.
TEST_F(LicenceBindingTest, EachRefusalStopsAtItsStep)
{
    struct Case
    {
        const char *name;
        QString sfzmhm;
        QString dabh;
        int choice; // the authority choice's button to press; -1: no choice may come
        std::function<void(fake::FakeService &)> prepare;
        QString message; // "" when no message may come
        // How many D010 calls are expected: 0 means the attempt ended before the record was asked
        // for, 1 that it ended on the answer.
        std::size_t d010;
        std::string authority; // of the D010 sent
    };
    const auto none = [](fake::FakeService &) {};
    // Two cases traced: 990000000000 brings up the choice, button 2 is 垣川市, so D010 goes out with
    // 岵B and the record does not confirm the number. 990100654321 follows with no choice and goes
    // out with 岵A, although 岵B was picked just before. A dropped D010 gives the same message as a
    // wrong archive number, so the call count and authority are needed to tell where an attempt
    // ended.
    const std::vector<Case> cases = {
        {"another number than the account's", "990202198505051237", kLiSiArchive, -1, none,
            QStringLiteral("身份证明号码与注册时不一致!"), 0, ""},
        {"three characters: no choice, and no authority for them", kLiSi, "990", -1, none,
            QStringLiteral("未找到档案编号对应的发证机关"), 0, ""},
        {"no archive number", kLiSi, "", -1, none, QStringLiteral("未找到档案编号对应的发证机关"), 0, ""},
        {"the choice cancelled", kLiSi, kLiSiArchive, 0, none, QString(), 0, ""},
        {"not the licence's archive number, with the chosen authority", kLiSi, "990000000000", 2, none,
            QStringLiteral("档案编号输入有误"), 1, "岵B"},
        // The choice made before does not carry over: the authority is looked up again.
        {"an archive number without the prefix", kLiSi, "990100654321", -1, none, QStringLiteral("档案编号输入有误"), 1,
            "岵A"},
        {"the record cannot be read", kLiSi, kLiSiArchive, 1,
            [](fake::FakeService &f) { f.injectFault("D010", fake::Fault::dropConnection()); },
            QStringLiteral("档案编号输入有误"), 1, "岵A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(app.fake());
        fillAndConfirm(c.sfzmhm, c.dabh);
        if (c.choice >= 0) {
            ui::AlertView *choice = authorityChoice();
            ASSERT_TRUE(choice);
            EXPECT_EQ(choice->message(), QString());
            // Three authorities follow the cancel button, so a case's choice of 0 cancels, while 1
            // leads to 岵A and 2 to 岵B.
            ASSERT_EQ(choice->numberOfButtons(), 4);
            EXPECT_EQ(choice->buttonTitleAtIndex(0), QStringLiteral("取消"));
            EXPECT_EQ(choice->buttonTitleAtIndex(1), QStringLiteral("澜阳市"));
            EXPECT_EQ(choice->buttonTitleAtIndex(2), QStringLiteral("垣川市"));
            EXPECT_EQ(choice->buttonTitleAtIndex(3), QStringLiteral("岵山市"));
            if (c.dabh == kLiSiArchive && c.choice == 0)
                app.screenshot(QStringLiteral("add_licence_authority"));
            choice->clickButtonAtIndex(c.choice);
            ui::testing::pump();
        } else {
            EXPECT_FALSE(authorityChoice());
        }
        settleBinding(*add);
        // With no message on screen answerAlert() gives an empty text, which is exactly what the
        // cancelled choice expects.
        EXPECT_EQ(answerAlert(), c.message);
        EXPECT_EQ(app.callsOf("D010").size(), c.d010);
        // Skipped when no D010 was expected, because d010Authority() would then return "(0 calls)"
        // and not the empty text of the table.
        if (c.d010 > 0) {
            EXPECT_EQ(d010Authority(), c.authority);
        }
        EXPECT_TRUE(app.callsOf("RES_T021").empty());
        // The screen stays with its texts.
        EXPECT_EQ(app.applicationTop(), add);
        EXPECT_EQ(add->DABH->text(), c.dabh);
        // A refusal must also take the progress display away, or the screen would stay blocked in
        // appearance although it is ready for another try.
        EXPECT_FALSE(ui::Notice::activityShown(add->view()));
    }

    // A number that differs from the account's only in letter case is another number.
    NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    // The account's number now ends in X and the typed one in x. The archive number needs no
    // choice, so the letter is what stops the attempt, and the empty call log shows that this
    // happens before anything is sent.
    user.SFZMHM = "99020219850505123X";
    NetSysUserVeh::instance()->setUserInfo(user);
    fillAndConfirm("99020219850505123x", "990100654321");
    EXPECT_EQ(answerAlert(), QStringLiteral("身份证明号码与注册时不一致!"));
    EXPECT_TRUE(app.interfaces().empty());
}

TEST_F(LicenceBindingTest, BindsWithTheChosenAuthorityOnceAndTheServiceRefusesItAgain)
{
    fillAndConfirm(kLiSi, kLiSiArchive);
    ASSERT_TRUE(authorityChoice());
    authorityChoice()->clickButtonAtIndex(2);
    // A second tap while the binding runs is ignored.
    ui::testing::tapButton(add->view(), QStringLiteral("确定"));
    // This archive number needs the choice on each attempt, so a second tap that was accepted
    // would have opened it again. The single RES_T021 counted below confirms that just one binding
    // ran.
    EXPECT_FALSE(authorityChoice());
    settleBinding(*add);
    EXPECT_EQ(answerAlert(), QStringLiteral("添加成功"));
    EXPECT_EQ(d010Authority(), "岵B");
    ASSERT_EQ(app.callsOf("RES_T021").size(), 1u);
    const fake::CallRecord bind = app.callsOf("RES_T021")[0];
    // The authority picked by hand has to reach both requests: D010 was checked above, and the
    // binding must be stored under the same 岵B.
    EXPECT_EQ(fake::testing::headerMember(bind, "Fzjg"), "岵B");
    EXPECT_NE(bind.document.find(std::string("\"DABH\":\"") + kLiSiArchive + "\""), std::string::npos);
    EXPECT_NE(bind.document.find("\"YHDH\":\"demo02\""), std::string::npos);
    ASSERT_EQ(app.waitForScreen<WDJZ_Controller>(), list);
    EXPECT_EQ(rowOf(list->tableView(), 0), (QStringList {QStringLiteral("李四"), QStringLiteral("岵B"), kLiSi}));

    // The same licence again: the service's refusal, and the screen stays.
    openBinding();
    fillAndConfirm(kLiSi, kLiSiArchive);
    // The choice appears again for the same archive number, so the authority picked for the
    // successful binding is not remembered for the next one.
    ASSERT_TRUE(authorityChoice());
    authorityChoice()->clickButtonAtIndex(2);
    settleBinding(*add);
    EXPECT_EQ(answerAlert(), QStringLiteral("该驾驶证已绑定"));
    EXPECT_EQ(app.applicationTop(), add);
    EXPECT_EQ(add->SFZMHM->text(), kLiSi);
}

// 张三 (demo01) with a second licence bound to his account, so that a press must pick its row.
class LicenceUnbindingTest : public MyLicencesTest
{
protected:
    void SetUp() override
    {
        MyLicencesTest::SetUp();
        if (HasFatalFailure())
            return;
        // Copies binding 103 to demo01 under the new SXH 900. The INSERT names no columns, so the
        // SELECT has to follow the table's column order; the two literals stand in the places of
        // the account and the SXH. It must run before the list is opened, because the rows are
        // loaded then.
        app.fake().world().execute("INSERT INTO drv_bindings SELECT 'demo01', C_SFZMHM, YHLX, '900', SFZMMC, SFZMHM,"
                                   " DABH, XH, XM, GXSJ, BZ, JLZT, FZJG, CCBDSJ FROM drv_bindings WHERE SXH = '103'");
        list = openMyLicences();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
        ASSERT_EQ(rowOf(list->tableView(), 1)[0], QStringLiteral("王五"));
        // Leaves the log without the login and list requests, so the tests can require that no
        // unbinding or reload was sent.
        app.fake().clearCalls();
    }

    std::shared_ptr<WDJZ_Controller> list;
};

TEST_F(LicenceUnbindingTest, APressUnbindsExactlyItsRow)
{
    // Below the rows, and a press that is too short (an ordinary tap: the record opens).
    ui::testing::longPress(list->tableView(), QPointF(160, list->tableView()->bounds().height() - 40), 1.2);
    EXPECT_FALSE(ui::MenuController::shared().isMenuVisible());
    EXPECT_FALSE(pressRow(list->tableView(), 1, 0.5));
    auto record = app.waitForScreen<JSRXX_Controller>();
    ASSERT_TRUE(record);
    // This is 王五's number from row 1; the short press must open the record of the row it touched.
    EXPECT_EQ(record->licenceNumber(), "990103197001011111");
    ASSERT_TRUE(ui::testing::tapBackButton(*record->navigationController()));
    ASSERT_EQ(app.waitForScreen<WDJZ_Controller>(), list);
    EXPECT_TRUE(app.callsOf("RES_T022").empty());

    ASSERT_TRUE(pressRow(list->tableView(), 1));
    // The press notes its licence before the menu acts on it. SXH 900 belongs to the row added in
    // SetUp, so a request naming 105 would mean that 张三's licence in row 0 was unbound instead.
    EXPECT_EQ(list->currentLicence().SXH, "900");
    app.fake().clearCalls();
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    EXPECT_EQ(answerAlert(), QStringLiteral("解除绑定成功"));
    ASSERT_EQ(app.callsOf("RES_T022").size(), 1u);
    EXPECT_EQ(app.callsOf("RES_T022")[0].document, "{\"SXH\":\"900\",\"YHDH\":\"demo01\"}\n");
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(rowOf(list->tableView(), 0)[0], QStringLiteral("张三"));
}

TEST_F(LicenceUnbindingTest, AFailedUnbindingOrReloadKeepsTheRows)
{
    const std::vector<std::function<void(fake::FakeService &)>> failures = {
        [](fake::FakeService &f) { f.injectFault("RES_T022", fake::Fault::dropConnection()); },
        [](fake::FakeService &f) { f.scriptReply("RES_T022", R"({"Code":"1","Message":"绑定记录不存在"})"); },
    };
    // Both rounds press the same row, which works because the first failure must leave it in
    // place. One failure is a lost connection, the other a reply that refuses.
    for (const auto &fail : failures) {
        fail(app.fake());
        ASSERT_TRUE(pressRow(list->tableView(), 1));
        ASSERT_TRUE(ui::MenuController::shared().trigger(0));
        // The service's own text is not shown, and the list is not reloaded.
        EXPECT_EQ(answerAlert(), QStringLiteral("解除绑定失败"));
        // The log is not emptied between the rounds, so this covers every request since SetUp.
        EXPECT_TRUE(app.callsOf("RES_T020").empty());
        EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    }

    // A reload that fails when the list comes back on screen keeps what it showed.
    app.fake().injectFault("RES_T020", fake::Fault::dropConnection());
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), {0, 0}));
    ASSERT_TRUE(app.waitForScreen<JSRXX_Controller>());
    ASSERT_TRUE(ui::testing::tapBackButton(*list->navigationController()));
    ASSERT_EQ(app.waitForScreen<WDJZ_Controller>(), list);
    // Shows that a reload was really tried and failed; without it, two unchanged rows could also
    // mean that nothing was asked.
    EXPECT_FALSE(NetSysUserVeh::instance()->driverLicencesReload().success);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(rowOf(list->tableView(), 1)[0], QStringLiteral("王五"));

    // The holder's list changed under the table: a press on a row it no longer has does nothing.
    NetSysUserVeh::instance()->driverLicences().resize(1);
    app.fake().clearCalls();
    EXPECT_FALSE(pressRow(list->tableView(), 1));
    EXPECT_TRUE(app.interfaces().empty());
}

// Three ways for D010 to give no record, all with the same result: the number comes from the
// licence handed over by the list, the other rows stay empty, and neither an alert nor a notice
// appears.
TEST_F(MyLicencesTest, TheRecordOnFailureShowsItsNumberAloneAndAsksNothingMore)
{
    struct Case
    {
        const char *name;
        std::function<void(fake::FakeService &)> fail;
    };
    const std::vector<Case> cases = {
        {"transport down", [](fake::FakeService &f) { f.injectFault("D010", fake::Fault::dropConnection()); }},
        {"refused", [](fake::FakeService &f) { f.scriptReply("D010", R"({"Code":"1","Message":"查询失败"})"); }},
        {"accepted without a record",
            [](fake::FakeService &f) {
                // Code "0" means accepted, and Message is a string that holds a JSON document of
                // its own, hence the escaped quotes. This reply passes the code check and fails
                // later, at its empty rows.
                f.scriptReply("D010", R"({"Code":"0","Message":"{\"total\":0,\"rows\":[]}"})");
            }},
    };
    auto list = openMyLicences();
    ASSERT_TRUE(list);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.fail(app.fake());
        // Emptying the log leaves the prepared failure in place, so the two can stand in this
        // order.
        app.fake().clearCalls();
        ASSERT_TRUE(ui::testing::tapRow(list->tableView(), {0, 0}));
        auto record = app.waitForScreen<JSRXX_Controller>();
        ASSERT_TRUE(record);
        // Gives a retry, a further request or a late alert the time to show up; the checks that
        // nothing more happened would mean little directly after the screen opened.
        ui::testing::pump(50);
        EXPECT_EQ(app.interfaces(), std::vector<std::string> {"D010"});
        EXPECT_EQ(detail(record->SFZHM), kZhangSan);
        for (RightDetailCell *row :
            {record->XM, record->ZJCX, record->YXQZ, record->JSZZT, record->FZJG, record->SYXQ, record->QFRQ})
            EXPECT_EQ(detail(row), QString());
        EXPECT_FALSE(ui::testing::topAlert());
        EXPECT_TRUE(ui::Notice::messages().empty());
        if (std::string(c.name) == "refused")
            app.screenshot(QStringLiteral("licence_record_refused"));

        // The violations still open for the licence the list passed in.
        ASSERT_TRUE(ui::testing::tapRow(record->tableView(), {1, 0}));
        auto violations = app.waitForScreen<IllegalInfoController>();
        ASSERT_TRUE(violations);
        ASSERT_FALSE(app.callsOf("X011").empty());
        // The record's own authority row is empty here, so 岵A can come from the licence passed in
        // by the list alone.
        EXPECT_EQ(fake::testing::headerMember(app.callsOf("X011")[0], "Fzjg"), "岵A");
        EXPECT_EQ(violations->items().size(), 10u);
        // Two steps back, from the violations to the record and from there to the list, where the
        // next case starts.
        for (int back = 0; back < 2; ++back)
            ASSERT_TRUE(ui::testing::tapBackButton(*list->navigationController()));
        ASSERT_EQ(app.waitForScreen<WDJZ_Controller>(), list);
    }
}

} // namespace
