// The start screen against the fake service: the version check and its three outcomes.

#include <gtest/gtest.h>

#include <string>

#include "app/login_view_controller.h"
#include "app/start_view_controller.h"
#include "app/testing/app_harness.h"
#include "platform/overlays/alert_view.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/drivers.h"
#include "platform/testing/fixture.h"
#include "service/settings.h"

namespace {

using app::testing::AppHarness;

// A world whose service reports `version` as the newest client version.
std::string versionReply(const std::string &version)
{
    // Message is itself a JSON document held as a string, hence the escaped quotes: for 1.1 the
    // second reading yields a total of 1 and one row whose VERSIONID is 1.1. The version is pasted
    // in unescaped, so it may hold no quote or backslash.
    return R"({"Code":"0","Message":"{\"total\":1,\"rows\":[{\"VERSIONID\":\")" + version + R"(\"}]}"})";
}

class StartScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(app.ok()) << app.error(); }

    // Launches with the build version `build` and the service answering `reply` to RES_C001.
    void launchWith(const QString &build, const std::string &reply)
    {
        // Build version and reply must both be in place before the launch, because the start
        // screen makes its check without further prompting.
        ui::Bundle::setBuildVersion(build);
        app.fake().scriptReply("RES_C001", reply);
        ASSERT_TRUE(app.launch());
    }

    AppHarness app;
};

TEST_F(StartScreenTest, SameOrOlderVersionLeadsToLoginAfterThreeSeconds)
{
    struct Case
    {
        const char *build;
        const char *newest;
    };
    // Versions are compared as text, not as numbers: in the last case the third byte decides, '1'
    // of "1.10" against '5' of "1.5", so the service's version counts as older.
    const Case cases[] = {
        {"1.0", "1.0"},  // equal
        {"1.1", "1.0"},  // older
        {"1.0", ""},     // no version given
        {"1.5", "1.10"}, // byte order: "1.10" < "1.5"
    };
    for (const Case &c : cases) {
        // The delay log is emptied for each pass; entries of the previous launch would break the
        // exact comparison below.
        ui::Time::clearLog();
        launchWith(QString::fromUtf8(c.build), versionReply(c.newest));
        EXPECT_TRUE(app.waitForScreen<StartViewController>()) << c.newest;
        EXPECT_TRUE(app.waitForScreen<LoginViewController>()) << "build " << c.build << ", newest " << c.newest;
        EXPECT_TRUE(ui::testing::alerts().empty());
        EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("after")), std::vector<double> {3.0}) << c.newest;
    }
    // Only the first call is pinned down, which leaves the login screen free to make its own.
    EXPECT_EQ(app.interfaces().front(), "RES_C001");
}

TEST_F(StartScreenTest, NewerVersionOffersTheUpdate)
{
    // Byte order again: "1.0.1" beats "1.0" because it continues it, "2" because its first byte is
    // greater.
    for (const char *newest : {"1.1", "1.0.1", "2"}) {
        launchWith(QStringLiteral("1.0"), versionReply(newest));
        // The prompt appears only once the reply has been read. Stopping here when it fails to
        // come keeps a null pointer from being used below.
        ASSERT_TRUE(ui::testing::waitUntil([] { return ui::testing::topAlert() != nullptr; }));
        ui::AlertView *prompt = ui::testing::topAlert();
        EXPECT_EQ(prompt->title(), QStringLiteral("更新提示"));
        EXPECT_EQ(prompt->message(), QStringLiteral("请更新,当前版本v1.0最新版本v%1!").arg(QString::fromUtf8(newest)));
        EXPECT_EQ(prompt->numberOfButtons(), 2);
        EXPECT_EQ(prompt->buttonTitleAtIndex(0), QStringLiteral("取消"));
        EXPECT_EQ(prompt->buttonTitleAtIndex(1), QStringLiteral("更新"));
        // No button was pressed, so this prompt must be cleared away before the next pass, whose
        // wait it would otherwise satisfy.
        ui::testing::Fixture::instance().resetForTest();
    }
}

TEST_F(StartScreenTest, UpdateOpensTheStorePageAndTheScreenStays)
{
    launchWith(QStringLiteral("1.0"), versionReply("1.2"));
    ASSERT_TRUE(ui::testing::waitUntil([] { return ui::testing::topAlert() != nullptr; }));
    app.screenshot(QStringLiteral("start_update_prompt"));
    ASSERT_TRUE(ui::testing::clickAlertButton(1));
    EXPECT_EQ(
        ui::testing::Fixture::instance().openedUrls(), QStringList {QString::fromStdString(app.settings().storeUrl())});
    EXPECT_TRUE(ui::testing::Fixture::instance().exitRequests().empty());
    // 3.5 outlasts the 3.0 delay of the ordinary path, so a move to the login screen that was
    // still pending would show by now.
    ui::testing::waitNominal(3.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<StartViewController>(app.applicationTop()));
    EXPECT_TRUE(ui::testing::alerts().empty());
}

TEST_F(StartScreenTest, CancellingTheUpdateEndsTheProcess)
{
    launchWith(QStringLiteral("1.0"), versionReply("1.2"));
    ASSERT_TRUE(ui::testing::waitUntil([] { return ui::testing::topAlert() != nullptr; }));
    ASSERT_TRUE(ui::testing::clickAlertButton(0));
    // The fixture records the request instead of ending the test process; exactly one, with code
    // 0, is expected.
    EXPECT_EQ(ui::testing::Fixture::instance().exitRequests(), std::vector<int> {0});
    EXPECT_TRUE(ui::testing::Fixture::instance().openedUrls().isEmpty());
}

void expectFailureAlertThatEndsTheProcess(AppHarness &app)
{
    ASSERT_TRUE(ui::testing::waitUntil([] { return ui::testing::topAlert() != nullptr; }));
    ui::AlertView *alert = ui::testing::topAlert();
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("网络错误或服务器未知错误,请检查并尝试重启软件"));
    EXPECT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("关闭程序"));
    app.screenshot(QStringLiteral("start_failure"));
    ASSERT_TRUE(ui::testing::clickAlertButton(0));
    EXPECT_EQ(ui::testing::Fixture::instance().exitRequests(), std::vector<int> {0});
    ui::testing::waitNominal(3.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<StartViewController>(app.applicationTop()));
}

TEST_F(StartScreenTest, FailingCheckShowsTheFailureAlert)
{
    app.fake().injectFault("RES_C001", fake::Fault::dropConnection());
    ASSERT_TRUE(app.launch());
    expectFailureAlertThatEndsTheProcess(app);
}

TEST_F(StartScreenTest, RefusedCheckShowsTheFailureAlert)
{
    // The service's own text must not reach the user: the alert is compared with the fixed failure
    // text.
    launchWith(QStringLiteral("1.0"), R"({"Code":"1","Message":"服务维护中"})");
    expectFailureAlertThatEndsTheProcess(app);
}

TEST_F(StartScreenTest, WithoutSettingsTheCheckFailsWithoutACall)
{
    Settings::install(Settings());
    ASSERT_TRUE(app.launch());
    expectFailureAlertThatEndsTheProcess(app);
    EXPECT_TRUE(app.interfaces().empty());
}

TEST_F(StartScreenTest, StartScreenLooksTidy)
{
    // The answer is held back while the start screen's picture is taken.
    app.fake().injectFault("RES_C001", fake::Fault::held());
    // The fault holds the call, and the scripted reply is what it gets after the release; equal
    // versions then lead on to the login screen.
    launchWith(QStringLiteral("1.0"), versionReply("1.0"));
    ASSERT_TRUE(app.waitForScreen<StartViewController>());
    app.screenshot(QStringLiteral("start"));
    app.fake().releaseHeldCalls();
    EXPECT_TRUE(app.waitForScreen<LoginViewController>());
}

} // namespace
