/*
 * Checks a dialog that lets the user pick one row, through its public calls and through drivers
 * that pick rows or cancel. The fixture shows a fresh window before each test, and afterwards
 * cancels what is still open and deletes the window. A helper builds dialogs whose row and cell
 * callbacks work on a copied list. The tests follow a dialog from show to a choice, a cancel, a
 * dismissal or the loss of its window, checking the order of closing and callbacks, what keeps the
 * dialog alive and how stacked dialogs uncover one another.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/label.h"

namespace {

using ui::IndexPath;
using ui::TableAlert;

// A pick dialog built the way the application's derives from the component: rows from a list,
// cells from the dialog's own table under a fixed identifier, made when none is free.
std::shared_ptr<TableAlert> makeDialog(const QString &title, std::vector<QString> items)
{
    // Both lambdas copy the list, because the dialog keeps asking for rows after this function has
    // returned and its parameter is gone.
    auto rows = [items](int) { return static_cast<int>(items.size()); };
    auto cell = [items](TableAlert &alert, const IndexPath &path) {
        // Without an index path the dequeue may return null, so the cell is then made under the
        // same identifier, which lets a later dequeue find it.
        ui::TableViewCell *c = alert.tableView()->dequeueReusableCellWithIdentifier("pick_cell");
        if (c == nullptr) {
            c = new ui::TableViewCell(ui::TableViewCellStyle::Default, "pick_cell");
        }
        c->textLabel()->setText(items[static_cast<std::size_t>(path.row)]);
        return c;
    };
    return std::make_shared<TableAlert>(title, QStringLiteral("取消"), rows, cell);
}

class TableAlertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = ui::testing::showInWindow(ui::NavigationController::withRoot(std::make_shared<ui::ViewController>()));
    }
    void TearDown() override
    {
        // Cancelling closes the top dialog and uncovers the one below, so the loop runs until the
        // driver finds nothing left to cancel. It comes before the window is deleted.
        while (ui::testing::cancelTableAlert()) { }
        // A test that deletes the window itself must set the member to null; deleting null does
        // nothing.
        delete window;
        QCoreApplication::processEvents();
    }
    QWidget *window = nullptr;
};

TEST_F(TableAlertTest, RowTapClosesFirstThenCallsBackWithTheTagAndRowTextStillReadable)
{
    auto dialog = makeDialog(QStringLiteral("请选择办理地点"), {QStringLiteral("车管所"), QStringLiteral("分所")});
    std::weak_ptr<TableAlert> watch = dialog;
    int picked = -1;
    int tagSeen = -1;
    QString textSeen;
    bool closedInCallback = false;
    bool cancelled = false;
    // The callback captures a raw pointer, since a shared one stored inside the dialog would make
    // it own itself and keep the weak pointer from expiring.
    TableAlert *raw = dialog.get();
    dialog->configureSelectionBlock(
        [&, raw](const IndexPath &path) {
            picked = path.row;
            tagSeen = raw->tableView()->tag();
            textSeen = raw->tableView()->cellForRowAtIndexPath(path)->textLabel()->text();
            closedInCallback = !raw->isVisible() && ui::testing::visibleTableAlert() == nullptr;
            EXPECT_TRUE(raw->tableView()->indexPathsForSelectedRows().empty()); // the row was deselected
        },
        [&] { cancelled = true; });
    dialog->show();
    dialog->tableView()->setTag(2); // set after showing, as screens do
    dialog.reset();                 // the screen keeps nothing of it

    ASSERT_EQ(ui::testing::visibleTableAlert().get(), raw);
    EXPECT_EQ(raw->title(), QStringLiteral("请选择办理地点"));
    EXPECT_EQ(raw->rowTexts(), (std::vector<QString> {QStringLiteral("车管所"), QStringLiteral("分所")}));
    EXPECT_EQ(raw->cancelButton()->text(), QStringLiteral("取消"));
    EXPECT_FALSE(watch.expired()); // held by the layer while shown

    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(tagSeen, 2);
    EXPECT_EQ(textSeen, QStringLiteral("分所"));
    EXPECT_TRUE(closedInCallback);
    EXPECT_FALSE(cancelled); // no cancel call after a choice
    EXPECT_FALSE(ui::testing::cancelTableAlert());
    // The release is checked after a pump, so the dialog may still be held until pending events
    // have run.
    ui::testing::pump();
    EXPECT_TRUE(watch.expired()); // released after it closed
}

TEST_F(TableAlertTest, ADialogWithoutATitleShowsItsRowsFromTheTop)
{
    for (const QString &title : {QStringLiteral("请选择车辆"), QString()}) {
        SCOPED_TRACE(title.toStdString());
        auto dialog = makeDialog(title, {QStringLiteral("岵A12345")});
        dialog->show();
        ASSERT_TRUE(dialog->tableView());
        // A title takes 50 points above the table; without one the table starts at 0.
        EXPECT_EQ(dialog->tableView()->frame().top(), title.isEmpty() ? 0.0 : 50.0);
        ASSERT_TRUE(ui::testing::cancelTableAlert());
    }
}

TEST_F(TableAlertTest, CancelClosesThenCallsTheCancelCallback)
{
    auto dialog = makeDialog(QStringLiteral(""), {}); // an empty list shows no rows
    bool selected = false;
    // Starts as true, so the later check passes only if the cancel callback ran and found no
    // dialog showing.
    bool visibleInCancel = true;
    dialog->configureSelectionBlock([&](const IndexPath &) { selected = true; },
        [&] { visibleInCancel = ui::testing::visibleTableAlert() != nullptr; });
    dialog->show();
    EXPECT_TRUE(dialog->rowTexts().empty());
    EXPECT_FALSE(ui::testing::pickTableAlertRow(0));
    ASSERT_TRUE(ui::testing::cancelTableAlert());
    EXPECT_FALSE(visibleInCancel);
    EXPECT_FALSE(selected);
    EXPECT_TRUE(dialog->isClosed());
    dialog->show(); // a closed dialog does not come back
    EXPECT_EQ(ui::testing::visibleTableAlert(), nullptr);
}

TEST_F(TableAlertTest, DismissedOrOrphanedDialogsCloseWithoutCallbacks)
{
    bool called = false;
    // Both callbacks set the same flag, so one check at the end covers a choice as well as a
    // cancel.
    const auto watch = [&](TableAlert &dialog) {
        dialog.configureSelectionBlock([&](const IndexPath &) { called = true; }, [&] { called = true; });
        dialog.show();
    };
    auto tidied = makeDialog(QStringLiteral("请选择车辆"), {QStringLiteral("a")});
    watch(*tidied);
    tidied->dismiss();
    EXPECT_TRUE(tidied->isClosed());
    EXPECT_EQ(tidied->rowTexts(), std::vector<QString> {QStringLiteral("a")}); // still readable

    // The window it is shown over goes away: its widgets go with it, nothing dangles.
    auto orphan = makeDialog(QStringLiteral("请选择驾驶证"), {QStringLiteral("b")});
    watch(*orphan);
    ASSERT_EQ(ui::testing::visibleTableAlert(), orphan);
    delete window;
    // Keeps TearDown from deleting the window a second time.
    window = nullptr;
    EXPECT_EQ(ui::testing::visibleTableAlert(), nullptr);
    EXPECT_FALSE(ui::testing::pickTableAlertRow(0));
    EXPECT_TRUE(orphan->isClosed());
    EXPECT_EQ(orphan->tableView(), nullptr);
    EXPECT_TRUE(orphan->rowTexts().empty());
    orphan.reset();
    // Pumping before the check gives a callback that was merely delayed the chance to show up.
    ui::testing::pump();
    EXPECT_FALSE(called);
}

TEST_F(TableAlertTest, SeveralDialogsStackAndUnsharedOnesAreNotShown)
{
    auto first = makeDialog(QStringLiteral("一"), {QStringLiteral("a")});
    auto second = makeDialog(QStringLiteral("二"), {QStringLiteral("b")});
    first->show();
    second->show();
    EXPECT_EQ(TableAlert::visibleAlerts().size(), 2u);
    EXPECT_EQ(ui::testing::visibleTableAlert(), second);
    // The pick goes to the top dialog, so the second closes and the first becomes the visible one.
    // The first stays open until the loop in TearDown cancels it.
    ASSERT_TRUE(ui::testing::pickTableAlertRow(0));
    EXPECT_EQ(ui::testing::visibleTableAlert(), first);

    // A shown dialog is held by shared ownership, which an object on the stack cannot give, so
    // show leaves it invisible. With zero rows the empty cell callback is not needed.
    TableAlert onStack(QStringLiteral("栈"), QStringLiteral("取消"), [](int) { return 0; }, {});
    onStack.show();
    EXPECT_FALSE(onStack.isVisible());
}

} // namespace
