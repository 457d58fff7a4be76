// The application delegate: the code-table database over the run, and the screens' user record.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <thread>

#include "app/app_delegate.h"
#include "app/ns_user_info.h"
#include "app/testing/app_harness.h"
#include "platform/runtime/application.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/paths.h"
#include "service/code_table_db.h"
#include "service/paths.h"

namespace {

using app::testing::AppHarness;

// Both reads go through the shared CodeTableDB instance, so the empty result after
// applicationWillTerminate shows that terminating took away what launching had loaded.
TEST(AppDelegate, LaunchingOpensTheCodeTablesAndTerminatingClosesThem)
{
    AppHarness app;
    ASSERT_TRUE(app.ok()) << app.error();
    ASSERT_TRUE(app.launch());
    EXPECT_FALSE(CodeTableDB::instance()->cityNames().empty());
    app.delegate()->applicationWillTerminate();
    EXPECT_TRUE(CodeTableDB::instance()->cityNames().empty());
}

TEST(AppDelegate, TheServiceLayerFindsTheDocumentsFolderThroughTheStartUp)
{
    // The service layer's device identifier finds its folder through the application's start-up.
    EXPECT_EQ(service::documentsDirectory(), ui::Paths::documentsDirectory().toStdString());
}

TEST(AppDelegate, AMissingDatabaseLeavesEmptyCodeTables)
{
    // An empty resource folder stands for a missing database. The delegate is built by hand so
    // that its start-up runs with this path already set, and it must still answer true.
    QTemporaryDir emptyResources;
    ui::Bundle::setResourcePath(emptyResources.path());
    AppDelegate delegate;
    EXPECT_TRUE(delegate.applicationDidFinishLaunching());
    EXPECT_TRUE(CodeTableDB::instance()->cityNames().empty());
    // The resource path is static state that outlives the test, so it must not go on pointing at a
    // temporary folder that is deleted on return.
    ui::Bundle::setResourcePath(QString());
}

TEST(AppDelegate, UserRecordIsSetFromAnyThreadOnTheRunningDelegate)
{
    AppHarness app;
    ASSERT_TRUE(app.ok()) << app.error();
    ASSERT_TRUE(app.launch());
    EXPECT_EQ(AppDelegate::getUserInfo(), nullptr);
    auto user = std::make_shared<NSUserInfo>();
    user->setYHDH(QStringLiteral("demo01"));
    // The join comes before the reads below, so the write from the other thread has finished by
    // then.
    std::thread([user] { AppDelegate::setUserInfo(user); }).join();
    // Comparing shared pointers compares addresses: the getter must hand back the same object, not
    // an equal copy.
    EXPECT_EQ(AppDelegate::getUserInfo(), user);
    EXPECT_EQ(app.delegate()->userInfo()->YHDH(), QStringLiteral("demo01"));
}

} // namespace
