// The web engine is a module the platform loads with the first web view: a process that shows
// every other kind of screen has not mapped it, and the first web view brings it in. A program of
// its own, so that no other test has loaded the engine before it looks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <memory>

#include "demo_scenes.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/media/web_view.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"

namespace {

// The files this process has mapped whose path names `part`.
int mappedFilesNaming(const char *part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray &line : maps.readAll().split('\n'))
        count += line.contains(part) ? 1 : 0;
    return count;
}

TEST(WebEngineOnDemandTest, OtherScreensLeaveTheEngineUnmappedAndTheFirstWebViewLoadsIt)
{
    demo::registerDemoScenes();
    ASSERT_GT(mappedFilesNaming("libQt6Widgets"), 0) << "the maps of this process cannot be read";

    // Navigation, tabs, static and dynamic tables, selection, alerts and notices.
    for (const char *sbid : {"sbid_menu", "sbid_static", "sbid_cards", "sbid_sections", "sbid_tabs"}) {
        auto screen = ui::Storyboard::named(demo::kStoryboard).instantiateViewControllerWithIdentifier(sbid);
        ASSERT_TRUE(screen) << sbid;
        QWidget *window = ui::testing::showInWindow(ui::NavigationController::withRoot(screen));
        if (auto table = std::dynamic_pointer_cast<ui::TableViewController>(screen))
            ui::testing::tapRow(table->tableView(), {0, 0});
        ui::testing::pump(20);
        delete window;
    }
    auto *alert = new ui::AlertView(
        QStringLiteral("提示"), QStringLiteral("网络异常错误"), nullptr, QStringLiteral("确定"), QStringList());
    alert->show();
    alert->dismissWithClickedButtonIndex(0, false);
    ui::testing::pump(20);

    EXPECT_FALSE(ui::WebView::isEngineLoaded());
    EXPECT_EQ(mappedFilesNaming("WebEngine"), 0);
    EXPECT_EQ(mappedFilesNaming("traffic_web_engine"), 0);

    // The first web view brings the engine in, and its pages work.
    ui::WebView view;
    view.resize(320, 416);
    view.show();
    EXPECT_TRUE(ui::WebView::isEngineLoaded());
    EXPECT_GT(mappedFilesNaming("libQt6WebEngineCore"), 0);
    EXPECT_GT(mappedFilesNaming("traffic_web_engine"), 0);
    std::optional<bool> finished;
    view.setLoadFinishedHandler([&](bool ok) { finished = ok; });
    ASSERT_TRUE(view.loadRequest("http://127.0.0.1:1/unreachable"));
    ASSERT_NE(view.engineView(), nullptr);
    EXPECT_TRUE(ui::testing::waitUntil([&] { return finished.has_value(); }, 30000));
}

} // namespace
