// The login screen driven like a user against the fake service: both methods, refusals, network
// failure, one login per tap, the remembered login and the keyboard.

#include <gtest/gtest.h>

#include <QDir>

#include "app/app_delegate.h"
#include "app/kit/exapi.h"
#include "app/login_view_controller.h"
#include "app/main_tab_bar_view_controller.h"
#include "app/ns_user_info.h"
#include "app/testing/app_harness.h"
#include "platform/overlays/alert_view.h"
#include "platform/runtime/memory_credential_store.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/drivers.h"
#include "platform/testing/fixture.h"
#include "platform/views/animation.h"
#include "platform/views/button.h"
#include "platform/views/keyboard.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"

namespace {

using app::testing::AppHarness;

// Drives the login screen by taps, typed text and alerts, then checks what a login leaves behind:
// the user in the shared holder, the remembered-login file, the stored password and the calls the
// fake service received. start() launches the application and returns its login screen, on which
// fill() and tapLogin() act. Faults, scripted replies and an earlier file must be in place before
// the step that meets them. The answer comes later than the tap, so tests wait for the tab bar or
// the failure alert before they check. The file keeps the name and method, while the password is
// looked up in the credential store under this account.
const char *const kPasswordAccount = "remembered-login";

// The activity alert "正在登陆中" may be on top for a moment; the login's answer is the "登录失败" alert.
bool waitForFailureAlert()
{
    return ui::testing::waitUntil([] {
        ui::AlertView *alert = ui::testing::topAlert();
        return alert != nullptr && alert->title() == QStringLiteral("登录失败");
    });
}

// GoogleTest builds a new fixture for each test, so every test has its own harness. A harness that
// failed to set up stops the test in SetUp(), before its body runs.
class LoginScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(app.ok()) << app.error(); }

    // Uses EXPECT because GoogleTest's ASSERT macros work only in functions that return void. A
    // failed start therefore gives null, and each caller asserts on the result. A second call
    // within a test stands for the next start of the application.
    std::shared_ptr<LoginViewController> start()
    {
        EXPECT_TRUE(app.launch());
        auto login = app.waitForScreen<LoginViewController>();
        EXPECT_TRUE(login);
        return login;
    }

    static ui::Button *button(LoginViewController &login, const char *name)
    {
        // Looks the button up by its object name among the view's children; a name that does not
        // exist gives null.
        return login.view()->findChild<ui::Button *>(QString::fromLatin1(name));
    }

    static void fill(LoginViewController &login, const QString &user, const QString &password)
    {
        // Both fields are emptied first, so a screen that still shows a remembered login or an
        // earlier attempt ends up with just the new text.
        login.txtUser->setText(QString());
        login.txtPW->setText(QString());
        ui::testing::type(login.txtUser, user);
        ui::testing::type(login.txtPW, password);
    }

    static void tapLogin(LoginViewController &login) { ui::testing::tap(button(login, "btnLogin")); }

    // Asks the store directly, past the screen. An empty optional means that no password is kept,
    // which is not the same as a kept empty password.
    std::optional<std::string> rememberedPassword()
    {
        return ui::testing::Fixture::instance().credentials().password(
            app.settings().credentialService(), kPasswordAccount);
    }

    static int count(const std::vector<std::string> &ids, const std::string &id)
    {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    AppHarness app;
};

TEST_F(LoginScreenTest, FirstStartShowsEmptyFieldsAndTheNameMethod)
{
    auto login = start();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->txtUser->text(), QString());
    EXPECT_EQ(login->txtPW->text(), QString());
    EXPECT_EQ(login->loginMethod(), 1);
    // The button names the method it would switch to, not the current one: method 1 is the user
    // name and offers the phone number, method 2 the reverse.
    EXPECT_EQ(login->btnSwitchLogin->title(), QStringLiteral("切换为手机号登陆方式"));
    EXPECT_EQ(login->txtUser->placeholder(), QStringLiteral("用户名"));
    EXPECT_TRUE(login->txtPW->isSecureTextEntry());
    app.screenshot(QStringLiteral("login"));
}

TEST_F(LoginScreenTest, SwitchingTheMethodEmptiesBothFields)
{
    auto login = start();
    ASSERT_TRUE(login);
    fill(*login, QStringLiteral("demo01"), QStringLiteral("demo123"));
    ui::testing::tap(login->btnSwitchLogin);
    EXPECT_EQ(login->loginMethod(), 2);
    EXPECT_EQ(login->btnSwitchLogin->title(), QStringLiteral("切换为用户名登陆方式"));
    EXPECT_EQ(login->txtUser->placeholder(), QStringLiteral("手机号"));
    // Both fields held text before the tap, so it is the switch that emptied them.
    EXPECT_EQ(login->txtUser->text(), QString());
    EXPECT_EQ(login->txtPW->text(), QString());
    ui::testing::tap(login->btnSwitchLogin);
    EXPECT_EQ(login->loginMethod(), 1);
    EXPECT_EQ(login->btnSwitchLogin->title(), QStringLiteral("切换为手机号登陆方式"));
    EXPECT_EQ(login->txtUser->placeholder(), QStringLiteral("用户名"));
}

TEST_F(LoginScreenTest, LoginByNameReachesTheTabsAndRemembersTheLogin)
{
    auto login = start();
    ASSERT_TRUE(login);
    // Cleared after the start, so the sleeps checked at the end belong to the login alone.
    ui::Time::clearLog();
    fill(*login, QStringLiteral("demo01"), QStringLiteral("demo123"));
    tapLogin(*login);
    ASSERT_TRUE(app.waitForScreen<MainTabBarViewController>());

    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().YHDH, "demo01");
    std::shared_ptr<NSUserInfo> screensCopy = app.delegate()->userInfo();
    ASSERT_TRUE(screensCopy);
    EXPECT_EQ(screensCopy->XM(), QStringLiteral("张三"));
    // Compares pointers: the static accessor has to hand out the delegate's own object, not an
    // equal copy.
    EXPECT_EQ(AppDelegate::getUserInfo(), screensCopy);

    // The number after the tab is the login method. The password is absent from the file and is
    // found in the store instead.
    EXPECT_EQ(AppHarness::readRememberedLogin(), "demo01\t1");
    EXPECT_EQ(rememberedPassword(), std::optional<std::string>("demo123"));
    // The tab bar reloads both lists before its tabs show (the hub may ask again afterwards).
    const std::vector<std::string> calls = app.interfaces();
    // Without four calls the range below would run past the end of the vector.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
        (std::vector<std::string> {"RES_C001", "RES_L000", "RES_T020", "RES_T030"}));
    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("sleep")), std::vector<double> {1.0});
}

TEST_F(LoginScreenTest, LoginByPhoneIsRememberedForTheNextStart)
{
    auto login = start();
    ASSERT_TRUE(login);
    ui::testing::tap(login->btnSwitchLogin);
    fill(*login, QStringLiteral("13900000002"), QStringLiteral("demo456"));
    tapLogin(*login);
    ASSERT_TRUE(app.waitForScreen<MainTabBarViewController>());
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().YHDH, "demo02");
    // Call 0 is the RES_C001 made before any login, so the login is call 1. By phone it goes to
    // RES_L001 instead of RES_L000.
    EXPECT_EQ(app.fake().calls()[1].jkid, "RES_L001");
    EXPECT_EQ(AppHarness::readRememberedLogin(), "13900000002\t2");

    // The next start of the application.
    auto again = start();
    ASSERT_TRUE(again);
    // The first screen is still held by its pointer, so its address cannot be reused and a
    // different pointer proves a new screen.
    EXPECT_NE(again, login);
    EXPECT_EQ(again->txtUser->text(), QStringLiteral("13900000002"));
    // The file written above holds no password, so this text can only come from the credential
    // store.
    EXPECT_EQ(again->txtPW->text(), QStringLiteral("demo456"));
    EXPECT_EQ(again->loginMethod(), 2);
    EXPECT_EQ(again->btnSwitchLogin->title(), QStringLiteral("切换为用户名登陆方式"));
    EXPECT_EQ(again->txtUser->placeholder(), QStringLiteral("手机号"));
}

TEST_F(LoginScreenTest, OlderLayoutIsReadAndRewrittenWithoutThePassword)
{
    // Three words are the older layout: name, password, method. With two words the second is the
    // method.
    AppHarness::writeRememberedLogin("demo02\tdemo456\t1");
    auto login = start();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->txtUser->text(), QStringLiteral("demo02"));
    EXPECT_EQ(login->txtPW->text(), QStringLiteral("demo456"));
    EXPECT_EQ(login->loginMethod(), 1);
    // Checked before any tap: the start alone rewrites the file and moves the password to the
    // store.
    EXPECT_EQ(AppHarness::readRememberedLogin(), "demo02\t1");
    EXPECT_EQ(rememberedPassword(), std::optional<std::string>("demo456"));

    // Nothing is typed here, so the login uses the values that the start put in the fields.
    tapLogin(*login);
    ASSERT_TRUE(app.waitForScreen<MainTabBarViewController>());
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().YHDH, "demo02");
}

TEST_F(LoginScreenTest, OlderLayoutLosesItsPasswordEvenWithoutAStore)
{
    // Set before the start, so that moving the password out of the file meets a store that does
    // not answer.
    ui::testing::Fixture::instance().credentials().setReachable(false);
    AppHarness::writeRememberedLogin("demo02 demo456 1");
    auto login = start();
    ASSERT_TRUE(login);
    // The password still fills the field for this one start, although it is then kept nowhere.
    EXPECT_EQ(login->txtPW->text(), QStringLiteral("demo456"));
    EXPECT_EQ(AppHarness::readRememberedLogin(), "demo02\t1");
    // The store must answer again before the check; otherwise an empty result would not show that
    // nothing was saved.
    ui::testing::Fixture::instance().credentials().setReachable(true);
    EXPECT_FALSE(rememberedPassword().has_value());
}

TEST_F(LoginScreenTest, UnreadableRememberedLoginGivesEmptyFields)
{
    // A name of 300 characters is over the parser's limit. The whole file is then dropped, the
    // method with it, so the screen starts with method 1 and not with the 2 written here.
    AppHarness::writeRememberedLogin(std::string(300, 'x') + "\t2");
    auto login = start();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->txtUser->text(), QString());
    EXPECT_EQ(login->txtPW->text(), QString());
    EXPECT_EQ(login->loginMethod(), 1);
}

TEST_F(LoginScreenTest, RefusalsShowTheFixedTextOfTheMethod)
{
    struct Case
    {
        bool byPhone;
        const char *scripted; // null: the fake's own refusal of a wrong password
        const char *expected;
    };
    // The service's own message is never shown (the API's tests cover the other answers).
    const Case cases[] = {
        {false, nullptr, "用户名或密码错误"},
        {true, R"({"Code":"7","Message":"账户已冻结"})", "手机号或密码错误"},
        {false, R"({"Code":"7","Message":"账户已冻结"})", "用户名或密码错误"},
    };
    auto login = start();
    ASSERT_TRUE(login);
    for (const Case &c : cases) {
        // The button toggles, so it is tapped only when the method differs. Over the three cases
        // the screen goes from name to phone and back to name, with one tap before the second case
        // and one before the third.
        if ((login->loginMethod() == 2) != c.byPhone)
            ui::testing::tap(login->btnSwitchLogin);
        // The scripted reply must go to the interface that the method calls, or the login would
        // get the fake's ordinary answer instead.
        if (c.scripted)
            app.fake().scriptReply(c.byPhone ? "RES_L001" : "RES_L000", c.scripted);
        fill(*login, c.byPhone ? QStringLiteral("13900000001") : QStringLiteral("demo01"), QStringLiteral("wrong"));
        tapLogin(*login);
        ASSERT_TRUE(waitForFailureAlert());
        ui::AlertView *alert = ui::testing::topAlert();
        EXPECT_EQ(alert->title(), QStringLiteral("登录失败"));
        EXPECT_EQ(alert->message(), QString::fromUtf8(c.expected));
        EXPECT_EQ(alert->numberOfButtons(), 1);
        EXPECT_EQ(alert->cancelButtonIndex(), -1);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("OK"));
        // The activity alert has to be gone from the view by the time the failure is shown.
        EXPECT_EQ(login->view()->viewWithTag(EXAPI::kActivity1Tag), nullptr);
        if (c.byPhone)
            app.screenshot(QStringLiteral("login_refused"));
        // The alert must be closed before the next round, whose wait would otherwise be satisfied
        // by this one.
        ASSERT_TRUE(ui::testing::clickAlertButton(0));
        EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(app.applicationTop()));
        // A refusal keeps the typed text and ends the running login, so the user can correct the
        // entry and tap again.
        EXPECT_EQ(login->txtPW->text(), QStringLiteral("wrong"));
        EXPECT_FALSE(login->isLoggingIn());
    }
    // No refused attempt was remembered; the empty text stands for having nothing on file.
    EXPECT_EQ(AppHarness::readRememberedLogin(), "");
}

TEST_F(LoginScreenTest, EmptyFieldsAreSentAsTheyAre)
{
    auto login = start();
    ASSERT_TRUE(login);
    // Tapped with nothing typed: the screen does not check the fields itself but leaves the
    // refusal to the service.
    tapLogin(*login);
    ASSERT_TRUE(waitForFailureAlert());
    EXPECT_EQ(ui::testing::topAlert()->message(), QStringLiteral("用户名或密码错误"));
    const auto calls = app.fake().calls();
    ASSERT_EQ(calls.back().jkid, "RES_L000");
    // Both keys are sent with empty values rather than left out.
    EXPECT_EQ(calls.back().document, "{\"MM\":\"\",\"YHDH\":\"\"}\n");
}

TEST_F(LoginScreenTest, NetworkFailureShowsTheNetworkText)
{
    auto login = start();
    ASSERT_TRUE(login);
    // The name and password below are right, so the failure can only come from this fault.
    app.fake().injectFault("RES_L000", fake::Fault::http500());
    fill(*login, QStringLiteral("demo01"), QStringLiteral("demo123"));
    tapLogin(*login);
    ASSERT_TRUE(waitForFailureAlert());
    EXPECT_EQ(ui::testing::topAlert()->title(), QStringLiteral("登录失败"));
    EXPECT_EQ(ui::testing::topAlert()->message(), QStringLiteral("网络错误"));
    EXPECT_EQ(NetSysUserVeh::instance()->userInfo().YHDH, "");
}

TEST_F(LoginScreenTest, OneLoginPerTapWithTheIndicatorWhileItRuns)
{
    auto login = start();
    ASSERT_TRUE(login);
    // The service holds the login until the taps below are done, however long they take.
    app.fake().injectFault("RES_L000", fake::Fault::held());
    fill(*login, QStringLiteral("demo01"), QStringLiteral("demo123"));
    tapLogin(*login);
    // The indicator appears some time after the tap. Waiting for it makes sure that the following
    // taps fall within the running login.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return login->view()->viewWithTag(EXAPI::kActivity1Tag) != nullptr; }));
    auto *indicator = dynamic_cast<ui::AlertView *>(login->view()->viewWithTag(EXAPI::kActivity1Tag));
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->title(), QStringLiteral("正在登陆中"));
    app.screenshot(QStringLiteral("login_running"));
    tapLogin(*login);
    ui::testing::tap(login->btnSwitchLogin); // a method change during the login does not reach it
    tapLogin(*login);
    // Released only after all the taps. An earlier answer could replace the screen before they
    // were made.
    app.fake().releaseHeldCalls();
    ASSERT_TRUE(app.waitForScreen<MainTabBarViewController>());
    // Three taps on the login button give one call: the second was ignored, and so was the third,
    // made after the method had changed.
    EXPECT_EQ(count(app.interfaces(), "RES_L000"), 1);
    EXPECT_EQ(count(app.interfaces(), "RES_L001"), 0);
}

TEST_F(LoginScreenTest, TheLoginIsRememberedWithTheMethodOfItsTap)
{
    auto login = start();
    ASSERT_TRUE(login);
    fill(*login, QStringLiteral("demo01"), QStringLiteral("demo123"));
    tapLogin(*login);
    // Before the indicator covers the screen, the user switches the method.
    ui::testing::tap(login->btnSwitchLogin);
    // The switch did take effect on the screen, so the checks below show that the login kept the
    // method it had when it was tapped.
    ASSERT_EQ(login->loginMethod(), 2);
    ASSERT_TRUE(app.waitForScreen<MainTabBarViewController>());
    EXPECT_EQ(count(app.interfaces(), "RES_L001"), 0);
    EXPECT_EQ(AppHarness::readRememberedLogin(), "demo01\t1");
    EXPECT_EQ(rememberedPassword(), std::optional<std::string>("demo123"));
}

TEST_F(LoginScreenTest, NothingIsRememberedWhenTheFileCannotBeWritten)
{
    // Creates a folder at the file's own path, so that no file can be written there.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(AppHarness::rememberedLoginPath())));
    auto login = start();
    ASSERT_TRUE(login);
    fill(*login, QStringLiteral("demo01"), QStringLiteral("demo123"));
    tapLogin(*login);
    // Failing to remember the login does not stop it: the tabs still appear.
    EXPECT_TRUE(app.waitForScreen<MainTabBarViewController>());
    // The password is not stored on its own when the name and method cannot be written.
    EXPECT_FALSE(rememberedPassword().has_value());
}

TEST_F(LoginScreenTest, KeyboardMovesTheViewAboveTheFocusedField)
{
    auto login = start();
    ASSERT_TRUE(login);
    ui::Keyboard::setHeight(400);
    ui::Animation::clearLog();
    const double viewHeight = login->view()->frame().height();
    ui::testing::focus(login->txtPW);
    // How far the field's y plus 32 reaches below the keyboard's top edge. In a view 568 high with
    // the field at y 200 it would be 200 + 32 - (568 - 400) = 64, and the view would move to y
    // -64.
    const int overlap = static_cast<int>(login->txtPW->frame().y() + 32 - (viewHeight - 400));
    // With no overlap the view would not move, and the checks below would show nothing about
    // moving it.
    ASSERT_GE(overlap, 1);
    EXPECT_DOUBLE_EQ(login->view()->frame().y(), -overlap);
    // The view is shifted as a whole; its height stays the same.
    EXPECT_EQ(login->view()->frame().height(), viewHeight);
    const std::vector<ui::Animation::Record> expected {{QStringLiteral("ResizeForKeyboard"), 0.3}};
    EXPECT_EQ(ui::Animation::log(), expected);
    // Return gives up the focus, which also brings the view back to its place.
    ui::testing::pressReturn(login->txtPW);
    EXPECT_DOUBLE_EQ(login->view()->frame().y(), 0.0);
    EXPECT_FALSE(login->txtPW->isFirstResponder());

    // With the default keyboard the fields stay above it: nothing moves.
    ui::Keyboard::setHeight(ui::Keyboard::kDefaultHeight);
    ui::testing::focus(login->txtUser);
    EXPECT_DOUBLE_EQ(login->view()->frame().y(), 0.0);
}

} // namespace
