// The utility class's message box, activity indicators, table helpers and background routine.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

#include "app/kit/exapi.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/alert_view.h"
#include "platform/runtime/bundle.h"
#include "platform/runtime/device.h"
#include "platform/testing/drivers.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/view.h"

namespace {

TEST(MessageBox, ShowsTheStandardAlertWithoutWaiting)
{
    // The call returns with the alert still up.
    EXAPI::MessageBox(QStringLiteral("注册成功"));
    ui::AlertView *alert = ui::testing::topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("注册成功"));
    EXPECT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("确定"));
    // The box has one button and no delegate, so no object is told when it is dismissed.
    EXPECT_EQ(alert->delegate(), nullptr);
    EXAPI::MessageBox(QStringLiteral("second"));
    // A second box is added to the first rather than replacing it, so both are counted.
    EXPECT_EQ(ui::testing::alerts().size(), 2u);
}

TEST(ActivityIndicators, FirstKindIsATaggedAlertWithASpinner)
{
    ui::View screen(QRectF(0, 0, 320, 524));
    EXAPI::setUpActivity1WithTitle(&screen, QStringLiteral("正在登陆中"));
    // The cast gives null both when no view carries the tag and when the tagged view is not an
    // alert, so the assertion below covers both cases.
    auto *alert = dynamic_cast<ui::AlertView *>(screen.viewWithTag(EXAPI::kActivity1Tag));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->superview(), &screen);
    EXPECT_EQ(alert->title(), QStringLiteral("正在登陆中"));
    EXPECT_EQ(alert->numberOfButtons(), 0);
    ui::ActivityIndicatorView *spinner = nullptr;
    // The spinner has no tag that the test could look up, so it is found by its type among the
    // alert's direct subviews.
    for (ui::View *sub : alert->subviews()) {
        if (auto *s = dynamic_cast<ui::ActivityIndicatorView *>(sub))
            spinner = s;
    }
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->style(), ui::ActivityIndicatorStyle::WhiteLarge);
    EXPECT_TRUE(spinner->isAnimating());
    // The spinner is centred across the alert and its middle sits 40 above the bottom edge,
    // whatever size the alert took.
    EXPECT_EQ(spinner->center(), QPointF(alert->bounds().width() * 0.5, alert->bounds().height() - 40));

    EXAPI::StopActivity1(&screen);
    // The event loop is given a turn before the lookup, so a removal that is finished there counts
    // as well.
    ui::testing::pump(20);
    EXPECT_EQ(screen.viewWithTag(EXAPI::kActivity1Tag), nullptr);
    EXAPI::StopActivity1(&screen); // none left: nothing happens
}

TEST(ActivityIndicators, SecondKindIsOneCentredSpinnerPerView)
{
    ui::View screen(QRectF(0, 0, 320, 480));
    EXAPI::setUpActivity2(&screen);
    // The repeated call is deliberate: the second must find the spinner of the first and add
    // nothing, which the count of tagged subviews below proves.
    EXAPI::setUpActivity2(&screen);
    int spinners = 0;
    for (ui::View *sub : screen.subviews())
        spinners += sub->tag() == EXAPI::kActivity2Tag ? 1 : 0;
    EXPECT_EQ(spinners, 1);
    auto *spinner = dynamic_cast<ui::ActivityIndicatorView *>(screen.viewWithTag(EXAPI::kActivity2Tag));
    ASSERT_NE(spinner, nullptr);
    // A 100 x 100 spinner centred in 320 x 480 starts at (320 - 100) / 2 = 110 and (480 - 100) / 2
    // = 190.
    EXPECT_EQ(spinner->frame(), QRectF(110, 190, 100, 100));
    EXPECT_EQ(spinner->style(), ui::ActivityIndicatorStyle::White);
    EXPECT_TRUE(spinner->isAnimating());
    EXAPI::StopActivity2(&screen);
    // The pointer is read before the event loop runs and not used afterwards, since the spinner is
    // expected to be gone from the screen by then.
    EXPECT_FALSE(spinner->isAnimating());
    ui::testing::pump(20);
    EXPECT_EQ(screen.viewWithTag(EXAPI::kActivity2Tag), nullptr);

    // Stopping on a view that never had a spinner must neither fail nor add a subview.
    ui::View bare(QRectF(0, 0, 100, 100));
    EXAPI::StopActivity2(&bare);
    EXPECT_TRUE(bare.subviews().empty());
}

// A table of two sections of three rows.
class TwoSections : public ui::TableViewDataSource
{
public:
    int numberOfSectionsInTableView(ui::TableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(ui::TableView *, int) override { return 3; }
    ui::TableViewCell *tableViewCellForRowAtIndexPath(ui::TableView *table, const ui::IndexPath &) override
    {
        // The section test compares index paths only, so every row answers with a cell of one
        // identifier and no text is set.
        return table->dequeueReusableCellWithIdentifier("row", ui::IndexPath {});
    }
};

TEST(TableSections, SelectAndDeselectAWholeSection)
{
    ui::TableView table;
    table.setFrame(QRectF(0, 0, 320, 400));
    TwoSections source;
    table.setDataSource(&source);
    // Three rows have to be selected at the same time, which needs multiple selection. The reload
    // then makes the table take its sections and rows from the source.
    table.setAllowsMultipleSelection(true);
    table.reloadData();
    EXAPI::selectSection(&table, 1);
    // Section 1 holds rows 0 to 2. The vectors are compared element by element, so the order
    // counts and a row of section 0 would fail the test.
    const std::vector<ui::IndexPath> expected {{1, 0}, {1, 1}, {1, 2}};
    EXPECT_EQ(table.indexPathsForSelectedRows(), expected);
    EXAPI::cancelSelectSection(&table, 1);
    EXPECT_TRUE(table.indexPathsForSelectedRows().empty());
}

TEST(RunAsyncThenMain, CompletionRunsOnTheMainThreadAfterTheWork)
{
    // Both timings matter: quick work may be finished before the call returns, while slow work is
    // still running. The completion has to wait for the event loop in either case.
    for (bool slowWork : {false, true}) {
        auto workDone = std::make_shared<std::atomic<bool>>(false);
        // The flag starts as true, the failing value, so the later check passes only if the work
        // really ran and stored its own answer. Both flags are atomic and shared because the
        // worker thread writes them through its copies of the pointers.
        auto workOnMain = std::make_shared<std::atomic<bool>>(true);
        bool completed = false;
        bool completionOnMain = false;
        bool workWasDone = false;
        runAsyncThenMain(
            [=] {
                if (slowWork)
                    QThread::msleep(50);
                *workOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
                *workDone = true;
            },
            [&] {
                completed = true;
                completionOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
                // The flag is copied at the moment of completion, so the test proves the order of
                // the two steps and not just that both happened in the end.
                workWasDone = *workDone;
            });
        // The main thread has not turned its event loop since the call, so a completion delivered
        // there cannot have run yet. This is also why the plain bools can be captured by
        // reference: they are touched on the main thread only.
        EXPECT_FALSE(completed) << "the completion waits for the event loop";
        ASSERT_TRUE(ui::testing::waitUntil([&] { return completed; }));
        EXPECT_FALSE(*workOnMain);
        EXPECT_TRUE(completionOnMain);
        EXPECT_TRUE(workWasDone);
    }
}

TEST(PlatformLookups, VersionsAndTheDatabasePath)
{
    ui::Device::setSystemVersion(QStringLiteral("7.1"));
    EXPECT_FLOAT_EQ(iOSVersion(), 7.1f);
    ui::Device::setSystemVersion(QStringLiteral("6.1"));
    EXPECT_LT(iOSVersion(), 7.0f);
    ui::Bundle::setBuildVersion(QStringLiteral("2.3.4"));
    EXPECT_EQ(EXAPI::getAppVersion(), QStringLiteral("2.3.4"));

    QTemporaryDir resources;
    ui::Bundle::setResourcePath(resources.path());
    // With no file in the folder the lookup gives no value rather than a path to something that
    // does not exist.
    EXPECT_FALSE(EXAPI::getDataBaseFile().has_value());
    // A file without content is enough, as the lookup is only expected to answer with its path.
    QFile file(resources.path() + QStringLiteral("/pvncode.db3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(EXAPI::getDataBaseFile(), std::optional<QString>(resources.path() + QStringLiteral("/pvncode.db3")));
    ui::Bundle::setResourcePath(QString());
}

TEST(PlatformLookups, DeviceIdentifierIsKeptBetweenCalls)
{
    const QString first = EXAPI::uuid();
    // A UUID written without braces has 32 hexadecimal digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(first.size(), 36);
    EXPECT_EQ(EXAPI::uuid(), first);
}

} // namespace
