/*
 * Tests a table view that asks a data source for its rows and reports taps to a delegate, using
 * both storyboard screens and bare tables on the stack. Small recording data sources count or log
 * what the table asks and tells them, so the tests can see when cells are made, reused or
 * requested and how far sections are read. Helpers compare rectangles and shown cells with the
 * data itself. Tests change the data first and then call reloadData or insertSections, because the
 * table works from what it last read.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "demo_scenes.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/table_driver.h"
#include "platform/views/label.h"
#include "platform/views/long_press_gesture_recognizer.h"

namespace {

using ui::IndexPath;
using ui::TableView;
using ui::TableViewCell;

// Registers the demo scenes for tests that load a screen by its storyboard identifier. Tests that
// build a bare table leave the window member null, and deleting null in TearDown does nothing.
class TableViewTest : public ::testing::Test
{
protected:
    void SetUp() override { demo::registerDemoScenes(); }
    void TearDown() override
    {
        delete window;
        QCoreApplication::processEvents();
    }

    // T must be the class the scene creates for this identifier, as the cast gives a null pointer
    // otherwise. Call it once per test: the member holds one window, and a second call would lose
    // the first without deleting it.
    template <class T> std::shared_ptr<T> show(const char *sbid)
    {
        auto screen = std::dynamic_pointer_cast<T>(
            ui::Storyboard::named(demo::kStoryboard).instantiateViewControllerWithIdentifier(sbid));
        window = ui::testing::showInWindow(ui::NavigationController::withRoot(screen));
        return screen;
    }

    QWidget *window = nullptr;
};

// Records the delegate calls of a plain table.
class Recorder : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    int tableViewNumberOfRowsInSection(TableView *, int) override { return rows; }
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *table, const IndexPath &) override
    {
        // The form with an index path gives a cell even when the pool is empty and no prototype is
        // registered, so the result is returned without a null check.
        return table->dequeueReusableCellWithIdentifier("cell", {});
    }
    void tableViewDidSelectRowAtIndexPath(TableView *, const IndexPath &p) override
    {
        events.push_back("select " + text(p));
    }
    void tableViewDidDeselectRowAtIndexPath(TableView *, const IndexPath &p) override
    {
        events.push_back("deselect " + text(p));
    }
    static std::string text(const IndexPath &p) { return std::to_string(p.section) + "," + std::to_string(p.row); }

    // Read whenever the table asks, so a test can change it and reload to get a table of another
    // size.
    int rows = 4;
    // Calls in the order they arrived, as text: selecting row 3 of section 0 adds "select 0,3".
    std::vector<std::string> events;
};

TEST_F(TableViewTest, StaticTableReportsSectionAndRowOfTaps)
{
    auto screen = show<demo::StaticTableController>("sbid_static");
    TableView *table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(1), 3);
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 1}), screen->emailCell);
    EXPECT_EQ(table->footerTitleForSection(1), QStringLiteral("联系方式"));
    EXPECT_EQ(table->rectForRowAtIndexPath({2, 0}).height(), 60); // the scene's designed height
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 44);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->detailTextLabel()->text(), QStringLiteral("张三"));

    ASSERT_TRUE(ui::testing::tapRow(table, {0, 1}));
    ASSERT_TRUE(ui::testing::tapRow(table, {2, 0}));
    // The screen logged both taps in order, while the table itself keeps just the last row
    // selected.
    EXPECT_EQ(screen->taps, (std::vector<IndexPath> {{0, 1}, {2, 0}}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath> {{2, 0}})); // single selection
    // The sections are numbered 0 to 2, so there is no row to tap and the driver reports false.
    EXPECT_FALSE(ui::testing::tapRow(table, {3, 0}));
}

TEST_F(TableViewTest, ReusedCellKeepsItsEarlierStateUntilTheScreenResetsIt)
{
    auto screen = show<demo::CardListController>("sbid_cards");
    screen->cards = {{QStringLiteral("A"), true}, {QStringLiteral("B"), false}};
    TableView *table = screen->tableView();
    table->reloadData();
    // Section 1 holds the cards, one row per entry, and the cast relies on its cells being of the
    // card class. Section 0 has a row of its own, 40 points high.
    auto *first = static_cast<demo::CardCell *>(table->cellForRowAtIndexPath({1, 0}));
    auto *second = static_cast<demo::CardCell *>(table->cellForRowAtIndexPath({1, 1}));
    EXPECT_EQ(first->payTitle->text(), QStringLiteral("需要缴费"));
    EXPECT_EQ(second->payTitle->text(), QStringLiteral("无需缴费"));
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 40);
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 1}).height(), 120);

    // Now the first card needs no payment: the reused cell still shows what it showed before.
    screen->cards = {{QStringLiteral("A"), false}, {QStringLiteral("B"), false}};
    table->reloadData();
    // The reload frees both cells and hands them out again in row order, so row 0 gets the same
    // object back.
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0}), first);
    // The flag is now false, yet the old payment text remains. The screen therefore does not write
    // this label for a card without payment, while it does write the name for each card.
    EXPECT_EQ(first->payTitle->text(), QStringLiteral("需要缴费"));
    EXPECT_EQ(first->textLabel()->text(), QStringLiteral("A"));

    // More rows than before: the pool runs dry and new cells come from the prototype.
    screen->cards.push_back({QStringLiteral("C"), false});
    table->reloadData();
    // Two pooled cells serve rows 0 and 1, so row 2 gets a new one. Its payment label still has
    // the prototype's text, which is why it reads correctly without being written.
    auto *third = static_cast<demo::CardCell *>(table->cellForRowAtIndexPath({1, 2}));
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->payTitle->text(), QStringLiteral("无需缴费"));
    EXPECT_EQ(third->reuseIdentifier(), "Card_Cell");
}

TEST_F(TableViewTest, WholeSectionHighlightedUnderMultipleSelection)
{
    auto screen = show<demo::SectionListController>("sbid_sections");
    TableView *table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(table->numberOfRowsInSection(2), 5);
    EXPECT_EQ(table->footerTitleForSection(0), QString());
    EXPECT_EQ(table->footerTitleForSection(3), QStringLiteral("---长按解除预约---"));
    // The screen puts the section number in the cell's tag, so row 3 of section 2 carries 2.
    EXPECT_EQ(table->cellForRowAtIndexPath({2, 3})->tag(), 2);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->tag(), 0);

    const auto section = [](int s) {
        std::vector<IndexPath> rows;
        for (int r = 0; r < 5; ++r)
            rows.push_back({s, r});
        return rows;
    };
    // The rect of section 2 holds exactly its five rows (the neighbours only touch it).
    EXPECT_EQ(table->indexPathsForRowsInRect(table->rectForSection(2)), section(2));

    // The tap names one row, and the screen's selection handling extends the highlight to the five
    // rows of that section. This needs multiple selection, since single selection would keep just
    // one of them.
    ASSERT_TRUE(ui::testing::tapRow(table, {2, 3}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), section(2));
    for (const IndexPath &p : section(2))
        EXPECT_TRUE(table->cellForRowAtIndexPath(p)->isSelected());

    ASSERT_TRUE(ui::testing::tapRow(table, {3, 0})); // another section moves the highlight
    EXPECT_EQ(table->indexPathsForSelectedRows(), section(3));
    EXPECT_FALSE(table->cellForRowAtIndexPath({2, 0})->isSelected());

    // Under multiple selection a tap on a selected row deselects it, so the delegate gets the
    // deselect call and there clears the other four rows as well.
    ASSERT_TRUE(ui::testing::tapRow(table, {3, 4})); // a highlighted row: did-deselect clears it
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
}

TEST_F(TableViewTest, UserTapsCallTheDelegateProgrammaticSelectionDoesNot)
{
    Recorder recorder;
    TableView table;
    table.resize(320, 400);
    table.registerPrototype("cell", [] { return new TableViewCell(ui::TableViewCellStyle::Default, "cell"); });
    table.setDataSource(&recorder);
    table.setDelegate(&recorder);
    table.reloadData();

    table.selectRowAtIndexPath({0, 1}, false, ui::TableViewScrollPosition::None);
    table.selectRowAtIndexPath({0, 2}, false, ui::TableViewScrollPosition::None); // single: replaces
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::vector<IndexPath> {{0, 2}}));
    table.deselectRowAtIndexPath({0, 2}, false);
    // Two selections and a deselection made by code have left the log empty; the taps below are
    // what fill it.
    EXPECT_TRUE(recorder.events.empty());

    table.userTapRowAtIndexPath({0, 0});
    table.userTapRowAtIndexPath({0, 3});
    // The second tap reports the row that loses the selection before the row that gains it. A
    // screen that clears state on deselect can thus set it again on select.
    EXPECT_EQ(recorder.events, (std::vector<std::string> {"select 0,0", "deselect 0,0", "select 0,3"}));

    table.setAllowsMultipleSelection(true);
    table.selectRowAtIndexPath({0, 1}, false, ui::TableViewScrollPosition::None); // multiple: adds
    // Row 3 is still selected from the tap, as switching the mode drops nothing. The list is in
    // row order, not in the order of selection: row 1 was added last but comes first.
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::vector<IndexPath> {{0, 1}, {0, 3}}));
    recorder.events.clear();
    table.userTapRowAtIndexPath({0, 1});
    EXPECT_EQ(recorder.events, (std::vector<std::string> {"deselect 0,1"}));

    // A reload clears the selection.
    table.reloadData();
    EXPECT_TRUE(table.indexPathsForSelectedRows().empty());
}

TEST_F(TableViewTest, GeometryQueriesAndDequeueWithoutIndexPath)
{
    Recorder recorder;
    TableView table;
    table.resize(320, 400);
    table.setDataSource(&recorder);
    // No prototype and an empty pool: dequeue without index path gives nothing, with one a cell.
    EXPECT_EQ(table.dequeueReusableCellWithIdentifier("cell"), nullptr);
    // The index path is what matters here: with it the table makes a cell itself when it has
    // neither a free cell nor a prototype.
    EXPECT_NE(table.dequeueReusableCellWithIdentifier("cell", {0, 0}), nullptr);
    table.reloadData();
    ASSERT_EQ(table.numberOfRowsInSection(0), 4);
    EXPECT_EQ(table.contentSize().height(), 4 * 44);
    // Row 1 covers 44 to 88 points, so y = 45 falls just inside it.
    EXPECT_EQ(table.indexPathForRowAtPoint({10, 45}), (IndexPath {0, 1}));
    EXPECT_EQ(table.indexPathForRowAtPoint({10, 4 * 44 + 1}), std::nullopt); // below the rows
    EXPECT_EQ(table.indexPathForRowAtPoint({-1, 10}), std::nullopt);
    EXPECT_EQ(table.rectForSection(0), QRectF(0, 0, 320, 4 * 44));
    EXPECT_EQ(table.rectForSection(1), QRectF());
    // The rectangle spans 50 to 90 points. It cuts row 1 (44 to 88) and reaches 2 points into row
    // 2 (88 to 132), and a partly covered row counts.
    EXPECT_EQ(table.indexPathsForRowsInRect({0, 50, 320, 40}), (std::vector<IndexPath> {{0, 1}, {0, 2}}));
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 9}), nullptr);

    // After the reload the earlier cells are free again.
    TableViewCell *shown = table.cellForRowAtIndexPath({0, 0});
    // With no rows left the reload returns the cells to the pool and takes none out, so the next
    // dequeue yields the cell that row 0 had.
    recorder.rows = 0;
    table.reloadData();
    EXPECT_EQ(table.dequeueReusableCellWithIdentifier("cell"), shown);
}

// A long list whose cells show their row's text; counts the cells made and asked for.
class LongList : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    // Sets up the table completely except for the first reload, which the test does. The table
    // keeps pointers to this object as data source, delegate and inside the prototype, so it must
    // not be moved, and must be alive whenever the table asks for rows.
    explicit LongList(TableView &table, int rows, bool rowPerSection = false) : rowPerSection(rowPerSection)
    {
        for (int i = 0; i < rows; ++i)
            texts.push_back(QString::number(i));
        table.resize(320, 400);
        table.registerPrototype("row", [this] {
            ++made;
            return new TableViewCell(ui::TableViewCellStyle::Default, "row");
        });
        table.setDataSource(this);
        table.setDelegate(this);
    }
    // The same texts serve two layouts: one section with a row per text, or one section per text
    // with a single row, which the insertion test needs.
    int numberOfSectionsInTableView(TableView *) override { return rowPerSection ? static_cast<int>(texts.size()) : 1; }
    int tableViewNumberOfRowsInSection(TableView *, int) override
    {
        return rowPerSection ? 1 : static_cast<int>(texts.size());
    }
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *table, const IndexPath &p) override
    {
        ++asked;
        TableViewCell *cell = table->dequeueReusableCellWithIdentifier("row", p);
        cell->textLabel()->setText(text(p));
        return cell;
    }
    void tableViewDidSelectRowAtIndexPath(TableView *, const IndexPath &p) override { selections.push_back(p); }
    QString text(const IndexPath &p) const
    {
        return texts[static_cast<std::size_t>(rowPerSection ? p.section : p.row)];
    }

    bool rowPerSection;
    std::vector<QString> texts;
    // Counts prototype calls, while asked counts requests for a cell. When asked grows and made
    // does not, cells are being reused.
    int made = 0;
    int asked = 0;
    std::vector<IndexPath> selections;
};

// Rows in a 400-point view with half a view of margin above and below, at 44 points a row.
constexpr std::size_t kMostLiveRows = (400 + 2 * 200) / 44 + 2;

// The cells in the table's content, shown or kept in its pool.
std::vector<TableViewCell *> cellsInContent(TableView &table)
{
    std::vector<TableViewCell *> cells;
    // Pooled cells remain children of the content view, so this finds hidden ones too. The cast
    // skips children that are not cells.
    for (QObject *child : table.contentView()->children()) {
        if (auto *cell = dynamic_cast<TableViewCell *>(child))
            cells.push_back(cell);
    }
    return cells;
}

// Every cell the table shows sits on its row and shows that row's text; no other cell is visible.
void expectShownCellsMatchTheirRows(TableView &table, const LongList &list)
{
    const std::vector<TableViewCell *> cells = table.visibleCells();
    for (TableViewCell *cell : cells) {
        const auto path = table.indexPathForCell(cell);
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(path);
        EXPECT_EQ(cell->textLabel()->text(), list.text(*path)) << *path;
        EXPECT_EQ(cell->frame(), table.rectForRowAtIndexPath(*path)) << *path;
    }
    for (TableViewCell *cell : cellsInContent(table)) {
        // These tables may have no window on screen, where isVisible would be false for
        // everything. isVisibleTo asks whether the cell would show if the table did, which tells a
        // hidden pooled cell from a shown one.
        if (cell->isVisibleTo(&table)) {
            EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << "a cell of no row is shown";
        }
    }
}

TEST_F(TableViewTest, TenThousandRowsMakeCellsOnlyForTheRowsInView)
{
    TableView table;
    LongList list(table, 10000);
    table.reloadData();
    EXPECT_EQ(table.numberOfRowsInSection(0), 10000);
    EXPECT_EQ(table.contentSize().height(), 10000 * 44);
    // The limit is 800 / 44 + 2 in whole numbers, 18 + 2 = 20 cells for ten thousand rows. The two
    // extra allow for rows cut by the upper and lower edges.
    EXPECT_LE(table.visibleCells().size(), kMostLiveRows);
    EXPECT_LE(list.made, static_cast<int>(kMostLiveRows));
    expectShownCellsMatchTheirRows(table, list);

    // Scrolling anywhere shows that row's data from cells of the pool.
    for (const int row : {1, 500, 4999, 5000, 7777, 9990, 123, 0}) {
        table.setContentOffset(QPointF(0, row * 44.0));
        EXPECT_LE(table.visibleCells().size(), kMostLiveRows) << row;
        const std::vector<IndexPath> visible = table.indexPathsForVisibleRows();
        ASSERT_FALSE(visible.empty());
        // The content is 440000 points high, so the largest offset is 439600, which lies in row
        // 9990. That is 10000 - 9 - 1, the last row that can be at the top of the view. The margin
        // rows above the view are not part of this list.
        EXPECT_EQ(visible.front(), (IndexPath {0, std::min(row, 10000 - 400 / 44 - 1)}));
        for (const IndexPath &path : visible) {
            ASSERT_NE(table.cellForRowAtIndexPath(path), nullptr);
            EXPECT_EQ(table.cellForRowAtIndexPath(path)->textLabel()->text(), list.text(path));
        }
        expectShownCellsMatchTheirRows(table, list);
    }
    // All the jumps together may make at most 40 cells, so a jump has to draw on the cells that
    // the rows left behind have freed.
    EXPECT_LE(list.made, static_cast<int>(2 * kMostLiveRows));
    // Each cell made is still in the content view, either shown or pooled: none was deleted and
    // none lost track of.
    EXPECT_EQ(cellsInContent(table).size(), static_cast<std::size_t>(list.made));
    // The last row covers 439956 to 440000 points, and this is y = 439999.
    EXPECT_EQ(table.indexPathForRowAtPoint({10, 9999 * 44 + 43}), (IndexPath {0, 9999}));
    // Row 5000 starts at 220000. The rectangle runs from one point above that line to one below,
    // so it takes in the row on either side.
    EXPECT_EQ(
        table.indexPathsForRowsInRect({0, 5000 * 44 - 1, 320, 2}), (std::vector<IndexPath> {{0, 4999}, {0, 5000}}));
}

TEST_F(TableViewTest, AReloadAfterTheDataShrankShowsNoStaleRow)
{
    TableView table;
    LongList list(table, 10000);
    table.reloadData();
    // At 396000 points the view is far past the 132 points that three rows will need after the
    // data shrinks.
    table.setContentOffset(QPointF(0, 9000 * 44.0));
    ASSERT_EQ(table.indexPathsForVisibleRows().front(), (IndexPath {0, 9000}));

    list.texts = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    table.reloadData();
    EXPECT_EQ(table.contentSize().height(), 3 * 44);
    EXPECT_EQ(table.contentOffset(), QPointF(0, 0)); // back in the content, not past its end
    EXPECT_EQ(table.indexPathsForVisibleRows(), (std::vector<IndexPath> {{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(table.visibleCells().size(), 3u);
    expectShownCellsMatchTheirRows(table, list);
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 9000}), nullptr);
    EXPECT_EQ(ui::testing::rowTexts(&table), list.texts);
}

TEST_F(TableViewTest, SelectionAndLongPressNameTheRightRowAfterScrolling)
{
    // Declared before the table on purpose: locals are destroyed in reverse order, so the table
    // leaves its parent first. The other way round the window would delete a child that lives on
    // the stack. It hides the fixture's member, which stays null.
    QWidget window;
    TableView table(ui::TableViewStyle::Plain, &window);
    LongList list(table, 10000);
    window.resize(320, 400);
    window.show();
    table.reloadData();

    // Row 5000 starts at 220000 points, far outside the view, so the driver has to bring it into
    // view for the tap to land.
    ASSERT_TRUE(ui::testing::tapRow(&table, {0, 5000}));
    EXPECT_EQ(list.selections, (std::vector<IndexPath> {{0, 5000}}));
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::vector<IndexPath> {{0, 5000}}));
    TableViewCell *selected = table.cellForRowAtIndexPath({0, 5000});
    EXPECT_TRUE(selected->isSelected());

    // Away and back: the cells now at the top are not selected; the row's new cell is.
    table.setContentOffset(QPointF(0, 0));
    for (TableViewCell *cell : table.visibleCells())
        EXPECT_FALSE(cell->isSelected());
    // Row 5000 now starts 440 points below the top of the view, 40 past its lower edge but inside
    // the 200-point margin. The loop checks both ways: a selected cell must belong to that row,
    // and that row's cell must be selected.
    table.setContentOffset(QPointF(0, 4990 * 44.0));
    for (TableViewCell *cell : table.visibleCells()) {
        EXPECT_EQ(cell->isSelected(), (table.indexPathForCell(cell) == IndexPath {0, 5000}));
    }

    std::vector<std::optional<IndexPath>> began;
    auto *press = new ui::LongPressGestureRecognizer([&](ui::GestureRecognizer *recognizer) {
        if (recognizer->state() == ui::GestureRecognizerState::Began) {
            // Row 7321 starts at 322124 points, so the location must include the scroll offset for
            // the lookup to name it.
            began.push_back(table.indexPathForRowAtPoint(recognizer->locationInView(&table)));
        }
    });
    press->setMinimumPressDuration(1.0);
    table.addGestureRecognizer(press);
    // The press lasts 1.2 seconds against a minimum of 1.0, so it is recognised and does not end
    // as a tap.
    ASSERT_TRUE(ui::testing::longPressRow(&table, {0, 7321}, 1.2));
    EXPECT_EQ(began, (std::vector<std::optional<IndexPath>> {IndexPath {0, 7321}}));
    EXPECT_EQ(list.selections.size(), 1u); // the press selected nothing
    ASSERT_TRUE(ui::testing::tapRow(&table, {0, 12}));
    EXPECT_EQ(list.selections.back(), (IndexPath {0, 12}));
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::vector<IndexPath> {{0, 12}}));
}

TEST_F(TableViewTest, InsertedSectionsKeepTheCellsOfTheRowsShown)
{
    TableView table;
    LongList list(table, 3, true);
    table.reloadData();
    table.selectRowAtIndexPath({1, 0}, false, ui::TableViewScrollPosition::None);
    const std::vector<TableViewCell *> before = table.visibleCells();
    ASSERT_EQ(before.size(), 3u);
    for (TableViewCell *cell : before)
        cell->setTag(7); // a reload would not know of this
    // Remembers the count so far, so that the check below sees just the requests caused by the
    // insertion.
    const int asked = list.asked;

    // A page appended under the rows: only the new rows in view are asked for.
    for (int i = 3; i < 13; ++i)
        list.texts.push_back(QString::number(i));
    // The data source must hold the new sections before this call, since the table compares its
    // count with the old count plus the inserted one: 3 + 10 = 13.
    table.insertSections(3, 10);
    EXPECT_EQ(table.numberOfSections(), 13);
    EXPECT_EQ(table.contentSize().height(), 13 * 44);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(table.cellForRowAtIndexPath({s, 0}), before[static_cast<std::size_t>(s)]);
    for (TableViewCell *cell : before)
        EXPECT_EQ(cell->tag(), 7);
    // Three of the live cells were there before, so the number of requests must equal the live
    // cells minus three. One more would mean that an old row was asked for again.
    EXPECT_EQ(list.asked - asked, static_cast<int>(table.visibleCells().size()) - 3);
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::vector<IndexPath> {{1, 0}}));
    expectShownCellsMatchTheirRows(table, list);

    // Sections put in front of others move them, their cells and the selection down.
    list.texts.insert(list.texts.begin() + 1, {QStringLiteral("新甲"), QStringLiteral("新乙")});
    table.insertSections(1, 2);
    // Two sections went in at index 1, so old section 1 is now section 3, with the same cell
    // object and still selected.
    EXPECT_EQ(table.cellForRowAtIndexPath({3, 0}), before[1]);
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::vector<IndexPath> {{3, 0}}));
    EXPECT_TRUE(before[1]->isSelected());
    expectShownCellsMatchTheirRows(table, list);

    // A count that does not agree with the data source reads everything again.
    list.texts.push_back(QStringLiteral("末"));
    list.texts.push_back(QStringLiteral("尾"));
    // The table knew 15 sections and is told of one more, but the data source now has 17. As 16
    // does not match, it starts afresh, and the selection is lost as in a reload.
    table.insertSections(15, 1);
    EXPECT_EQ(table.numberOfSections(), 17);
    EXPECT_TRUE(table.indexPathsForSelectedRows().empty());
    expectShownCellsMatchTheirRows(table, list);
}

// Sections of a few shapes, in runs of equal neighbours and with neighbours that share only
// their first rows; tells which sections the table has asked about.
class ShapedSections : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    // One section as the data describes it. An empty title means no header or footer and takes no
    // space, and the number of heights is the number of rows, which may be zero.
    struct Section
    {
        QString header;
        QString footer;
        std::vector<double> heights;
    };

    ShapedSections(TableView &table, int count)
    {
        const std::vector<Section> kinds = {{{}, {}, {44}}, {QStringLiteral("甲"), {}, {44, 44, 60}},
            {{}, {}, {44, 60}}, {{}, QStringLiteral("注"), {}}, {{}, {}, {44, 44, 60, 10}}};
        for (int i = 0; i < count; ++i)
            sections.push_back(kinds[static_cast<std::size_t>((i / 3 + i / 7) % 5)]);
        table.resize(320, 400);
        table.registerPrototype("row", [] { return new TableViewCell(ui::TableViewCellStyle::Default, "row"); });
        table.setDataSource(this);
        table.setDelegate(this);
    }
    int numberOfSectionsInTableView(TableView *) override { return static_cast<int>(sections.size()); }
    int tableViewNumberOfRowsInSection(TableView *, int s) override
    {
        // Asking for the row count is what marks a section as read. Repeats are kept, so the
        // length of the list shows whether a section was asked about twice.
        asked.push_back(s);
        return static_cast<int>(at(s).heights.size());
    }
    QString tableViewTitleForHeaderInSection(TableView *, int s) override { return at(s).header; }
    QString tableViewTitleForFooterInSection(TableView *, int s) override { return at(s).footer; }
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *table, const IndexPath &p) override
    {
        return table->dequeueReusableCellWithIdentifier("row", p);
    }
    double tableViewHeightForRowAtIndexPath(TableView *, const IndexPath &p) override
    {
        return at(p.section).heights[static_cast<std::size_t>(p.row)];
    }
    const Section &at(int s) const { return sections[static_cast<std::size_t>(s)]; }

    std::vector<Section> sections;
    std::vector<int> asked;
};

// Every section's and row's rectangle, its footer and the content size are those the data gives
// (titled headers and footers take 30 points in a plain table).
void expectGeometryOfTheData(TableView &table, const ShapedSections &data)
{
    ASSERT_EQ(table.numberOfSections(), static_cast<int>(data.sections.size()));
    double top = 0;
    for (int s = 0; s < table.numberOfSections(); ++s) {
        const ShapedSections::Section &section = data.at(s);
        // Works out the expected positions by plain addition from the top. A section with a header
        // and rows of 44, 44 and 60 points has its first row 30 below its top and is 30 + 148 =
        // 178 high.
        double y = top + (section.header.isEmpty() ? 0 : 30);
        ASSERT_EQ(table.numberOfRowsInSection(s), static_cast<int>(section.heights.size())) << s;
        for (std::size_t r = 0; r < section.heights.size(); ++r) {
            ASSERT_EQ(table.rectForRowAtIndexPath({s, static_cast<int>(r)}), QRectF(0, y, 320, section.heights[r]))
                << s << "," << r;
            y += section.heights[r];
        }
        y += section.footer.isEmpty() ? 0 : 30;
        // The section's rectangle includes its header and footer, so one with a footer and no rows
        // is still 30 points high.
        ASSERT_EQ(table.rectForSection(s), QRectF(0, top, 320, y - top)) << s;
        ASSERT_EQ(table.footerTitleForSection(s), section.footer) << s;
        top = y;
    }
    EXPECT_EQ(table.contentSize(), QSizeF(320, top));
}

TEST_F(TableViewTest, SectionsAreReadAsFarAsTheViewReachesUntilMoreIsNeeded)
{
    TableView table;
    ShapedSections data(table, 3000);
    table.reloadData();
    // The view and its margin reach 600 points: a few sections, not thousands.
    ASSERT_FALSE(data.asked.empty());
    // Sections 0 to 2 take 132 points together and 3 to 5 take 178 each, so 600 points are passed
    // within section 5. The limit of 30 leaves the table room to read somewhat ahead.
    EXPECT_LT(*std::max_element(data.asked.begin(), data.asked.end()), 30);
    EXPECT_EQ(table.indexPathsForVisibleRows().front(), (IndexPath {0, 0}));

    // A question about a far row reads up to it; the content size reads the rest.
    EXPECT_EQ(table.numberOfRowsInSection(1200), static_cast<int>(data.at(1200).heights.size()));
    EXPECT_EQ(*std::max_element(data.asked.begin(), data.asked.end()), 1200);
    const double height = table.contentSize().height();
    EXPECT_EQ(*std::max_element(data.asked.begin(), data.asked.end()), 2999);
    // Reading up to section 1200 and then on to the end came to 3000 requests, so the second step
    // continued where the first had stopped.
    EXPECT_EQ(data.asked.size(), 3000u); // each section once
    table.reloadData();
    // After the reload little has been read, so this answer again needs the whole height: the
    // content less the 400 points of the view.
    EXPECT_EQ(table.maximumContentOffset(), QPointF(0, height - 400));
    expectGeometryOfTheData(table, data);

    // Scrolled to the end and back, every cell shown sits on its row.
    table.reloadData();
    table.setContentOffset(table.maximumContentOffset());
    for (TableViewCell *cell : table.visibleCells()) {
        const auto path = table.indexPathForCell(cell);
        ASSERT_TRUE(path);
        EXPECT_EQ(cell->frame(), table.rectForRowAtIndexPath(*path));
    }
    // Section 2999 has shape 2, because 999 + 428 = 1427 leaves 2 when divided by 5. That gives
    // two rows and no footer, so the last point of the content lies in row 1.
    const int lastRow = static_cast<int>(data.at(2999).heights.size()) - 1;
    ASSERT_GE(lastRow, 0);
    EXPECT_EQ(table.indexPathForRowAtPoint({10, height - 1}), (IndexPath {2999, lastRow}));

    // Sections put among those read and among those not read yet.
    table.setContentOffset(QPointF(0, 0));
    // Reloading at the top forgets what the trip to the end had read. Index 1 then lies among the
    // sections read and index 2500 among those not read yet, which are the two cases to test.
    table.reloadData();
    const ShapedSections::Section titled = {QStringLiteral("新"), QStringLiteral("尾"), {70, 44}};
    data.sections.insert(data.sections.begin() + 1, 2, titled);
    table.insertSections(1, 2);
    data.sections.insert(data.sections.begin() + 2500, titled);
    table.insertSections(2500, 1);
    data.sections.push_back(titled);
    // 3000 sections plus two plus one make 3003, so this index is the end of the table and the
    // section is appended.
    table.insertSections(3003, 1);
    expectGeometryOfTheData(table, data);
}

TEST_F(TableViewTest, RecognisedLongPressSelectsNoRowShortPressStaysATap)
{
    auto screen = show<demo::StaticTableController>("sbid_static");
    TableView *table = screen->tableView();
    std::vector<std::optional<IndexPath>> began;
    auto *press = new ui::LongPressGestureRecognizer([&](ui::GestureRecognizer *recognizer) {
        if (recognizer->state() == ui::GestureRecognizerState::Began) {
            began.push_back(table->indexPathForRowAtPoint(recognizer->locationInView(table)));
        }
    });
    press->setMinimumPressDuration(1.0);
    table->addGestureRecognizer(press);

    ASSERT_TRUE(ui::testing::longPressRow(table, {1, 2}, 1.2));
    EXPECT_EQ(began, (std::vector<std::optional<IndexPath>> {IndexPath {1, 2}}));
    EXPECT_TRUE(screen->taps.empty());
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());

    // Half a second is below the minimum of 1.0, so the recogniser does not begin and the release
    // counts as an ordinary tap on the row.
    ASSERT_TRUE(ui::testing::longPressRow(table, {1, 0}, 0.5));
    EXPECT_EQ(began.size(), 1u);
    EXPECT_EQ(screen->taps, (std::vector<IndexPath> {{1, 0}}));
}

TEST_F(TableViewTest, CellStylesAndFirstResponder)
{
    TableViewCell plain;
    TableViewCell detail(ui::TableViewCellStyle::RightDetail, "rid");
    plain.textLabel()->setText(QStringLiteral("文字"));
    detail.detailTextLabel()->setText(QStringLiteral("已审核"));
    EXPECT_EQ(detail.reuseIdentifier(), "rid");
    // The default style has a detail label too, but hidden, so code can reach it without a null
    // check.
    EXPECT_TRUE(plain.detailTextLabel()->isHidden());
    EXPECT_FALSE(detail.detailTextLabel()->isHidden());
    EXPECT_TRUE(plain.canBecomeFirstResponder());
    EXPECT_TRUE(detail.becomeFirstResponder());
    EXPECT_TRUE(detail.isFirstResponder());
    detail.setSelected(true, true);
    EXPECT_TRUE(detail.isSelected());
    // Reuse clears the selection but leaves the label texts alone, so a screen must write each
    // text it depends on when it fills a cell.
    detail.prepareForReuse();
    EXPECT_FALSE(detail.isSelected());
    EXPECT_EQ(detail.detailTextLabel()->text(), QStringLiteral("已审核"));
    // Gives up first responder while the cell still exists, as it is destroyed at the end of this
    // scope.
    detail.resignFirstResponder();
}

} // namespace
