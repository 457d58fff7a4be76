// The registration screen end to end: every refused input, the SMS-code button, a refusal by the
// service and a registration that returns to the login screen.

#include <QImage>

#include "account_fixture.h"
#include "app/kit/select_list_view_controller.h"
#include "app/login_view_controller.h"
#include "app/register_view_controller.h"
#include "app/scenes/account_scene_ids.h"
#include "fakeservice/world.h"
#include "platform/itemviews/table_view.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/keyboard.h"
#include "platform/views/label.h"

namespace account_test {
namespace {

// Shared by the tests because a name that is too short, one ending in an underscore and an empty
// one all get this same text.
const QString kUserNameRule = QStringLiteral("只含有汉字、数字、字母、下划线不能以下划线开头和结尾,长度在3到15位之间");

// Opens the registration screen from a login screen, as the app does, and keeps both. Tests start
// from fillValidForm(), spoil or replace single fields, press a button and compare the alert, the
// calls recorded by the fake service and the screen on top. Keeping `login` lets a test check that
// registration returns to that very instance rather than to a new login screen.
class RegistrationTest : public AccountScreenTest
{
protected:
    void SetUp() override
    {
        AccountScreenTest::SetUp();
        // The cast gives null when another kind of screen is on top, which the next line turns
        // into a failure before the segue is performed.
        login = std::dynamic_pointer_cast<LoginViewController>(showRootScene(app::scenes::kLogin)->topViewController());
        ASSERT_TRUE(login);
        login->performSegueWithIdentifier(app::scenes::kLoginToRegister, nullptr);
        screen = top<RegisterViewController>();
        ASSERT_TRUE(screen);
    }

    // Picks `text` in the pick list that tapping row (2, row) opens.
    void pick(int row, const QString &text)
    {
        // In section 2, row 0 opens the cities and row 1 the districts. The district list depends
        // on the chosen city, so a test picks the city first.
        ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath {2, row}));
        auto list = top<SelectListViewController>();
        ASSERT_TRUE(list);
        ASSERT_TRUE(tapListRow(*list, text)) << text.toStdString();
        // Waits until the list has closed; a following pick() taps a row of the registration
        // screen and needs it on top again.
        ui::testing::waitUntil([&] { return top<RegisterViewController>() != nullptr; });
    }

    // A form that passes every check (垣川市 南岸区, an identity number of 18 characters whose
    // structure is wrong: this screen checks only its length).
    void fillValidForm()
    {
        screen->YHDH->setText(QStringLiteral("新用户_01"));
        screen->XM->setText(QStringLiteral("赵六"));
        screen->MM->setText(QStringLiteral("secret1"));
        screen->MM2->setText(QStringLiteral("secret1"));
        screen->DZYX->setText(QStringLiteral("zhao.liu@example.com"));
        screen->SFZMHM->setText(QStringLiteral("00000000000000000X"));
        // City and district are written as plain text here, without going through the lists. Tests
        // that look at the division codes sent use pick() after this.
        screen->SXCS->setText(QStringLiteral("垣川市"));
        screen->SXQX->setText(QStringLiteral("南岸区"));
        screen->LXZSXXDZ->setText(QStringLiteral("澜垣省垣川市南岸区滨江路88号"));
        screen->SJHM->setText(QStringLiteral("13900000077"));
        screen->DXYZM->setText(QStringLiteral("123456"));
    }

    std::shared_ptr<LoginViewController> login;
    std::shared_ptr<RegisterViewController> screen;
};

TEST_F(RegistrationTest, EachRefusedInputShowsItsMessageAndSendsNothing)
{
    struct Case
    {
        const char *what;
        // Runs on a freshly filled valid form, so a case changes just the fields it is about.
        std::function<void(RegisterViewController &)> spoil;
        QString message;
    };
    const std::vector<Case> cases = {
        {"user name of two letters", [](RegisterViewController &s) { s.YHDH->setText("ab"); }, kUserNameRule},
        {"user name ending in _", [](RegisterViewController &s) { s.YHDH->setText("abc_"); }, kUserNameRule},
        {"five-character password",
            [](RegisterViewController &s) {
                // Both password fields get the same short text; otherwise the refusal could come
                // from the two being different.
                s.MM->setText("12345");
                s.MM2->setText("12345");
            },
            QStringLiteral("密码太短")},
        {"passwords differ, e-mail missing",
            [](RegisterViewController &s) {
                // Two faults at once fix the order of the checks: the differing passwords must be
                // reported before the missing e-mail.
                s.MM2->setText("secret2");
                s.DZYX->setText("");
            },
            QStringLiteral("两次密码输入不一样")},
        {"e-mail with a hyphen", [](RegisterViewController &s) { s.DZYX->setText("zhao-liu@example.com"); },
            QStringLiteral("错误的邮箱格式")},
        {"identity number of 17", [](RegisterViewController &s) { s.SFZMHM->setText("99020219850505123"); },
            QStringLiteral("身份证号码错误")},
        {"address of 9 characters", [](RegisterViewController &s) { s.LXZSXXDZ->setText("澜垣省垣川市南岸"); },
            QStringLiteral("联系地址错误")},
        {"no district", [](RegisterViewController &s) { s.SXQX->setText(""); }, QStringLiteral("所选区县为空")},
        {"phone of 10 digits", [](RegisterViewController &s) { s.SJHM->setText("1390000007"); },
            QStringLiteral("手机号码错误")},
        {"name of one character", [](RegisterViewController &s) { s.XM->setText("赵"); },
            QStringLiteral("你输入姓名有误")},
        {"SMS code of 5 digits", [](RegisterViewController &s) { s.DXYZM->setText("12345"); },
            QStringLiteral("短信验证码输入不完整")},
    };
    for (const Case &c : cases) {
        // Refilling undoes the previous case. Without it, an earlier fault would remain and its
        // message could hide the one expected now.
        fillValidForm();
        c.spoil(*screen);
        tapButton(screen->view(), QStringLiteral("注册"));
        EXPECT_EQ(alertMessage(), c.message) << c.what;
        // Clears the alert so that the next case reads its own message and not this one.
        dismissMessages();
    }
    // Checked once after the loop, since a single call from any of the cases would leave a record.
    EXPECT_TRUE(callsOf("RES_T011").empty());
    EXPECT_EQ(top<RegisterViewController>(), screen);
}

TEST_F(RegistrationTest, EmptyFormNamesTheUserNameFirstAndMasksThePasswords)
{
    EXPECT_TRUE(screen->MM->isSecureTextEntry());
    EXPECT_TRUE(screen->MM2->isSecureTextEntry());
    // Nothing has been filled in, so several checks would fail; the message shows that the user
    // name is checked first.
    tapButton(screen->view(), QStringLiteral("注册"));
    EXPECT_EQ(alertMessage(), kUserNameRule);
    screenshot(QStringLiteral("register_empty_refused"));
}

TEST_F(RegistrationTest, SmsCodeButtonShowsEverythingButSuccess)
{
    // A number of 10 digits is refused on the screen itself, with the same text as an empty one,
    // and no S001 call is made.
    screen->SJHM->setText(QStringLiteral("1390000007"));
    tapButton(screen->view(), QStringLiteral("获取验证码"));
    EXPECT_EQ(alertMessage(), QStringLiteral("手机号为空"));
    EXPECT_TRUE(callsOf("S001").empty());
    dismissMessages();

    screen->SJHM->setText(QStringLiteral("13900000077"));
    // The fault and the scripted reply below each serve one press. The last press of this test
    // relies on that, as it needs the service's ordinary answer.
    fake().injectFault("S001", fake::Fault::dropConnection());
    tapButton(screen->view(), QStringLiteral("获取验证码"));
    EXPECT_EQ(alertMessage(), QStringLiteral("网络异常错误"));
    dismissMessages();

    fake().scriptReply("S001", R"({"Code":"9","Message":"短信发送过于频繁"})");
    tapButton(screen->view(), QStringLiteral("获取验证码"));
    EXPECT_EQ(alertMessage(), QStringLiteral("短信发送过于频繁"));
    dismissMessages();

    // Success raises no alert, so the proof that the request got through is the code the fake
    // service has issued for this number.
    tapButton(screen->view(), QStringLiteral("获取验证码"));
    EXPECT_EQ(alertMessage(), QString());
    EXPECT_FALSE(fake().lastSmsCode("13900000077").empty());
    ui::TableView *table = screen->tableView();
    // Scrolls to the end for the screenshot: content 900 high in a table 600 high, for instance,
    // gives an offset of 300, which puts the last rows at the bottom edge.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    screenshot(QStringLiteral("register_sms_and_buttons"));
}

TEST_F(RegistrationTest, RegistrationWithChosenDistrictReturnsToLogin)
{
    fillValidForm();
    // Puts the city and district back to their unchosen state, so that the texts checked below can
    // only come from the lists.
    screen->SXCS->setText(QStringLiteral("请选择"));
    screen->SXQX->setText(QString());
    pick(0, QStringLiteral("垣川市"));
    EXPECT_EQ(screen->SXCS->text(), QStringLiteral("垣川市"));
    EXPECT_EQ(screen->SXCS->textColor(), QColor(Qt::black));
    pick(1, QStringLiteral("北岸区"));
    EXPECT_EQ(screen->SXQX->text(), QStringLiteral("北岸区"));
    screenshot(QStringLiteral("register_filled"));

    tapButton(screen->view(), QStringLiteral("获取验证码"));
    // Reads back the code the service issued in place of the fixed 123456 from fillValidForm().
    // The size check stops the test here if no code was sent.
    const std::string code = fake().lastSmsCode("13900000077");
    ASSERT_EQ(code.size(), 6u);
    screen->DXYZM->setText(QString::fromStdString(code));
    tapButton(screen->view(), QStringLiteral("注册"));

    EXPECT_EQ(alertMessage(), QStringLiteral("注册成功"));
    EXPECT_TRUE(ui::testing::waitUntil([&] { return top<LoginViewController>() == login; }));
    const auto sent = callsOf("RES_T011");
    ASSERT_EQ(sent.size(), 1u);
    // Matching one continuous piece of the document checks the order of these three fields as well
    // as their values. 990203 is the code sent for 北岸区, and the database query below expects the
    // same value to be stored.
    EXPECT_NE(sent[0].document.find("\"FZJG\":\"岵B\",\"LXZSXXDZ\":\"澜垣省垣川市南岸区滨江路88号\","
                                    "\"LXZSXZQH\":\"990203\""),
        std::string::npos)
        << sent[0].document;
    EXPECT_EQ(fake().world().value("SELECT LXZSXZQH FROM users WHERE YHDH = ?1", {"新用户_01"}), "990203");
}

TEST_F(RegistrationTest, NewCityWithoutNewDistrictSendsNoDivisionAndKeepsTheFormOnRefusal)
{
    fillValidForm();
    pick(0, QStringLiteral("垣川市"));
    pick(1, QStringLiteral("南岸区"));
    // Changing the city after the district leaves the old district's text in place, so the form
    // still passes the check for a missing district. The request, however, carries empty FZJG and
    // LXZSXZQH, as the checks below show.
    pick(0, QStringLiteral("澜阳市"));
    EXPECT_EQ(screen->SXQX->text(), QStringLiteral("南岸区"));

    fake().scriptReply("RES_T011", R"({"Code":"1","Message":"用户名已存在"})");
    tapButton(screen->view(), QStringLiteral("注册"));
    EXPECT_EQ(alertMessage(), QStringLiteral("用户名已存在"));
    const auto sent = callsOf("RES_T011");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].document.find("\"FZJG\":\"\""), std::string::npos) << sent[0].document;
    EXPECT_NE(sent[0].document.find("\"LXZSXZQH\":\"\""), std::string::npos) << sent[0].document;
    // After a refusal the same screen stays open with its entries, so the user can correct the
    // name without typing the rest again.
    EXPECT_EQ(top<RegisterViewController>(), screen);
    EXPECT_EQ(screen->YHDH->text(), QStringLiteral("新用户_01"));
    EXPECT_EQ(screen->DXYZM->text(), QStringLiteral("123456"));
}

TEST_F(RegistrationTest, RegistrationThatCannotReachTheServiceSaysSo)
{
    fillValidForm();
    // An HTTP 500 from the service must read to the user like a lost connection: the same network
    // error text, with the form still open.
    fake().injectFault("RES_T011", fake::Fault::http500());
    tapButton(screen->view(), QStringLiteral("注册"));
    EXPECT_EQ(alertMessage(), QStringLiteral("网络异常错误"));
    EXPECT_EQ(top<RegisterViewController>(), screen);
}

TEST_F(RegistrationTest, ARefusalWithoutAReasonShowsTheNetworkErrorText)
{
    struct Case
    {
        const char *interface;
        QString button;
    };
    // Filling once is enough for both cases because a refusal leaves the form as it was; the S001
    // case needs its phone number.
    fillValidForm();
    for (const Case &c : {Case {"RES_T011", QStringLiteral("注册")}, Case {"S001", QStringLiteral("获取验证码")}}) {
        fake().scriptReply(c.interface, R"({"Code":"1","Message":""})");
        tapButton(screen->view(), c.button);
        EXPECT_EQ(alertMessage(), QStringLiteral("网络异常错误")) << c.interface;
        // The cases use different interfaces, so the expected count is 1 for both and does not add
        // up over the loop.
        EXPECT_EQ(callsOf(c.interface).size(), 1u) << c.interface;
        EXPECT_EQ(top<RegisterViewController>(), screen) << c.interface;
        dismissMessages();
    }
}

TEST_F(RegistrationTest, TheDistrictRowPromptsUntilADistrictIsChosen)
{
    // The prompt is not the district's text: a form without a district is still refused.
    ASSERT_TRUE(screen->districtPrompt);
    EXPECT_EQ(screen->districtPrompt->text(), QStringLiteral("请选择"));
    // isVisibleTo asks whether the label would show if the screen's view were shown, so the answer
    // does not depend on the window being visible.
    EXPECT_TRUE(screen->districtPrompt->isVisibleTo(screen->view()));
    EXPECT_EQ(screen->SXQX->text(), QString());
    fillValidForm();
    // fillValidForm() has written a district, which must be cleared again to leave that field as
    // the one fault.
    screen->SXQX->setText(QString());
    tapButton(screen->view(), QStringLiteral("注册"));
    EXPECT_EQ(alertMessage(), QStringLiteral("所选区县为空"));
    dismissMessages();

    pick(0, QStringLiteral("垣川市"));
    pick(1, QStringLiteral("北岸区"));
    EXPECT_EQ(screen->SXQX->text(), QStringLiteral("北岸区"));
    EXPECT_FALSE(screen->districtPrompt->isVisibleTo(screen->view()));
    // The district shows where its prompt did.
    EXPECT_EQ(screen->SXQX->frame(), screen->districtPrompt->frame());
    // Frames are relative to the parent, so equal frames mean the same place only when both labels
    // share one parent.
    EXPECT_EQ(screen->SXQX->parentWidget(), screen->districtPrompt->parentWidget());
}

TEST_F(RegistrationTest, DistrictListShowsTheChosenCitysDistricts)
{
    pick(0, QStringLiteral("岵山市"));
    // The row is tapped directly rather than through pick(), which would choose an entry and close
    // the list before it could be examined.
    ASSERT_TRUE(ui::testing::tapRow(screen->tableView(), ui::IndexPath {2, 1}));
    auto list = top<SelectListViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("选择区县"));
    EXPECT_EQ(
        list->listData, QStringList({QStringLiteral("山城区"), QStringLiteral("溪口区"), QStringLiteral("云岭县")}));
    EXPECT_EQ(screen->listStatus(), 2);
    screenshot(QStringLiteral("register_district_list"));
}

TEST_F(RegistrationTest, KeyboardMovesTheFormUpAndBack)
{
    ui::Keyboard::setHeight(600);
    ui::testing::focus(screen->YHDH);
    // The lift is the part of the field's 32-high strip that falls below the keyboard's top edge.
    // With y = 200 and a view 700 high, 200 + 32 - (700 - 600) = 132, so the view moves to -132.
    // The cast drops any fraction. The view has already moved by now, but its own y does not enter
    // the sum.
    const double expected
        = -static_cast<int>(screen->YHDH->frame().y() + 32 - (screen->view()->frame().height() - 600));
    EXPECT_EQ(screen->view()->frame().y(), expected);
    ui::testing::pressReturn(screen->YHDH);
    EXPECT_EQ(screen->view()->frame().y(), 0);
    // The height is set on the Keyboard class, not on this screen, so it would carry over to later
    // tests if it were not put back.
    ui::Keyboard::setHeight(ui::Keyboard::kDefaultHeight);
}

} // namespace
} // namespace account_test
