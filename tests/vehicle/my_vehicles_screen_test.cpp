// My vehicles, the binding of a vehicle and the vehicle record, driven offscreen in the running
// application against the in-process fake service, from the account hub to the paid violation.

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/exapi.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/select_dialog_controller.h"
#include "bound_list_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/code_table_db.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/add_vehicle_controller.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_info_cell.h"
#include "vehicle/wdcl_controller.h"
#include "violation/illegal_info_controller.h"
#include "violation_road.h"

namespace {

// 张三 (demo01): his identity number and his licence's archive number in the demo world.
constexpr char kZhangSan[] = "990102199001011234";
constexpr char kZhangSanArchive[] = "990100123456";

QString detail(RightDetailCell *cell)
{
    // The value side of a record row; the cell must exist.
    return cell->detailTextLabel()->text();
}

// The texts of a vehicle row: plate, authority, plate type, update time.
QStringList rowOf(ui::TableView *table, int row)
{
    // A missing row or a cell of another type gives an empty list, which fails a comparison
    // instead of crashing. Callers that take element 0 assert the row count first.
    auto *cell = dynamic_cast<VehicleInfo_Cell *>(table->cellForRowAtIndexPath(ui::IndexPath {0, row}));
    if (!cell)
        return {};
    return {cell->HPHM->text(), cell->FZJG->text(), cell->C_HPZL->text(), cell->GXSJ->text()};
}

// Opens the screens these tests start from. The running application, the alert and press helpers
// and the list opening come from the base.
class MyVehiclesTest : public businesstest::BoundListTest
{
protected:
    std::shared_ptr<WDCL_Controller> openMyVehicles() { return openList<WDCL_Controller>(1); }

    // Opens the record of `row` and waits for its query to come back.
    std::shared_ptr<VehicleController> openRecord(WDCL_Controller &list, int row)
    {
        // A null result means the row could not be tapped or the screen did not appear, so callers
        // assert on it.
        if (!ui::testing::tapRow(list.tableView(), {0, row}))
            return nullptr;
        auto record = app.waitForScreen<VehicleController>();
        // The non-fatal form is needed because a fatal assertion cannot be used in a function that
        // returns a value. The pump after it lets the interface handle what the finished work has
        // posted; without it the labels could be read too early.
        EXPECT_TRUE(ui::dispatch::waitForBackgroundWork(10000));
        ui::testing::pump(20);
        return record;
    }
};

// The binding screen's plate-type control: the button over the plate-type field.
ui::Button *plateTypeControl(AddVehicleController &screen)
{
    // The control is found by position: the first button whose rectangle contains the centre of
    // the field. Null if no button covers it.
    const QRect field = screen.HPZL_NAME->geometry();
    for (ui::Button *button : screen.HPZL_NAME->parentWidget()->findChildren<ui::Button *>()) {
        if (button->geometry().contains(field.center()))
            return button;
    }
    return nullptr;
}

// One continuous run in which later steps rest on earlier ones: the binding adds the second row,
// the record is opened from the first, and the violations are reached from that record.
TEST_F(MyVehiclesTest, FromTheHubThroughBindingAndTheRecordToAPaidViolation)
{
    auto list = openMyVehicles();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("我的机动车"));
    // The demo account starts with one vehicle, so the row added by the binding can be counted
    // later.
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(rowOf(list->tableView(), 0),
        (QStringList {QStringLiteral("岵A12345"), QStringLiteral("岵A"), QStringLiteral("小型汽车"),
            QStringLiteral("2024-02-01 10:00:00")}));
    EXPECT_EQ(list->tableView()->cellForRowAtIndexPath({0, 0})->tag(), 0);
    app.screenshot(QStringLiteral("my_vehicles"));

    // The binding: the plate types of the code tables, in their order.
    ASSERT_TRUE(ui::testing::tapRightBarButton(*list->navigationController()));
    auto add = app.waitForScreen<AddVehicleController>();
    ASSERT_TRUE(add);
    ui::Button *plateType = plateTypeControl(*add);
    ASSERT_TRUE(plateType);
    ui::testing::tap(plateType);
    // The cast gives null if another kind of dialog is showing, which the next assertion catches.
    auto dialog = std::dynamic_pointer_cast<SelectDialogController>(ui::testing::visibleTableAlert());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("请选车辆种类"));
    QStringList codeTable;
    for (const HPZL_Node &type : CodeTableDB::instance()->plateTypes())
        codeTable << QString::fromStdString(type.hpzl_name);
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_GE(codeTable.size(), 2);
    EXPECT_EQ(dialog->items(), codeTable);
    EXPECT_EQ(dialog->tableView()->numberOfRowsInSection(0), codeTable.size());
    app.screenshot(QStringLiteral("add_vehicle_plate_types"));
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    // Cancelling must leave the field empty; the first binding attempt below depends on no type
    // being chosen.
    EXPECT_EQ(add->HPZL_NAME->text(), QString());

    struct Case
    {
        // Names the case in the trace of a failure.
        const char *name;
        QString hphm;
        // The engine-number text typed in. It has to equal the last six characters, so A67890 is
        // bound with 654321.
        QString tail;
        // Runs just before the attempt to arm a fault; most cases need none.
        std::function<void(fake::FakeService &)> prepare;
        // The exact text of the alert that answers the attempt.
        QString message;
        bool sent; // whether "RES_T031" went out
    };
    const auto none = [](fake::FakeService &) {};
    // The first five stop at the record query or at the checks on its answer, so no binding
    // request goes out; only the vehicle already bound gets as far as RES_T031. The tail 0654321
    // ends in the right six digits and is still refused, so matching the ending is not enough. An
    // unreadable record gives the same message as an unknown plate.
    const std::vector<Case> refusals = {
        {"unknown plate", "A00000", "654321", none, QStringLiteral("查询不到该号牌信息!"), false},
        {"another owner's vehicle", "A55555", "555555", none,
            QStringLiteral("不能添加，该机动车所有人身份证号与你的注册身份证号不同！"), false},
        {"wrong engine-number tail", "A67890", "654320", none,
            QStringLiteral("不能添加，该机动车发动机号与输入的发动机号不同！"), false},
        {"a tail of seven characters", "A67890", "0654321", none,
            QStringLiteral("不能添加，该机动车发动机号与输入的发动机号不同！"), false},
        {"the record cannot be read", "A67890", "654321",
            [](fake::FakeService &f) { f.injectFault("V010", fake::Fault::dropConnection()); },
            QStringLiteral("查询不到该号牌信息!"), false},
        {"already bound", "A12345", "123456", none, QStringLiteral("该机动车已绑定"), true},
    };
    // Makes one attempt and returns the text of its alert. The fields are emptied first because
    // typing adds to what is there, and the calls are cleared after typing so that the later
    // counts cover this attempt alone.
    const auto bind = [&](const QString &hphm, const QString &tail) {
        for (auto [field, text] : {std::pair {add->HPHM, hphm}, std::pair {add->FDJH, tail}}) {
            field->setText(QString());
            ui::testing::focus(field);
            ui::testing::type(field, text);
        }
        app.fake().clearCalls();
        ui::testing::tapButton(add->view(), QStringLiteral("绑定"));
        return answerAlert();
    };

    // No plate type chosen: the query goes out with an empty type and finds nothing.
    EXPECT_EQ(bind("A67890", "654321"), QStringLiteral("查询不到该号牌信息!"));
    // The same plate and tail succeed further down, so the missing type alone explains this
    // failure.
    ASSERT_EQ(app.callsOf("V010").size(), 1u);
    EXPECT_EQ(app.callsOf("V010")[0].document, "{\"HPHM\":\"A67890\",\"HPZL\":\"\"}\n");

    ui::testing::tap(plateType);
    // The row is looked up by name, so the test does not depend on where the code table lists it.
    ASSERT_TRUE(ui::testing::pickTableAlertRow(static_cast<int>(codeTable.indexOf(QStringLiteral("小型汽车")))));
    ui::testing::pump();
    EXPECT_EQ(add->HPZL_NAME->text(), QStringLiteral("小型汽车"));
    // The field shows the name, but it is the value 02 that the service knows the type by.
    EXPECT_EQ(add->selectedPlateType().hpzl_value, "02");
    for (const Case &c : refusals) {
        SCOPED_TRACE(c.name);
        c.prepare(app.fake());
        EXPECT_EQ(bind(c.hphm, c.tail), c.message);
        EXPECT_EQ(app.callsOf("RES_T031").size(), c.sent ? 1u : 0u);
        // A refusal leaves the screen open with the typed tail in place, so the user can correct
        // it.
        EXPECT_EQ(app.applicationTop(), add);
        EXPECT_EQ(add->FDJH->text(), c.tail);
    }

    // This filling serves the screenshot only: bind empties both fields and types them again.
    add->HPHM->setText(QString());
    ui::testing::type(add->HPHM, QStringLiteral("A67890"));
    add->FDJH->setText(QString());
    ui::testing::type(add->FDJH, QStringLiteral("654321"));
    app.screenshot(QStringLiteral("add_vehicle"));
    EXPECT_EQ(bind("A67890", "654321"), QStringLiteral("绑定成功"));
    ASSERT_EQ(app.callsOf("RES_T031").size(), 1u);
    EXPECT_EQ(fake::testing::headerMember(app.callsOf("RES_T031")[0], "Fzjg"), "岵A");
    // Success returns to the same list object, not a new one, and the last call is RES_T030, the
    // reload that brings in the second row.
    ASSERT_EQ(app.waitForScreen<WDCL_Controller>(), list);
    EXPECT_EQ(app.interfaces().back(), "RES_T030");
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(rowOf(list->tableView(), 1)[0], QStringLiteral("岵A67890"));

    // The record of A12345, each value as stored.
    app.fake().clearCalls();
    auto record = openRecord(*list, 0);
    ASSERT_TRUE(record);
    ASSERT_EQ(app.callsOf("V010").size(), 1u);
    EXPECT_EQ(app.callsOf("V010")[0].document, "{\"HPHM\":\"A12345\",\"HPZL\":\"02\"}\n");
    EXPECT_EQ(fake::testing::headerMember(app.callsOf("V010")[0], "Fzjg"), "岵A");
    EXPECT_EQ(record->HPHM_Title->textLabel()->text(), QStringLiteral("岵A12345"));
    EXPECT_EQ(detail(record->HPHM), QStringLiteral("岵A12345"));
    EXPECT_EQ(detail(record->HPZL), QStringLiteral("小型汽车"));
    EXPECT_EQ(detail(record->SFZMHM), kZhangSan);
    EXPECT_EQ(detail(record->FZJG), QStringLiteral("岵A"));
    EXPECT_EQ(detail(record->YXQZ), QStringLiteral("2026-06-30 00:00:00"));
    EXPECT_EQ(detail(record->YQSYBFQZ), QStringLiteral("2025-12-31 00:00:00"));
    EXPECT_EQ(detail(record->QZBFQ), QStringLiteral("2039-06-30 00:00:00"));
    EXPECT_EQ(detail(record->ZT), QStringLiteral("正常"));
    // The activity view is gone once the query is back, and a successful load gives no notice.
    EXPECT_EQ(record->view()->viewWithTag(EXAPI::kActivity2Tag), nullptr);
    EXPECT_TRUE(ui::Notice::messages().empty());
    app.screenshot(QStringLiteral("vehicle_record"));

    // The unpaid violations of the plate, over two pages once A99999's nine are the plate's too.
    app.fake().world().execute("UPDATE violations SET HPHM = 'A12345' WHERE HPHM = 'A99999'");
    app.fake().clearCalls();
    ASSERT_TRUE(ui::testing::tapRow(record->tableView(), {2, 0}));
    auto violations = app.waitForScreen<IllegalInfoController>();
    ASSERT_TRUE(violations);
    EXPECT_EQ(violations->title(), QStringLiteral("非现场违法信息"));
    ASSERT_EQ(violations->items().size(), 10u);
    const auto x020 = app.callsOf("X020");
    // Fatal, because the first call is indexed next.
    ASSERT_FALSE(x020.empty());
    EXPECT_EQ(fake::testing::headerMember(x020[0], "Fzjg"), "岵A");
    // Only fragments are looked for, as the document has further members. The plate goes out
    // without its 岵 prefix.
    EXPECT_NE(x020[0].document.find("\"v_hphm\":\"A12345\",\"v_hpzl\":\"02\""), std::string::npos);
    EXPECT_NE(x020[0].document.find("\"pagenum\":\"1\""), std::string::npos);
    app.screenshot(QStringLiteral("vehicle_violations"));
    ASSERT_TRUE(businesstest::pullUp(*violations));
    ASSERT_EQ(violations->items().size(), 16u);

    // W0001 is unprocessed: process it, pay it, and the list of unpaid violations no longer has it.
    const auto &items = violations->items();
    const auto w0001
        = std::find_if(items.begin(), items.end(), [](const IllegalInfoNode &n) { return n.XH == "W0001"; });
    ASSERT_NE(w0001, items.end());
    // An empty CLSJ marks the violation as unprocessed, which the next step needs.
    ASSERT_EQ(w0001->CLSJ, "");
    // The row number is worked out from the iterator before the call begins, and the iterator is
    // not used afterwards, when the list may have changed.
    const std::string decision = businesstest::processAndPay(
        app, *violations, static_cast<int>(w0001 - items.begin()), kZhangSanArchive, "vehicle_road");
    ASSERT_FALSE(decision.empty());
    // Sixteen less the paid one. The second page has to be pulled in again before the count, or
    // W0001 could be missing merely because its page was not loaded.
    ASSERT_TRUE(businesstest::pullUp(*violations));
    EXPECT_EQ(violations->items().size(), 15u);
    for (const IllegalInfoNode &node : violations->items())
        EXPECT_NE(node.XH, "W0001");
}

// 张三 (demo01) with A67890 bound as well, so that a press must pick its row.
class VehicleUnbindingTest : public MyVehiclesTest
{
protected:
    void SetUp() override
    {
        MyVehiclesTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        // Copies the existing binding 101 with a new number, 900, and the plate A67890; the other
        // columns, such as authority and plate type, stay the same. It runs before the list is
        // opened so that the first load already has both rows.
        app.fake().world().execute(
            "INSERT INTO veh_bindings SELECT 'demo01', YHLX, '900', 'V0002', 'A67890', JDCSYR,"
            " SJHM, CCBDSJ, GXSJ, BZ, JLZT, FZJG, C_HPZL, HPZL FROM veh_bindings WHERE SXH = '101'");
        list = openMyVehicles();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
        ASSERT_EQ(rowOf(list->tableView(), 1)[0], QStringLiteral("岵A67890"));
        // Forgets the calls made while opening, so the tests count only their own.
        app.fake().clearCalls();
    }

    // Opened in SetUp with A12345 in row 0 and A67890 in row 1.
    std::shared_ptr<WDCL_Controller> list;
};

TEST_F(VehicleUnbindingTest, APressUnbindsExactlyItsRowAndAFailureKeepsIt)
{
    // Below the rows, and a press that is too short (an ordinary tap: the record opens).
    ui::testing::longPress(list->tableView(), QPointF(160, list->tableView()->bounds().height() - 40), 1.2);
    EXPECT_FALSE(ui::MenuController::shared().isMenuVisible());
    EXPECT_FALSE(pressRow(list->tableView(), 1, 0.5));
    auto record = app.waitForScreen<VehicleController>();
    ASSERT_TRUE(record);
    // The short press must open the row under the finger, not the first one.
    EXPECT_EQ(record->plate(), "A67890");
    // The record's query is allowed to finish before leaving, so it cannot mix with the calls
    // counted below.
    ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(10000));
    ASSERT_TRUE(ui::testing::tapBackButton(*record->navigationController()));
    ASSERT_EQ(app.waitForScreen<WDCL_Controller>(), list);

    // A failed unbinding keeps the row.
    app.fake().injectFault("RES_T032", fake::Fault::dropConnection());
    ASSERT_TRUE(pressRow(list->tableView(), 1));
    EXPECT_EQ(list->selectedRow(), 1);
    // The pressed cell holds the first responder while its menu is open, so the menu belongs to
    // that row.
    EXPECT_TRUE(list->tableView()->cellForRowAtIndexPath({0, 1})->isFirstResponder());
    app.fake().clearCalls();
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    EXPECT_EQ(answerAlert(), QStringLiteral("解除绑定失败"));
    // The whole list of calls is compared: a failed unbinding sends its one request and does not
    // reload.
    EXPECT_EQ(app.interfaces(), std::vector<std::string> {"RES_T032"});
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);

    // The holder's list changes between the press and the menu's choice: nothing is unbound, and a
    // press on a row the list no longer has does nothing.
    std::vector<CL_Info> &held = NetSysUserVeh::instance()->vehicles();
    app.fake().clearCalls();
    // After the swap row 1 stands for A12345, so going by the row number alone would unbind the
    // wrong vehicle. After the resize index 1 no longer exists, and reading it would run past the
    // end. The second round starts from the swapped order, which still has two entries.
    for (const auto &change :
        std::vector<std::function<void()>> {[&] { std::swap(held[0], held[1]); }, [&] { held.resize(1); }}) {
        ASSERT_TRUE(pressRow(list->tableView(), 1));
        change();
        ASSERT_TRUE(ui::MenuController::shared().trigger(0));
        // Nothing is reported to the user either; the choice is simply dropped.
        EXPECT_FALSE(ui::testing::topAlert());
    }
    EXPECT_FALSE(pressRow(list->tableView(), 1));
    // Covers both rounds and the press on the vanished row, as the calls were cleared before the
    // loop.
    EXPECT_TRUE(app.interfaces().empty());

    // Back on screen the list is reloaded, and the press unbinds A67890 alone.
    ASSERT_TRUE(openRecord(*list, 0));
    ASSERT_TRUE(ui::testing::tapBackButton(*list->navigationController()));
    ASSERT_EQ(app.waitForScreen<WDCL_Controller>(), list);
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    ASSERT_TRUE(pressRow(list->tableView(), 1));
    app.fake().clearCalls();
    ASSERT_TRUE(ui::MenuController::shared().trigger(0));
    EXPECT_EQ(answerAlert(), QStringLiteral("解除绑定成功"));
    const auto unbind = app.callsOf("RES_T032");
    ASSERT_EQ(unbind.size(), 1u);
    // The binding is named by its number and user, not by its plate. 900 is the number inserted in
    // SetUp, which proves that the pressed row was chosen; A12345 has 101.
    EXPECT_EQ(unbind[0].document, "{\"SXH\":\"900\",\"YHDH\":\"demo01\"}\n");
    EXPECT_EQ(fake::testing::headerMember(unbind[0], "Fzjg"), "岵A");
    EXPECT_EQ(fake::testing::headerMember(unbind[0], "LoginUser"), "demo01");
    // Unlike the failure above, success ends with a reload, which leaves the other vehicle as the
    // only row.
    EXPECT_EQ(app.interfaces().back(), "RES_T030");
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(rowOf(list->tableView(), 0)[0], QStringLiteral("岵A12345"));
}

// Goes through three ways for the record query to fail, returning to the same list after each.
TEST_F(MyVehiclesTest, TheRecordOnFailureShowsItsNoticeAndAsksNothingMore)
{
    struct Case
    {
        const char *name;
        // Arms the failure for V010 alone, so the violation query later in the same round still
        // works.
        std::function<void(fake::FakeService &)> fail;
        // A refusal shows the service's own message; the other two have fixed texts.
        QString notice;
    };
    const std::vector<Case> cases = {
        {"transport down", [](fake::FakeService &f) { f.injectFault("V010", fake::Fault::dropConnection()); },
            QStringLiteral("网络或者服务器错误")},
        {"refused", [](fake::FakeService &f) { f.scriptReply("V010", R"({"Code":"1","Message":"查询失败"})"); },
            QStringLiteral("查询失败")},
        {"accepted without a record",
            [](fake::FakeService &f) {
                // Message is itself JSON held in a string, hence the escaped quotes. Code 0 makes
                // the answer a success, so the missing record can be noticed only from the empty
                // rows.
                f.scriptReply("V010", R"({"Code":"0","Message":"{\"total\":0,\"rows\":[]}"})");
            },
            QStringLiteral("未查询到车辆信息")},
    };
    auto list = openMyVehicles();
    ASSERT_TRUE(list);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.fail(app.fake());
        app.fake().clearCalls();
        // Notices pile up across rounds, and the comparison below expects exactly one.
        ui::Notice::clearHistory();
        auto record = openRecord(*list, 0);
        ASSERT_TRUE(record);
        EXPECT_EQ(ui::Notice::messages(), std::vector<QString> {c.notice});
        // The record query is the only call: a failure is neither retried nor followed by another
        // query.
        EXPECT_EQ(app.interfaces(), std::vector<std::string> {"V010"});
        EXPECT_EQ(record->HPHM_Title->textLabel()->text(), QString());
        // Every value stays empty, including the plate, although the list already knew it.
        for (RightDetailCell *row : {record->HPHM, record->HPZL, record->SFZMHM, record->FZJG, record->YXQZ,
                 record->YQSYBFQZ, record->QZBFQ, record->ZT})
            EXPECT_EQ(detail(row), QString());
        // The activity view has to go on failure as well, and the notice takes the place of an
        // alert.
        EXPECT_EQ(record->view()->viewWithTag(EXAPI::kActivity2Tag), nullptr);
        EXPECT_FALSE(ui::testing::topAlert());
        if (std::string(c.name) == "accepted without a record")
            app.screenshot(QStringLiteral("vehicle_record_no_record"));

        // The violations still open for the vehicle the list passed in.
        ASSERT_TRUE(ui::testing::tapRow(record->tableView(), {2, 0}));
        auto violations = app.waitForScreen<IllegalInfoController>();
        ASSERT_TRUE(violations);
        ASSERT_FALSE(app.callsOf("X020").empty());
        // The plate and type can only come from the list's vehicle here, as no record was read.
        EXPECT_NE(app.callsOf("X020")[0].document.find("\"v_hphm\":\"A12345\",\"v_hpzl\":\"02\""), std::string::npos);
        // The seven violations of A12345 itself, without the nine that the first test moves to it.
        EXPECT_EQ(violations->items().size(), 7u);
        // Two steps back: from the violations to the record, and from there to the list, where the
        // next round starts.
        for (int back = 0; back < 2; ++back)
            ASSERT_TRUE(ui::testing::tapBackButton(*list->navigationController()));
        ASSERT_EQ(app.waitForScreen<WDCL_Controller>(), list);
    }
}

} // namespace
