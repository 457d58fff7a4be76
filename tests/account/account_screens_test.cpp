// The hub, the personal-information screen and its e-mail, address, district and password
// changes, end to end against the fake service.

#include <QImage>
#include <QStringList>

#include <cstdio>

#include "account_fixture.h"
#include "app/change_info_style1_controller.h"
#include "app/change_mm_controller.h"
#include "app/check_real_name_controller.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/select_list_view_controller.h"
#include "app/personal_info_view_controller.h"
#include "app/remembered_login.h"
#include "app/scenes/account_scene_ids.h"
#include "app/wdcj_controller.h"
#include "fakeservice/fault.h"
#include "fakeservice/world.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/memory_credential_store.h"
#include "platform/testing/drivers.h"
#include "platform/testing/fixture.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/code_table_db.h"
#include "service/net_sys_user_veh.h"
#include "service/settings.h"

namespace account_test {
namespace {

QString detail(RightDetailCell *cell)
{
    return cell->detailTextLabel()->text();
}

// An accepted bound-list answer with `count` rows for demo03.
std::string boundList(int count, const char *key)
{
    // The inner document travels as a JSON string inside "Message", so its quotes need a backslash
    // in the reply and more of them in the source. A count of 2 with key "HPHM" gives two rows
    // whose HPHM are "0" and "1"; a count of 0 gives an empty "rows".
    std::string rows;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            rows += ",";
        rows += "{\\\"YHDH\\\":\\\"demo03\\\",\\\"" + std::string(key) + "\\\":\\\"" + std::to_string(i) + "\\\"}";
    }
    return "{\"Code\":\"0\",\"Message\":\"{\\\"total\\\":" + std::to_string(count) + ",\\\"rows\\\":[" + rows + "]}\"}";
}

// The columns of a view where its window draws text (anything clearly darker than the white card).
struct InkSpan
{
    // left and right mean something only when found is true; both are columns of the window, not
    // of the view.
    bool found = false;
    int left = 0;
    int right = 0;
};
InkSpan inkSpan(QWidget *window, QWidget *view)
{
    // The window is grabbed whole and the view's rectangle mapped into it, so spans of two views
    // can be compared directly. Window coordinates serve as pixel positions, which holds at a
    // device pixel ratio of 1.
    const QImage image = window->grab().toImage();
    const QRect area(view->mapTo(window, QPoint(0, 0)), view->size());
    InkSpan span;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // qGray runs from 0 for black to 255 for white, so the light edge pixels of smoothed
            // letters do not count as text.
            if (qGray(image.pixel(x, y)) >= 200)
                continue;
            // Columns are visited from left to right: the first with ink sets left, and each later
            // one moves right.
            if (!span.found)
                span.left = x;
            span.found = true;
            span.right = x;
            // One dark pixel is enough for a column, so the rest of it is skipped.
            break;
        }
    }
    return span;
}

class HubTest : public AccountScreenTest
{ };

TEST_F(HubTest, CountsOfBoundLicencesAndVehicles)
{
    // The licence count is loaded anew each time the hub shows, while vehicles are loaded only
    // when none are cached. reloadedVehicles matters only in that second case.
    struct Case
    {
        int licences;
        int cachedVehicles; // -1: the cache is empty and the hub reloads it
        int reloadedVehicles;
        QString licenceText;
        QString vehicleText;
        std::size_t vehicleCalls;
    };
    // One item is named without a number, several with it, and none as not bound. Vehicles reach
    // the three wordings by both ways: 2 and 0 after a reload, 1 from the cache.
    const std::vector<Case> cases = {
        {1, -1, 2, QStringLiteral("已绑定驾驶证"), QStringLiteral("已绑定2辆机动车"), 1},
        {3, 1, 0, QStringLiteral("已绑定3个驾驶证"), QStringLiteral("已绑定机动车"), 0},
        {0, -1, 0, QStringLiteral("未绑定驾驶证"), QStringLiteral("未绑定"), 1},
    };
    logIn("demo03", "demo789");
    for (const Case &c : cases) {
        // This first answer only fills the cache. For -1 it has no rows, which also clears the
        // vehicles the previous case left behind.
        fake().scriptReply("RES_T030", boundList(c.cachedVehicles < 0 ? 0 : c.cachedVehicles, "HPHM"));
        NetSysUserVeh::instance()->refreshVehicles();
        // Filling the cache was itself a "RES_T030" call; dropping it leaves only the hub's own
        // calls for the counts below.
        fake().clearCalls();
        fake().scriptReply("RES_T020", boundList(c.licences, "SFZMHM"));
        // Scripted only when the hub is expected to reload, as no call would use it otherwise.
        if (c.cachedVehicles < 0)
            fake().scriptReply("RES_T030", boundList(c.reloadedVehicles, "HPHM"));

        showRootScene(app::scenes::kHub);
        auto hub = top<WDCJ_Controller>();
        ASSERT_TRUE(hub);
        EXPECT_EQ(detail(hub->JZXX_Cell), c.licenceText);
        EXPECT_EQ(detail(hub->CLXX_Cell), c.vehicleText);
        EXPECT_EQ(callsOf("RES_T020").size(), 1u);
        EXPECT_EQ(callsOf("RES_T030").size(), c.vehicleCalls);
        if (c.licences == 1)
            screenshot(QStringLiteral("hub"));
    }
}

TEST_F(HubTest, AFailedReloadKeepsTheCountsAndSaysWhy)
{
    struct Case
    {
        const char *name;
        int keptVehicles;    // the vehicles loaded before the hub shows
        const char *failing; // the reload that fails
        bool reasonless;     // refused without a reason (else the connection drops)
        QString licenceText;
        QString vehicleText;
    };
    const std::vector<Case> cases = {
        {"licences", 1, "RES_T020", false, QStringLiteral("已绑定驾驶证"), QStringLiteral("已绑定机动车")},
        {"licences refused", 1, "RES_T020", true, QStringLiteral("已绑定驾驶证"), QStringLiteral("已绑定机动车")},
        // Nothing was loaded to keep: the row says nothing rather than "not bound".
        {"vehicles", 0, "RES_T030", false, QStringLiteral("已绑定驾驶证"), QString()},
    };
    logIn("demo03", "demo789");
    for (const Case &c : cases) {
        // Nothing is scripted for this call, so it brings the licence demo03 has in the fake's
        // world. The assertion below makes sure there is one to keep.
        NetSysUserVeh::instance()->refreshDriverLicences();
        fake().scriptReply("RES_T030", boundList(c.keptVehicles, "HPHM"));
        // With one vehicle cached the hub does not reload vehicles, so only the licence call can
        // fail. With none it does reload them, and that is the failure of the third case.
        NetSysUserVeh::instance()->refreshVehicles();
        ASSERT_EQ(NetSysUserVeh::instance()->driverLicences().size(), 1u) << c.name;
        // Both kinds of failure must end in the same notice: a dropped connection has no service
        // text, and this refusal has an empty one.
        if (c.reasonless)
            fake().scriptReply(c.failing, R"({"Code":"1","Message":""})");
        else
            fake().injectFault(c.failing, fake::Fault::dropConnection());
        // Clears the notices of earlier cases, so that the single entry expected below belongs to
        // this showing of the hub.
        ui::Notice::clearHistory();

        showRootScene(app::scenes::kHub);
        auto hub = top<WDCJ_Controller>();
        ASSERT_TRUE(hub) << c.name;
        EXPECT_EQ(detail(hub->JZXX_Cell), c.licenceText) << c.name;
        EXPECT_EQ(detail(hub->CLXX_Cell), c.vehicleText) << c.name;
        const auto &shown = ui::Notice::history();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].text, QStringLiteral("网络异常错误")) << c.name;
        EXPECT_EQ(shown[0].view, hub->view()) << c.name;
        // The held list is checked as well as the row, since a text left unchanged could hide a
        // list that was emptied.
        EXPECT_EQ(NetSysUserVeh::instance()->driverLicences().size(), 1u) << c.name;
    }
}

TEST_F(HubTest, PersonalInformationRowOpensTheRecord)
{
    logIn("demo02", "demo456");
    showRootScene(app::scenes::kHub);
    auto hub = top<WDCJ_Controller>();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(ui::testing::tapRow(hub->tableView(), ui::IndexPath {1, 0}));
    EXPECT_TRUE(top<PersonalInfoViewController>());
}

class PersonalInfoTest : public AccountScreenTest
{
protected:
    // Logs in before showing the scene, because the screen displays the record that the login
    // leaves in NetSysUserVeh.
    void open(const std::string &user, const std::string &password)
    {
        logIn(user, password);
        showRootScene(app::scenes::kPersonalInfo);
        screen = top<PersonalInfoViewController>();
        ASSERT_TRUE(screen);
    }
    // The rows used below are {1,1} e-mail, {1,2} district, {1,3} address, {2,0} password and
    // {2,1} real-name state.
    void tap(int section, int row)
    {
        ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath {section, row}));
    }

    // Kept so that tests can compare it with the top screen and prove that a return leads to this
    // very object, not to a new one.
    std::shared_ptr<PersonalInfoViewController> screen;
};

TEST_F(PersonalInfoTest, ShowsTheHeldRecord)
{
    open("demo02", "demo456");
    EXPECT_EQ(detail(screen->namecell), QStringLiteral("李四"));
    EXPECT_EQ(detail(screen->ID), QStringLiteral("990202198505051236"));
    EXPECT_EQ(detail(screen->phoneNumber), QStringLiteral("13900000002"));
    EXPECT_EQ(detail(screen->e_mail), QStringLiteral("demo02@example.com"));
    // The record holds only the division "990202"; city and district names come from the code
    // tables.
    EXPECT_EQ(detail(screen->city), QStringLiteral("垣川市南岸区"));
    EXPECT_EQ(detail(screen->address), QStringLiteral("澜垣省垣川市南岸区示例街8号"));
    EXPECT_EQ(detail(screen->password), QStringLiteral("修改密码"));
    EXPECT_EQ(detail(screen->realname), QStringLiteral("未提交实名认证"));
    // The whole screen, its exit button included, shows without scrolling.
    ui::Button *exit = buttonTitled(screen->view(), QStringLiteral("退出系统"));
    ASSERT_TRUE(exit);
    // An offset of zero shows that the table was not scrolled to bring the button into view, and
    // the rectangle test that no part of it is cut off.
    EXPECT_EQ(screen->tableView()->contentOffset(), QPointF(0, 0));
    EXPECT_TRUE(window()->rect().contains(QRect(exit->mapTo(window(), QPoint(0, 0)), exit->size())))
        << "the exit button is cut by the window";
    screenshot(QStringLiteral("personal_info"));
}

TEST_F(PersonalInfoTest, TheDistrictPickerOffersEveryCityOfTheNewsPicker)
{
    // The news picker's cities come from the settings, the district picker's from the code tables.
    open("demo01", "demo123");
    tap(1, 2);
    auto cities = top<SelectListViewController>();
    ASSERT_TRUE(cities);
    std::vector<QString> expected;
    for (const Settings::CodeName &city : settings().cityCodeTable())
        expected.push_back(QString::fromStdString(city.name));
    // Pins the size, so that two empty lists cannot pass as equal.
    ASSERT_EQ(expected.size(), 16u);
    EXPECT_EQ(shownRows(*cities), expected);
    CodeTableDB *codes = CodeTableDB::instance();
    for (const Settings::CodeName &city : settings().cityCodeTable()) {
        // The city name is the only link between the two sources, so a name spelled differently in
        // one of them would find no districts here.
        const std::vector<std::string> districts = codes->districtNames(city.name);
        ASSERT_FALSE(districts.empty()) << city.name;
        // Each district's division leads back to the city and to the city's issuing authority.
        const std::string division = codes->districtCode(city.name, districts.front());
        EXPECT_EQ(codes->cityNameOfDivision(division), city.name);
        EXPECT_EQ(codes->authorityCode(division), city.code) << city.name;
    }
}

TEST_F(PersonalInfoTest, RealNameRowTextAndWhereItLeads)
{
    struct Case
    {
        std::string smbj;
        QString text;
        bool opens;
    };
    // Only "0" and "1", submitted and confirmed, keep the row from opening the form. A state
    // without a text of its own, such as "3", is shown as it stands and still opens it.
    const std::vector<Case> cases = {
        {"-1", QStringLiteral("未提交实名认证"), true},
        {"0", QStringLiteral("已提交未审核"), false},
        {"1", QStringLiteral("已审核"), false},
        {"2", QStringLiteral("审核未通过"), true},
        {"3", QStringLiteral("3"), true},
    };
    open("demo02", "demo456");
    for (const Case &c : cases) {
        // userInfo is copied, changed and set back as a whole, so the other fields keep their
        // demo02 values.
        NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
        user.SMBJ = c.smbj;
        user.LXZSXZQH = "999999"; // a division the code tables do not hold
        NetSysUserVeh::instance()->setUserInfo(user);
        // The screen is already showing, so its appearance is triggered by hand to make the rows
        // read the changed record.
        screen->viewWillAppear(false);
        EXPECT_EQ(detail(screen->realname), c.text) << c.smbj;
        // An unknown division leaves the row empty and does not show the bare number.
        EXPECT_EQ(detail(screen->city), QString()) << c.smbj;
        tap(2, 1);
        EXPECT_EQ(top<Check_RealNameController>() != nullptr, c.opens) << c.smbj;
        // Goes back without animation, so that the next case starts from the personal-information
        // screen whether or not this one opened the form.
        navigation()->popToRootViewControllerAnimated(false);
        ui::testing::pump();
    }
}

TEST_F(PersonalInfoTest, EmailChangeIsSentAndShownOnReturn)
{
    open("demo02", "demo456");
    tap(1, 1);
    auto edit = top<ChangeInfoStyle1Controller>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->title(), QStringLiteral("修改电子邮箱"));
    EXPECT_EQ(edit->item1Title->text(), QStringLiteral("原eMail:"));
    EXPECT_EQ(edit->item1Value->text(), QStringLiteral("demo02@example.com"));
    // The field for the new value starts with the old one, which lets the spans below compare the
    // same text in two places.
    EXPECT_EQ(edit->item2Value->text(), QStringLiteral("demo02@example.com"));
    // The new value's text starts where the old value's does.
    const InkSpan old = inkSpan(window(), edit->item1Value);
    const InkSpan typed = inkSpan(window(), edit->item2Value);
    ASSERT_TRUE(old.found && typed.found);
    EXPECT_NEAR(typed.left, old.left, 1);
    edit->item2Value->setText(QStringLiteral("li.si@example.com"));
    screenshot(QStringLiteral("change_email"));
    tapButton(edit->view(), QStringLiteral("确认修改"));

    EXPECT_EQ(alertMessage(), QStringLiteral("操作成功"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().DZYX, "li.si@example.com");
    // A successful change leaves the edit screen open; the user goes back with the cancel button.
    EXPECT_EQ(top<ChangeInfoStyle1Controller>(), edit);
    EXPECT_EQ(fake().world().value("SELECT DZYX FROM users WHERE YHDH = 'demo02'"), "li.si@example.com");
    dismissMessages();

    tapButton(edit->view(), QStringLiteral("取消"));
    // Waits for the return, since the top screen need not have changed yet when the tap comes
    // back.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return top<PersonalInfoViewController>() == screen; }));
    EXPECT_EQ(detail(screen->e_mail), QStringLiteral("li.si@example.com"));
}

TEST_F(PersonalInfoTest, RefusedAddressOrEmailChangeShowsTheServiceTextAndKeepsTheRecord)
{
    open("demo02", "demo456");
    tap(1, 3);
    auto edit = top<ChangeInfoStyle1Controller>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->title(), QStringLiteral("修改联系地址"));
    EXPECT_EQ(edit->item1Title->text(), QStringLiteral("原地址:"));
    // The whole address shows in both rows, from the same x to the same x.
    const InkSpan old = inkSpan(window(), edit->item1Value);
    const InkSpan typed = inkSpan(window(), edit->item2Value);
    ASSERT_TRUE(old.found && typed.found);
    // Both rows hold the same long text, so equal left and right edges mean that the field cuts
    // off no more of it than the label does.
    EXPECT_NEAR(typed.left, old.left, 1);
    EXPECT_NEAR(typed.right, old.right, 1);
    edit->item2Value->setText(QStringLiteral("澜垣省垣川市北岸区新街1号"));
    fake().scriptReply("RES_T012", R"({"Code":"1","Message":"地址修改暂停受理"})");
    tapButton(edit->view(), QStringLiteral("确认修改"));

    EXPECT_EQ(alertMessage(), QStringLiteral("地址修改暂停受理"));
    // The new address was sent, as the document below shows, yet after a refusal the held record
    // must still have the old one.
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().LXZSXXDZ, "澜垣省垣川市南岸区示例街8号");
    const auto sent = callsOf("RES_T012");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].document.find("\"LXZSXXDZ\":\"澜垣省垣川市北岸区新街1号\""), std::string::npos);
    // What the user typed stays in the field, so the change can be tried again without typing it
    // anew.
    EXPECT_EQ(edit->item2Value->text(), QStringLiteral("澜垣省垣川市北岸区新街1号"));
    dismissMessages();

    tapButton(edit->view(), QStringLiteral("取消"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return top<PersonalInfoViewController>() == screen; }));
    tap(1, 1);
    auto email = top<ChangeInfoStyle1Controller>();
    ASSERT_TRUE(email);
    email->item2Value->setText(QStringLiteral("li.si@example.com"));
    fake().scriptReply("RES_T012", R"({"Code":"1","Message":"邮箱已被占用"})");
    tapButton(email->view(), QStringLiteral("确认修改"));
    EXPECT_EQ(alertMessage(), QStringLiteral("邮箱已被占用"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().DZYX, "demo02@example.com");
    EXPECT_EQ(top<ChangeInfoStyle1Controller>(), email);
    dismissMessages();

    // A refusal without a reason still says the change failed.
    fake().scriptReply("RES_T012", R"({"Code":"1","Message":""})");
    tapButton(email->view(), QStringLiteral("确认修改"));
    EXPECT_EQ(alertMessage(), QStringLiteral("网络异常错误"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().DZYX, "demo02@example.com");
}

TEST_F(PersonalInfoTest, DistrictChangeListsOnlyTheChosenCitysDistricts)
{
    open("demo02", "demo456");
    tap(1, 2);
    auto cities = top<SelectListViewController>();
    ASSERT_TRUE(cities);
    EXPECT_EQ(cities->title(), QStringLiteral("选择城市"));
    ASSERT_TRUE(tapListRow(*cities, QStringLiteral("垣川市")));
    auto districts = top<SelectListViewController>();
    ASSERT_TRUE(districts);
    // Both lists have the same class, so only this comparison shows that a second screen was
    // opened and not the city list refilled.
    ASSERT_NE(districts, cities);
    EXPECT_EQ(districts->title(), QStringLiteral("选择行政区划"));
    EXPECT_EQ(shownRows(*districts),
        std::vector<QString>({QStringLiteral("南岸区"), QStringLiteral("北岸区"), QStringLiteral("垣川县")}));

    navigation()->popViewControllerAnimated(false);
    ASSERT_TRUE(ui::testing::waitUntil([&] { return top<SelectListViewController>() == cities; }));
    ASSERT_TRUE(tapListRow(*cities, QStringLiteral("澜阳市")));
    // Choosing another city brings back the same district list object. Its rows therefore have to
    // be replaced: none of the three districts shown before may remain among the four that follow.
    ASSERT_EQ(top<SelectListViewController>(), districts);
    const std::vector<QString> second = shownRows(*districts);
    EXPECT_EQ(second,
        std::vector<QString>({QStringLiteral("中城区"), QStringLiteral("东城区"), QStringLiteral("西城区"),
            QStringLiteral("澜阳新区")}));
    screenshot(QStringLiteral("change_district"));

    // Row 1 of this city is "东城区", division "990103". The account moves from "岵B" to "岵A" with it,
    // because the authority follows the city.
    ASSERT_TRUE(ui::testing::tapRow(districts->tableView(), ui::IndexPath {0, 1}));
    EXPECT_EQ(alertMessage(), QStringLiteral("操作成功"));
    const NetSysUserVeh::UserInfo held = NetSysUserVeh::instance()->userInfo();
    EXPECT_EQ(held.LXZSXZQH, "990103");
    EXPECT_EQ(held.FZJG, "岵A");
    const auto sent = callsOf("RES_T012");
    ASSERT_EQ(sent.size(), 1u);
    // The request already goes out under the authority of the new district, not the one still held
    // when the row was tapped.
    EXPECT_NE(sent[0].header.find("\"Fzjg\":\"岵A\""), std::string::npos) << "the new authority";
    // Success leaves both lists at once and returns to the personal-information screen.
    EXPECT_TRUE(ui::testing::waitUntil([&] { return top<PersonalInfoViewController>() == screen; }));
    EXPECT_EQ(detail(screen->city), QStringLiteral("澜阳市东城区"));
}

TEST_F(PersonalInfoTest, RefusedDistrictChangeClosesTheDistrictList)
{
    open("demo02", "demo456");
    tap(1, 2);
    auto cities = top<SelectListViewController>();
    ASSERT_TRUE(cities);
    ASSERT_TRUE(ui::testing::tapRow(cities->tableView(), ui::IndexPath {0, 0}));
    // Set before the row is tapped, since that tap sends the change without a further
    // confirmation.
    fake().injectFault("RES_T012", fake::Fault::dropConnection());
    auto districts = top<SelectListViewController>();
    ASSERT_TRUE(ui::testing::tapRow(districts->tableView(), ui::IndexPath {0, 0}));
    EXPECT_EQ(alertMessage(), QStringLiteral("网络异常错误"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().LXZSXZQH, "990202");
    // After a failure only the district list closes, so the user is back at the choice of city;
    // success would have closed both lists.
    EXPECT_TRUE(ui::testing::waitUntil([&] { return top<SelectListViewController>() == cities; }));
}

class PasswordTest : public PersonalInfoTest
{
protected:
    // Goes through the personal-information screen, so that a later return can be compared with
    // `screen`.
    void openPasswordScreen()
    {
        open("demo02", "demo456");
        tap(2, 0);
        edit = top<Change_MMController>();
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->edit_old_pw->isSecureTextEntry());
        EXPECT_TRUE(edit->edit_new_pw->isSecureTextEntry());
        EXPECT_TRUE(edit->edit_new_pw2->isSecureTextEntry());
    }
    // Fills the three fields without pressing anything; the tests tap the button themselves and so
    // control what happens before and after.
    void type(const QString &oldPassword, const QString &newPassword, const QString &again)
    {
        edit->edit_old_pw->setText(oldPassword);
        edit->edit_new_pw->setText(newPassword);
        edit->edit_new_pw2->setText(again);
    }
    std::shared_ptr<Change_MMController> edit;
};

TEST_F(PasswordTest, DifferentNewPasswordsSendNothing)
{
    openPasswordScreen();
    // The two new passwords differ only in their last character, so a comparison of lengths or of
    // a prefix would not be enough.
    type(QStringLiteral("demo456"), QStringLiteral("abcdef"), QStringLiteral("abcdeg"));
    tapButton(edit->view(), QStringLiteral("确认修改"));
    settle();
    EXPECT_EQ(lastNotice(), QStringLiteral("两次密码输入不一致"));
    // The comparison has to come before the request: the old password is correct here, so a
    // request sent would have changed the account.
    EXPECT_TRUE(callsOf("RES_T014").empty());
    EXPECT_EQ(top<Change_MMController>(), edit);
}

TEST_F(PasswordTest, OneCharacterPasswordIsSentAndLaterProfileChangesCarryIt)
{
    openPasswordScreen();
    type(QStringLiteral("demo456"), QStringLiteral("x"), QStringLiteral("x"));
    screenshot(QStringLiteral("change_password"));
    tapButton(edit->view(), QStringLiteral("确认修改"));
    // The change is still running when the tap returns, so its results can be read only after
    // isChanging turns false.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !edit->isChanging(); }));
    EXPECT_EQ(alertMessage(), QStringLiteral("密码更改成功"));
    const auto sent = callsOf("RES_T014");
    ASSERT_EQ(sent.size(), 1u);
    // "MM" carries the new password and "YMM" the old one.
    EXPECT_EQ(sent[0].document, "{\"MM\":\"x\",\"YHDH\":\"demo02\",\"YMM\":\"demo456\"}\n");
    EXPECT_TRUE(ui::testing::waitUntil([&] { return top<PersonalInfoViewController>() == screen; }));
    // The held record has to take over the new password together with the service, because later
    // profile changes send MM from it.
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().MM, "x");
    EXPECT_EQ(fake().world().value("SELECT MM FROM users WHERE YHDH = 'demo02'"), "x");
    dismissMessages();

    // The whole record goes back with a profile change: it must not undo the new password.
    tap(1, 1);
    auto email = top<ChangeInfoStyle1Controller>();
    ASSERT_TRUE(email);
    // Pressed without editing: the unchanged e-mail address still sends the whole record, which is
    // all this check needs.
    tapButton(email->view(), QStringLiteral("确认修改"));
    const auto profile = callsOf("RES_T012");
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_NE(profile[0].document.find("\"MM\":\"x\""), std::string::npos) << profile[0].document;
}

TEST_F(PasswordTest, RefusedChangeShowsTheServiceTextAsANotice)
{
    openPasswordScreen();
    type(QStringLiteral("wrong"), QStringLiteral("abcdef"), QStringLiteral("abcdef"));
    tapButton(edit->view(), QStringLiteral("确认修改"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !edit->isChanging(); }));
    // A refusal appears as a notice while success appears as an alert, so the alert text has to be
    // empty here.
    EXPECT_EQ(lastNotice(), QStringLiteral("原密码错误"));
    EXPECT_EQ(alertMessage(), QString());
    EXPECT_EQ(top<Change_MMController>(), edit);
    // The held password stays the old one, which is still the one the service accepts.
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().MM, "demo456");
}

TEST_F(PasswordTest, ASecondPressWhileTheChangeRunsSendsNothingAndAReasonlessRefusalIsNamed)
{
    openPasswordScreen();
    type(QStringLiteral("demo456"), QStringLiteral("abcdef"), QStringLiteral("abcdef"));
    fake().scriptReply("RES_T014", R"({"Code":"1","Message":""})");
    // Both presses come before the event loop runs again: the first change is still running.
    tapButton(edit->view(), QStringLiteral("确认修改"));
    tapButton(edit->view(), QStringLiteral("确认修改"));
    ASSERT_TRUE(ui::testing::waitUntil([&] { return !edit->isChanging(); }));
    // Gives a second request, had the second press started one, time to reach the log before the
    // calls are counted.
    settle();
    EXPECT_EQ(callsOf("RES_T014").size(), 1u);
    EXPECT_EQ(lastNotice(), QStringLiteral("网络异常错误"));
    EXPECT_EQ(top<Change_MMController>(), edit);
}

TEST_F(PasswordTest, TheRememberedPasswordOfThisAccountFollowsTheChange)
{
    struct Case
    {
        const char *remembered; // the remembered-login file, none when null
        bool follows;
    };
    // Each entry is a login name, a tab, and the kind of name: "1" for a user name, "2" for a
    // phone number. Both parts have to match the account, which is why the same phone number
    // follows with "2" but not with "1".
    const std::vector<Case> cases = {
        {"demo02\t1", true},       // this account, by user name
        {"13900000002\t2", true},  // this account, by phone number
        {"demo01\t1", false},      // another account
        {"13900000002\t1", false}, // this account's phone number, but remembered as a user name
        {nullptr, false},          // nothing remembered
    };
    const std::string service = settings().credentialService();
    auto &store = ui::testing::Fixture::instance().credentials();
    openPasswordScreen();
    // Each accepted change alters the account, so the next case has to give the password set by
    // the one before as its old one.
    std::string current = "demo456";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        if (c.remembered)
            writeRememberedLogin(c.remembered);
        else
            std::remove(rememberedLoginPath().c_str());
        // Put back in every round, so that a password left alone can be told from one that was
        // replaced.
        store.setPassword(service, app::kRememberedPasswordAccount, "before");
        const std::string next = "new" + std::to_string(i);
        type(QString::fromStdString(current), QString::fromStdString(next), QString::fromStdString(next));
        tapButton(edit->view(), QStringLiteral("确认修改"));
        ASSERT_TRUE(ui::testing::waitUntil([&] { return !edit->isChanging(); }));
        ASSERT_EQ(alertMessage(), QStringLiteral("密码更改成功")) << i;
        current = next;
        // In the first round the store has to hold "new0"; for another account or with nothing
        // remembered it must still hold "before", although the change itself succeeded.
        EXPECT_EQ(store.password(service, app::kRememberedPasswordAccount), c.follows ? next : "before") << i;
        dismissMessages();
        ASSERT_TRUE(ui::testing::waitUntil([&] { return top<PersonalInfoViewController>() == screen; }));
        tap(2, 0);
        // The successful change closed the password screen, so a new one is opened and `edit`
        // moved to it before the next case types.
        edit = top<Change_MMController>();
        ASSERT_TRUE(edit);
    }
}

TEST_F(PersonalInfoTest, ExitEndsTheApplicationWithStatusZero)
{
    open("demo01", "demo123");
    tapButton(screen->view(), QStringLiteral("退出系统"));
    // The fixture records the exit request and the process keeps running; the comparison asks for
    // exactly one request, with status 0.
    EXPECT_EQ(ui::testing::Fixture::instance().exitRequests(), std::vector<int>({0}));
}

} // namespace
} // namespace account_test
