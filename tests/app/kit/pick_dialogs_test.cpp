// The pick dialog in both forms and the pick list.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/kit/list_cell.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/select_dialog_controller.h"
#include "app/kit/select_list_view_controller.h"
#include "app/scenes/app_scenes.h"
#include "app/testing/app_harness.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/collection_view.h"
#include "platform/itemviews/collection_view_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/media/image.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {

// Keeps what the dialog passed to its delegate, so that a test can compare it after the dialog has
// closed.
class RecordingDelegate : public SelectDialogControllerDelegate
{
public:
    void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override
    {
        table = tableView;
        tag = tableView->tag();
        chosen = indexPath;
        // The cell's text is read during the call, while the table is still at hand. A row without
        // a cell gives a null text instead of a crash.
        chosenText = tableView->cellForRowAtIndexPath(indexPath) != nullptr
            ? tableView->cellForRowAtIndexPath(indexPath)->textLabel()->text()
            : QString();
    }
    // The table is not owned here: the pointer is good only while the dialog that holds the table
    // lives. A tag of -1 and an empty chosen mean that no call has come.
    ui::TableView *table = nullptr;
    int tag = -1;
    std::optional<ui::IndexPath> chosen;
    QString chosenText;
};

// The tests refer to these by position, so row 1 is expected to show kCities[1]. Changing the
// number or order of entries changes what they expect.
const QStringList kCities {QStringLiteral("澜阳市"), QStringLiteral("垣川市"), QStringLiteral("岵山市")};

TEST(SelectDialog, DelegateFormTellsTheChosenRowOfItsTable)
{
    std::unique_ptr<QWidget> window(ui::testing::showInWindow(std::make_shared<ui::ViewController>()));
    auto delegate = std::make_shared<RecordingDelegate>();
    auto dialog = std::make_shared<SelectDialogController>(QStringLiteral("请选择城市"), kCities, delegate);
    dialog->show();
    // The tag is set on the dialog's own table after it is shown, and the delegate must read the
    // same 2 back. One delegate can thus tell several dialogs apart.
    dialog->tableView()->setTag(2);
    ASSERT_EQ(ui::testing::visibleTableAlert(), dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("请选择城市"));
    EXPECT_EQ(dialog->cancelButtonTitle(), QStringLiteral("取消"));
    EXPECT_EQ(dialog->rowTexts(), (std::vector<QString> {kCities[0], kCities[1], kCities[2]}));
    ui::testing::saveScreenshot(window.get(), QStringLiteral("pick_dialog"));
    // The pick has to close the dialog by itself. The test's shared pointer keeps the dialog
    // alive, so its table can still be compared below.
    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    EXPECT_TRUE(dialog->isClosed());
    ASSERT_TRUE(delegate->chosen.has_value());
    EXPECT_EQ(*delegate->chosen, (ui::IndexPath {0, 1}));
    EXPECT_EQ(delegate->table, dialog->tableView());
    EXPECT_EQ(delegate->tag, 2);
    EXPECT_EQ(delegate->chosenText, kCities[1]);
}

TEST(SelectDialog, CallbackFormCallsTheCallback)
{
    // The callback writes to this variable by reference, so it is declared before the dialog and
    // outlives it.
    std::optional<ui::IndexPath> chosen;
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("请选择"), kCities, [&chosen](const ui::IndexPath &indexPath) { chosen = indexPath; });
    dialog->show();
    ASSERT_TRUE(ui::testing::pickTableAlertRow(2));
    EXPECT_EQ(chosen, std::optional<ui::IndexPath>(ui::IndexPath {0, 2}));
}

TEST(SelectDialog, CancelAndAnEmptyListCallNothing)
{
    // Each round shows both forms, first with three rows and then with none, and shares one
    // delegate and one flag that must stay untouched to the end.
    for (const QStringList &items : {kCities, QStringList {}}) {
        auto delegate = std::make_shared<RecordingDelegate>();
        bool called = false;
        auto withDelegate = std::make_shared<SelectDialogController>(QStringLiteral("a"), items, delegate);
        auto withCallback = std::make_shared<SelectDialogController>(
            QStringLiteral("b"), items, [&called](const ui::IndexPath &) { called = true; });
        for (const auto &dialog : {withDelegate, withCallback}) {
            dialog->show();
            EXPECT_EQ(dialog->rowTexts().size(), static_cast<std::size_t>(items.size()));
            if (items.isEmpty()) {
                // An empty list has no row 0, so the pick is refused and the dialog stays up until
                // it is cancelled.
                EXPECT_FALSE(ui::testing::pickTableAlertRow(0));
            }
            EXPECT_TRUE(dialog->isVisible());
            ASSERT_TRUE(ui::testing::cancelTableAlert());
            EXPECT_TRUE(dialog->isClosed());
        }
        EXPECT_FALSE(delegate->chosen.has_value());
        EXPECT_FALSE(called);
    }
}

TEST(SelectDialog, RowsAreTallEnoughForTextsOfSeveralLines)
{
    std::unique_ptr<QWidget> window(ui::testing::showInWindow(std::make_shared<ui::ViewController>()));
    // The two line breaks make a text of three lines, which is what the height below is measured
    // against.
    const QString place
        = QStringLiteral("澜阳市车管所中城业务大厅\n澜垣省澜阳市中城区示例路100号\n联系电话:0999-1230001");
    auto lines = std::make_shared<SelectDialogController>(
        QString(), QStringList {place, kCities[0]}, [](const ui::IndexPath &) {});
    lines->show();
    ui::TableViewCell *cell = lines->tableView()->cellForRowAtIndexPath(ui::IndexPath {0, 0});
    // The line height comes from the cell's own font, so the expectation holds whatever font the
    // machine supplies.
    const double lineHeight = QFontMetricsF(cell->textLabel()->font()).height();
    // Zero lines means no limit, as in UIKit; a limit of one would cut the text to its first line.
    EXPECT_EQ(cell->textLabel()->numberOfLines(), 0);
    // Every row of the dialog is as tall as the three lines need.
    EXPECT_GE(lines->tableView()->rectForRowAtIndexPath(ui::IndexPath {0, 1}).height(), 3 * lineHeight);
    ui::testing::saveScreenshot(window.get(), QStringLiteral("pick_dialog_lines"));
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    // One-line texts keep the standard row.
    auto cities = std::make_shared<SelectDialogController>(QString(), kCities, [](const ui::IndexPath &) {});
    cities->show();
    EXPECT_EQ(cities->tableView()->rectForRowAtIndexPath(ui::IndexPath {0, 2}).height(), 44.0);
    ASSERT_TRUE(ui::testing::cancelTableAlert());
}

class RecordingListDelegate : public SelectListDelegate
{
public:
    void RecvSelectedWithText(const QString &text) override { received.push_back(text); }
    // The texts are kept in a list and not in a single field, so a choice reported twice would
    // show up.
    std::vector<QString> received;
};

// SetUp leaves the list created but not yet pushed, so each test first fills it with
// loadWithTitle, sets a delegate if it needs one, and then calls push.
class SelectListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs for every test of the fixture, so the registration has to bear being repeated
        // within one process.
        registerAppScenes();
        root = std::make_shared<ui::ViewController>();
        navigation = ui::NavigationController::withRoot(root);
        window.reset(ui::testing::showInWindow(navigation));
        list = SelectListViewController::create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // list without checking it again.
        ASSERT_TRUE(list);
    }

    // Shows the list without animation and waits until its rows are there. It suits only lists
    // with at least one row, since an empty one would never meet the condition. A failed assertion
    // here leaves this helper only, not the calling test.
    void push()
    {
        navigation->pushViewController(list, false);
        ASSERT_TRUE(ui::testing::waitUntil([&] { return list->tableView()->numberOfRowsInSection(0) > 0; }));
    }

    // Members are destroyed in reverse order, so the window goes before the navigation controller
    // and the root it was showing.
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<ui::NavigationController> navigation;
    std::unique_ptr<QWidget> window;
    std::shared_ptr<SelectListViewController> list;
};

TEST_F(SelectListTest, RowsComeFromTheListCellPrototype)
{
    list->loadWithTitle(QStringLiteral("选择城市"), kCities, nullptr);
    push();
    EXPECT_EQ(list->title(), QStringLiteral("选择城市"));
    EXPECT_EQ(list->tableView()->numberOfSections(), 1);
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 3);
    // The cast checks that the row is really a List_Cell, whose own title label is read below, and
    // not a plain table cell.
    auto *cell = dynamic_cast<List_Cell *>(list->tableView()->cellForRowAtIndexPath(ui::IndexPath {0, 1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "List_Cell");
    EXPECT_EQ(cell->title->text(), kCities[1]);
    ui::testing::saveScreenshot(window.get(), QStringLiteral("pick_list"));
}

TEST_F(SelectListTest, AChoiceTellsTheDelegateAndPops)
{
    auto delegate = std::make_shared<RecordingListDelegate>();
    std::optional<ui::IndexPath> asked;
    // The callback is asked first and its answer decides: true lets the choice go on to the
    // delegate and close the screen.
    list->loadWithTitle(QStringLiteral("选择区县"), kCities, [&asked](const ui::IndexPath &indexPath) {
        asked = indexPath;
        return true;
    });
    list->setListDelegte(delegate);
    push();
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), ui::IndexPath {0, 2}));
    EXPECT_EQ(asked, std::optional<ui::IndexPath>(ui::IndexPath {0, 2}));
    // The delegate receives the text of the row, not its index, and exactly once.
    EXPECT_EQ(delegate->received, std::vector<QString> {kCities[2]});
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(SelectListTest, ACallbackAnsweringNoKeepsTheScreen)
{
    auto delegate = std::make_shared<RecordingListDelegate>();
    // Answering false stops both later steps: the delegate hears nothing and the list stays on
    // top, although the row was tapped.
    list->loadWithTitle(QStringLiteral("选择"), kCities, [](const ui::IndexPath &) { return false; });
    list->setListDelegte(delegate);
    push();
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), ui::IndexPath {0, 0}));
    EXPECT_TRUE(delegate->received.empty());
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(SelectListTest, WithoutCallbackAndDelegateAChoiceJustCloses)
{
    // With neither a callback nor a delegate there is nobody to refuse the choice, so the tap goes
    // straight to closing the screen.
    list->loadWithTitle(QStringLiteral("选择"), kCities, nullptr);
    push();
    ASSERT_TRUE(ui::testing::tapRow(list->tableView(), ui::IndexPath {0, 1}));
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST(RightDetailCell, BindShowsTheValueOnTheRight)
{
    RightDetailCell cell;
    cell.textLabel()->setText(QStringLiteral("姓名"));
    // Only the right-hand label is filled by bind; the name set before it must survive. The style
    // is not set here, so a cell built without arguments already has it.
    cell.bind(QStringLiteral("张三"));
    EXPECT_EQ(cell.style(), ui::TableViewCellStyle::RightDetail);
    EXPECT_EQ(cell.detailTextLabel()->text(), QStringLiteral("张三"));
    EXPECT_EQ(cell.textLabel()->text(), QStringLiteral("姓名"));
}

} // namespace
