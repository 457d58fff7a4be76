// The vehicle menu of the main tab bar and the vehicle selection that proves ownership before the
// businesses, driven offscreen in the running application against the in-process fake service.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/kit/image_and_lable_cell.h"
#include "business_screen_test.h"
#include "fakeservice/fault.h"
#include "fakeservice/testing/call_helpers.h"
#include "fakeservice/testing/reply_fixtures.h"
#include "fakeservice/world.h"
#include "platform/itemviews/collection_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/media/image.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/runtime/dispatch.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/biz_appoint_controller.h"
#include "vehicle/clyw_controller.h"
#include "vehicle/reissue_number_plate_controller.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/select_vehicle_info_controller.h"
#include "vehicle/veh_flow_query.h"
#include "vehicle/veh_lic_change_info_controller.h"
#include "vehicle/veh_ywyy_controller.h"

namespace {

using namespace vehicle::scenes;

// What the business screens the selection opens received through their entry operations.
struct Received
{
    // The vehicle as the business screen holds it, for comparison with what "V010" answered.
    VehicleInfoNode record;
    std::string businessType; // the reissue's only
};

// Finds out which business screen it was given by trying the three classes in turn, and reads the
// record back through that class's own accessor. A null or foreign screen adds a failure but still
// returns an empty result, so the caller's comparisons fail too instead of crashing.
Received receivedBy(const std::shared_ptr<ui::ViewController> &screen)
{
    // The one class of the three with a business type. The others report "", which the expected
    // rows use for them.
    if (auto reissue = std::dynamic_pointer_cast<ReissueNumberPlateController>(screen))
        return {reissue->vehicleRecord(), reissue->ywlx()};
    if (auto booking = std::dynamic_pointer_cast<BizAppointController>(screen))
        return {booking->vehicleInfo(), ""};
    if (auto change = std::dynamic_pointer_cast<VehLicChangeInfoController>(screen))
        return {change->vehicleRecord(), ""};
    ADD_FAILURE() << "not a business screen of the selection";
    return {};
}

// The menu of the vehicle tab after a login with the real-name flag the world holds.
class VehicleMenuFixture
{
public:
    // Keeps a reference, so the harness must outlive this object. The test classes ensure that by
    // taking it from their base class, which is constructed first and destroyed last.
    explicit VehicleMenuFixture(app::testing::AppHarness &app) : m_app(app) { }

    // Logs in as demo01 with `smbj` as the account's real-name flag and opens the vehicle tab.
    void open(const std::string &smbj)
    {
        // Written before the login, because the menu keeps the flag it was loaded with and a later
        // change would not reach it.
        m_app.fake().world().execute("UPDATE users SET SMBJ = '" + smbj + "' WHERE YHDH = 'demo01'");
        tabs = m_app.launchAndLogin(QStringLiteral("demo01"), QStringLiteral("demo123"));
        ASSERT_TRUE(tabs);
        // The cast is a check of its own: a tab that holds another kind of screen gives null and
        // fails in the next line.
        menu = std::dynamic_pointer_cast<CLYW_Controller>(businesstest::openTab(*tabs, app::scenes::kVehicleMenu));
        ASSERT_TRUE(menu);
        navigation = tabs->navigationController();
        ASSERT_TRUE(navigation);
        // Drops notices from the login, so that a test sees those of its own taps.
        ui::Notice::clearHistory();
    }

    // Taps item `item` like a user; the screen it pushed, or null.
    std::shared_ptr<ui::ViewController> tapItem(int item)
    {
        return businesstest::tapMenuItem(*menu, *navigation, item);
    }

    // Taps the back button until `screen` is on top. The size check ends the loop at the root, so
    // a screen that is not on the stack leaves the menu showing and raises no failure.
    void goBackTo(const std::shared_ptr<ui::ViewController> &screen)
    {
        while (navigation->topViewController() != screen && navigation->viewControllers().size() > 1) {
            ASSERT_TRUE(ui::testing::tapBackButton(*navigation));
            // Lets the pop take effect before the loop looks at the top screen again.
            ui::testing::pump();
        }
    }

    // These three are null until open() has run and succeeded.
    std::shared_ptr<MainTabBarViewController> tabs;
    std::shared_ptr<CLYW_Controller> menu;
    std::shared_ptr<ui::NavigationController> navigation;

private:
    app::testing::AppHarness &m_app;
};

// ---- the menu and its real-name gate --------------------------------------------------------

struct GateRow
{
    // The flag as stored for the account, and below it whether the gate should let such an account
    // through.
    const char *smbj;
    bool verified;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of GateRow.
// Without it a failing case would be reported as raw bytes.
void PrintTo(const GateRow &row, std::ostream *out)
{
    *out << "SMBJ \"" << row.smbj << "\"";
}

class VehicleMenuGateTest : public businesstest::BusinessAppTest, public ::testing::WithParamInterface<GateRow>
{
protected:
    // `app` belongs to the base class and therefore exists when this initializer runs. The same
    // holds for the other test class below.
    VehicleMenuFixture screens {app};
};

// What each item opens: the selection (items 0 to 4) or a business screen of its own.
const std::vector<std::pair<bool, const char *>> kItemGates = {
    {true, kSelectVehicle},
    {false, kSelectVehicle},
    {true, kSelectVehicle},
    {true, kSelectVehicle},
    {true, kSelectVehicle},
    {true, kVehFlowQuery},
    {false, kVehYWYY},
};

// Runs for each flag and taps all seven items. Items 1 and 6 open whatever the flag is, and the
// other five need a verified account.
TEST_P(VehicleMenuGateTest, TheGateReadsTheFlagTheMenuLoadedWith)
{
    const GateRow row = GetParam();
    screens.open(row.smbj);
    // An ASSERT inside open() leaves open() alone, so the test has to stop itself before it uses a
    // null menu.
    if (HasFatalFailure())
        return;
    // A reload of the record after the menu loaded changes nothing until the menu loads again.
    NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
    ASSERT_EQ(user.SMBJ, row.smbj);
    // Turns the flag to the opposite answer: "1" becomes "0", and "0", "" and "2" become "1". A
    // gate that read the record at the tap would then give the wrong result for the gated items in
    // each case.
    user.SMBJ = row.verified ? "0" : "1";
    NetSysUserVeh::instance()->setUserInfo(user);

    for (int item = 0; item < static_cast<int>(kItemGates.size()); ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        const auto &[gated, scene] = kItemGates[static_cast<std::size_t>(item)];
        auto opened = screens.tapItem(item);
        // A refused item pushes nothing, so the menu is still on top and there is no way back to
        // take.
        if (gated && !row.verified) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("该功能需要实名认证"));
            continue;
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->sceneIdentifier(), scene);
        // The conversion to std::string compares the text. Two plain character pointers would be
        // compared by address.
        if (std::string(scene) == kSelectVehicle) {
            EXPECT_EQ(opened->title(), QStringLiteral("选择车辆"));
        }
        EXPECT_TRUE(ui::Notice::messages().empty());
        // The next item can be tapped only with the menu back on top.
        screens.goBackTo(screens.menu);
    }
}

// "1" alone counts as verified. An empty flag and the unexpected value "2" are refused just like
// "0".
INSTANTIATE_TEST_SUITE_P(RealNameFlags, VehicleMenuGateTest,
    ::testing::Values(GateRow {"0", false}, GateRow {"", false}, GateRow {"2", false}, GateRow {"1", true}),
    [](const ::testing::TestParamInfo<GateRow> &info) {
        // Reads the first character to detect an empty flag, since the case would otherwise be
        // called "SMBJ_" with nothing after it. The flag "1" gives "SMBJ_1".
        return "SMBJ_" + (*info.param.smbj ? std::string(info.param.smbj) : std::string("empty"));
    });

// Starts its tests on the menu of a verified account, so the gate refuses no item.
class VehicleMenuTest : public businesstest::BusinessAppTest
{
protected:
    void SetUp() override
    {
        BusinessAppTest::SetUp();
        // A failed base SetUp returns here normally, and going on would log in on a harness that
        // is not ready.
        if (HasFatalFailure())
            return;
        screens.open("1");
    }

    VehicleMenuFixture screens {app};
};

// Labels, pictures and cells are matched by position, so moving an item in one list without the
// others fails here.
TEST_F(VehicleMenuTest, ShowsSevenPicturedItemsAndNothingOutsideThem)
{
    CLYW_Controller &menu = *screens.menu;
    EXPECT_EQ(menu.tabBarItem().title(), QStringLiteral("机动车业务"));
    ASSERT_EQ(menu.collectionView()->numberOfItemsInSection(0), 7);
    const QStringList labels {QStringLiteral("补领号牌"), QStringLiteral("业务预约"), QStringLiteral("补领行驶证"),
        QStringLiteral("联系方式变更"), QStringLiteral("补领检验合格标志"), QStringLiteral("业务办理查询"),
        QStringLiteral("业务预约查询")};
    const QStringList pictures {QStringLiteral("veh_blhp.png"), QStringLiteral("veh_ywyy.png"),
        QStringLiteral("veh_blxsz.png"), QStringLiteral("veh_lxfsbg.png"), QStringLiteral("veh_bljyhgbz.png"),
        QStringLiteral("veh_ywblcx.png"), QStringLiteral("veh_ywyycx.png")};
    EXPECT_EQ(menu.aryLabels, labels);
    EXPECT_EQ(menu.aryImages, pictures);
    for (int item = 0; item < 7; ++item) {
        auto *cell = dynamic_cast<ImageAndLableCell *>(
            menu.collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
        ASSERT_TRUE(cell) << item;
        EXPECT_EQ(cell->label->text(), labels[item]);
        // The list holds just file names. A non-null image shows that the named picture could be
        // loaded.
        EXPECT_FALSE(cell->img->image().isNull()) << pictures[item].toStdString();
    }
    app.screenshot(QStringLiteral("vehicle_menu"));

    // No cell exists at these positions, so the delegate method is called directly: 7 is one past
    // the last item and -1 one before the first.
    for (int index : {7, -1}) {
        // Both positions give the same text, so the notice for 7 must not be left to answer for
        // -1.
        ui::Notice::clearHistory();
        menu.collectionViewDidSelectItemAtIndexPath(menu.collectionView(), ui::IndexPath::forItem(index, 0));
        EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("暂无该功能!")) << index;
        // The menu is still the only screen on the stack.
        EXPECT_EQ(screens.navigation->viewControllers().size(), 1u);
    }
}

// ---- the vehicle selection ------------------------------------------------------------------

// demo01's bound vehicle A12345, given an engine number and an owner's identity number with
// letters in them.
const char *const kEngineNumber = "ENGA1234ab";
// The last six characters of kEngineNumber, which is what the selection asks the user to type.
const char *const kEngineTail = "1234ab";
// Ends in a capital X, so that a small x can be tried as a wrong letter case.
const char *const kOwner = "99010219900101123X";

// Adds the vehicle selection to the menu tests: openSelection gets to the screen with a vehicle
// chosen, and next() fills in the proof of ownership and starts the check.
class VehicleSelectionTest : public VehicleMenuTest
{
protected:
    void SetUp() override
    {
        // Comes before the base SetUp, which logs in, so whatever is read from the login onwards
        // already has these values.
        app.fake().world().execute(std::string("UPDATE vehicles SET FDJH = '") + kEngineNumber + "', SFZMHM = '"
            + kOwner + "' WHERE HPHM = 'A12345'");
        VehicleMenuTest::SetUp();
    }

    // The selection of item `item`, its only vehicle chosen unless `choose` is false.
    std::shared_ptr<SelectVehicleInfoController> openSelection(int item, bool choose = true)
    {
        auto select = std::dynamic_pointer_cast<SelectVehicleInfoController>(screens.tapItem(item));
        // Also covers an item that opened no selection: the null goes back to the caller, whose
        // ASSERT_TRUE reports it.
        if (!select || !choose)
            return select;
        // The cell opens a list of the bound vehicles. demo01 has one, so row 0 is the vehicle
        // A12345.
        ui::testing::tap(select->selectVehicle);
        if (!ui::testing::pickTableAlertRow(0))
            return nullptr;
        ui::testing::pump();
        return select;
    }

    // Types both fields and taps "下一步", then lets a check's call come back.
    void next(SelectVehicleInfoController &select, const QString &tail, const QString &owner)
    {
        select.FDJHM->setText(tail);
        select.SFZMHM->setText(owner);
        ui::testing::tapButton(select.view(), QStringLiteral("下一步"));
        // Two steps are needed: the background call has to end first, and its completion then runs
        // in the event loop, which the pump below turns. Checking straight after the tap would see
        // the state before the answer.
        ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(5000));
        ui::testing::pump(20);
    }
};

TEST_F(VehicleSelectionTest, OffersTheBoundVehiclesAndShowsTheChoice)
{
    // Left without a choice, so that the prompt text and the dialog itself can be inspected.
    auto select = openSelection(0, false);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->selectVehicle->textLabel()->text(), QStringLiteral("请选择车辆"));
    app.screenshot(QStringLiteral("vehicle_select"));
    ui::testing::tap(select->selectVehicle);
    auto dialog = ui::testing::visibleTableAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("请选择车辆"));
    ASSERT_EQ(dialog->tableView()->numberOfRowsInSection(0), 1);
    // The list puts the region character before the number, while the record's HPHM checked below
    // is "A12345" without it.
    EXPECT_EQ(dialog->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0))->textLabel()->text(),
        QStringLiteral("岵A12345"));
    // The holder's list emptied while the dialog is open: the pick still reaches the vehicle shown.
    NetSysUserVeh::instance()->vehicles().clear();
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    ui::testing::pump();
    // Shows that the open dialog does not look the row up in the holder's list, which is empty by
    // now.
    EXPECT_EQ(select->selectedVehicle().HPHM, "A12345");
    EXPECT_EQ(select->selectVehicle->textLabel()->text(), QStringLiteral("岵A12345"));
    EXPECT_EQ(select->selectVehicle->textLabel()->textColor(), QColor(Qt::black));
    select->FDJHM->setText(QString::fromLatin1(kEngineTail));
    select->SFZMHM->setText(QString::fromLatin1(kOwner));
    app.screenshot(QStringLiteral("vehicle_select_chosen"));
}

// One row per way the check can fail. Whatever the reason, the user stays on the selection with a
// notice and no activity sign, and no business screen opens.
TEST_F(VehicleSelectionTest, RefusalsRunNoNextAction)
{
    struct Row
    {
        const char *name;
        bool choose;
        const char *tail;
        const char *owner;
        std::function<void(fake::FakeService &)> answer; // how "V010" answers (as the world says when null)
        const char *notice;
        std::size_t calls; // "V010" calls the tap makes
    };
    // With a Code of "1" the screen shows the service's own Message instead of a text of its own.
    const auto refusal
        = [](fake::FakeService &fake) { fake.scriptReply("V010", "{\"Code\":\"1\",\"Message\":\"该车辆不存在\"}"); };
    // Message is itself a JSON document inside a JSON string, hence the doubled escapes. The
    // record it holds has an engine number of four characters and the right owner.
    const auto shortEngine = [](fake::FakeService &fake) {
        fake.scriptReply("V010",
            std::string("{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":1,\\\"rows\\\":[{\\\"FDJH\\\":\\\"34ab\\\","
                        "\\\"SFZMHM\\\":\\\"")
                + kOwner + "\\\"}]}\"}");
    };
    // The first four rows fail on the input alone and make no call; the others need the answer.
    // The whole number "ENGA1234ab" is refused because the comparison is with its last six
    // characters. "0034ab" ends in the record's "34ab" and is refused as well, so a short engine
    // number cannot be proved by filling it up.
    const std::vector<Row> rows = {
        {"no vehicle", false, kEngineTail, kOwner, nullptr, "请选择一个车辆", 0},
        {"five characters", true, "234ab", kOwner, nullptr, "发动机号码不足6位", 0},
        {"no engine number", true, "", kOwner, nullptr, "发动机号码不足6位", 0},
        {"no identity number", true, kEngineTail, "", nullptr, "请输入身份证明号码", 0},
        {"whole engine number", true, kEngineNumber, kOwner, nullptr, "发动机号错误", 1},
        {"engine letter case", true, "1234AB", kOwner, nullptr, "发动机号错误", 1},
        {"identity letter case", true, kEngineTail, "99010219900101123x", nullptr, "身份证明号码错误", 1},
        {"identity trailing blank", true, kEngineTail, "99010219900101123X ", nullptr, "身份证明号码错误", 1},
        {"transport failure", true, kEngineTail, kOwner,
            [](fake::FakeService &fake) { fake.injectFault("V010", fake::Fault::dropConnection()); },
            "网络或者服务器错误", 1},
        {"service refusal", true, kEngineTail, kOwner, refusal, "该车辆不存在", 1},
        {"no record", true, kEngineTail, kOwner,
            [](fake::FakeService &fake) { fake::testing::scriptRecordedReply(fake, "V010", "total-zero"); },
            "发动机号错误", 1},
        {"record engine number under six", true, "0034ab", kOwner, shortEngine, "发动机号错误", 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto select = openSelection(0, row.choose);
        ASSERT_TRUE(select);
        // Set once the selection is open, so that the check is the call that meets it.
        if (row.answer)
            row.answer(app.fake());
        // The log runs on through the rows, so each compares with its own start: the first row
        // with a call goes from 0 to 1, the next from 1 to 2.
        const std::size_t before = app.callsOf("V010").size();
        // Neighbouring rows expect the same text, such as the two for a short engine number, and
        // an old notice would hide a missing one.
        ui::Notice::clearHistory();
        next(*select, QString::fromUtf8(row.tail), QString::fromUtf8(row.owner));
        EXPECT_EQ(app.callsOf("V010").size(), before + row.calls);
        EXPECT_EQ(ui::Notice::lastMessage(), QString::fromUtf8(row.notice));
        EXPECT_EQ(screens.navigation->topViewController(), select);
        EXPECT_FALSE(ui::Notice::activityShown(select->view()));
        // A scripted answer left over from this row must not reach the next one.
        app.fake().clearScripts();
        screens.goBackTo(screens.menu);
    }
}

// Passes the check twice per item. The first pass compares the screen and its record with the
// expected values, the second shows that a new screen is made with an equal record.
TEST_F(VehicleSelectionTest, APassedCheckHandsTheFullRecordToANewBusinessScreenEachTime)
{
    struct Row
    {
        int item;
        const char *scene;
        const char *businessType;
    };
    // Items 0, 2 and 4 open the same scene and differ only in the business type handed over: "A",
    // "B" and "H".
    const std::vector<Row> rows = {
        {0, kReissueNumberPlate, "A"},
        {1, kBizAppoint, ""},
        {2, kReissueNumberPlate, "B"},
        {3, kVehChangeInfo, ""},
        {4, kReissueNumberPlate, "H"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("item " + std::to_string(row.item));
        auto select = openSelection(row.item);
        ASSERT_TRUE(select);
        next(*select, QString::fromLatin1(kEngineTail), QString::fromLatin1(kOwner));
        const auto stack = screens.navigation->viewControllers();
        // Menu, selection and business screen, from the bottom up.
        ASSERT_EQ(stack.size(), 3u);
        EXPECT_EQ(stack[1], select);
        const std::shared_ptr<ui::ViewController> business = stack[2];
        EXPECT_EQ(business->sceneIdentifier(), row.scene);
        const Received received = receivedBy(business);
        EXPECT_EQ(received.businessType, row.businessType);
        // The record of "V010", not the bound-list entry: owner, engine number and addresses.
        EXPECT_EQ(received.record.HPHM, "A12345");
        EXPECT_EQ(received.record.FDJH, kEngineNumber);
        EXPECT_EQ(received.record.SFZMHM, kOwner);
        EXPECT_EQ(received.record.SYR, "张三");
        EXPECT_EQ(received.record.ZZXXDZ, "澜阳市中城区示例路1号");
        EXPECT_EQ(received.record.XH, "V0001");
        const auto calls = app.callsOf("V010");
        ASSERT_FALSE(calls.empty());
        // Takes the latest call, since earlier items have left theirs in the log. The plate goes
        // out without its region, which travels in the Fzjg header.
        EXPECT_EQ(calls.back().document, "{\"HPHM\":\"A12345\",\"HPZL\":\"02\"}\n");
        EXPECT_EQ(fake::testing::headerMember(calls.back(), "Fzjg"), "岵A");

        // Back on the selection, the same check again makes another business screen.
        screens.goBackTo(select);
        // The typed values survive the way back, so the check can be repeated without entering
        // them again.
        EXPECT_EQ(select->FDJHM->text(), QString::fromLatin1(kEngineTail));
        next(*select, select->FDJHM->text(), select->SFZMHM->text());
        ASSERT_EQ(screens.navigation->viewControllers().size(), 3u);
        // `business` still holds the first screen, so its address cannot have been reused and a
        // different pointer really means a new object.
        EXPECT_NE(screens.navigation->topViewController(), business);
        EXPECT_EQ(receivedBy(screens.navigation->topViewController()).record, received.record);
        screens.goBackTo(screens.menu);
    }
}

// Taps the button twice without turning the event loop for the completion in between. next() is
// not used, because it would wait for the first check to end.
TEST_F(VehicleSelectionTest, ASecondTapWhileTheCheckRunsIsIgnored)
{
    auto select = openSelection(1);
    ASSERT_TRUE(select);
    select->FDJHM->setText(QString::fromLatin1(kEngineTail));
    select->SFZMHM->setText(QString::fromLatin1(kOwner));
    // The completion of the first check cannot run before the event loop does: the second tap
    // comes while the first check runs.
    ui::testing::tapButton(select->view(), QStringLiteral("下一步"));
    // Confirms that the check is still running, without which the second tap would prove nothing.
    EXPECT_TRUE(ui::Notice::activityShown(select->view()));
    ui::testing::tapButton(select->view(), QStringLiteral("下一步"));
    ASSERT_TRUE(ui::dispatch::waitForBackgroundWork(5000));
    ui::testing::pump(20);
    EXPECT_EQ(app.callsOf("V010").size(), 1u);
    // A second accepted check would have pushed another business screen and made this 4.
    EXPECT_EQ(screens.navigation->viewControllers().size(), 3u);
    EXPECT_FALSE(ui::Notice::activityShown(select->view()));
}

} // namespace
