/*
 * Plays presses, drags and taps on shown views and checks whether a recogniser, a button, the edit
 * menu or a table row answers them. In ListScreen a recognised press selects a row, makes it first
 * responder and shows the menu; the chosen action then climbs from that row through the list and
 * root view to the screen, which records it. The menu controller is one shared object, so the
 * fixture hides it after each of its tests. Long-press times are nominal seconds, shortened by the
 * scale the fixture sets.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/view_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/menu_controller.h"
#include "platform/runtime/time_scale.h"
#include "platform/testing/drivers.h"
#include "platform/views/button.h"
#include "platform/views/image_view.h"
#include "platform/views/long_press_gesture_recognizer.h"
#include "platform/views/scroll_view.h"
#include "platform/views/tap_gesture_recognizer.h"
#include "platform/views/view.h"

namespace {

using State = ui::GestureRecognizerState;

// A row that may become first responder, as every table cell can.
class Row : public ui::View
{
public:
    using ui::View::View;
    // The menu's action is looked up from the first responder upwards, so a row has to accept that
    // role.
    bool canBecomeFirstResponder() const override { return true; }
};

// A list screen in the shape of "my licences": rows in a scrolling list with a long-press
// recogniser of 1.0 s; a recognised press makes the row first responder and shows the edit menu
// with "删除", whose action the screen performs.
class ListScreen : public ui::ViewController
{
public:
    void build()
    {
        list = new ui::ScrollView(view());
        list->setFrame(QRectF(0, 0, 320, 400));
        // 20 rows of 44 make 880 points of content in a list 400 high, so it can be scrolled.
        list->setContentSize(QSizeF(320, 44 * 20));
        for (int i = 0; i < 20; ++i) {
            auto *row = new Row(QRectF(0, 44 * i, 320, 44), list);
            // Tags are the row index plus one, so row 2 has tag 3 and 0 is left to mean that no
            // row is selected.
            row->setTag(i + 1);
            auto *button = new ui::Button(row);
            // The button covers its whole row, so a finger on the row lands on the button and a
            // long press has to take the touch away from it.
            button->setFrame(QRectF(0, 0, 320, 44));
            button->addTapHandler([this, i](ui::Button *) { taps.push_back(i + 1); });
            rows.push_back(row);
        }
        auto *press = new ui::LongPressGestureRecognizer([this](ui::GestureRecognizer *r) { longPress(r); });
        press->setMinimumPressDuration(1.0);
        // The recogniser sits on the list, not on the rows, so one of them serves all 20 and
        // reports places in the list's coordinates.
        list->addGestureRecognizer(press);
        recognizer = press;
        // Records whichever tag is selected when the action runs, so longPress has to have set it
        // before.
        registerAction("item_DeleteAction:", [this](ui::Responder *) { deleted.push_back(selectedTag); });
    }

    // Runs for each state the recogniser reports, Began and Ended for one full press. Every state
    // is recorded, but only Began acts, or the release would show the menu a second time.
    void longPress(ui::GestureRecognizer *r)
    {
        states.push_back(r->state());
        if (r->state() != State::Began) {
            return;
        }
        // The point is in content coordinates, the same ones the row frames use, so the comparison
        // below also holds when the list is scrolled.
        const QPointF p = r->locationInView(list);
        locations.push_back(p);
        for (Row *row : rows) {
            if (row->frame().contains(p)) {
                selectedTag = row->tag();
                // Has to come before the menu is shown, because the menu stays hidden when nobody
                // on the responder chain can perform its items.
                row->becomeFirstResponder();
                ui::MenuController &menu = ui::MenuController::shared();
                menu.setMenuItems({ui::MenuItem {QStringLiteral("删除"), "item_DeleteAction:"}});
                menu.setTargetRect(QRectF(p.x(), p.y(), 50, 50), list);
                menu.setMenuVisible(true, true);
            }
        }
    }

    ui::ScrollView *list = nullptr;
    std::vector<Row *> rows;
    ui::LongPressGestureRecognizer *recognizer = nullptr;
    std::vector<State> states;
    std::vector<QPointF> locations;
    // Both lists hold row tags, not indices, in the order in which the taps or deletions happened.
    std::vector<int> taps;
    std::vector<int> deleted;
    int selectedTag = 0;
};

class GestureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Time::setScale(0.05); // 1.0 s nominal = 50 ms
        screen = std::make_shared<ListScreen>();
        screen->view()->setFrame(QRectF(0, 0, 320, 480));
        screen->build();
        // A fatal failure here keeps the test body from running on a window that never became
        // active.
        ASSERT_TRUE(ui::testing::showAndActivate(screen->view()));
    }
    void TearDown() override
    {
        // Without this a menu left up by one test would still be showing when the next one starts.
        ui::MenuController::shared().setMenuVisible(false, false);
        // One test lets the screen go itself, so the pointer may be null here.
        if (screen) {
            screen->view()->hide();
        }
    }
    // The button inside row `index` (what the finger lands on).
    QWidget *buttonOf(int index) { return screen->rows[static_cast<std::size_t>(index)]->subviews().front(); }

    std::shared_ptr<ListScreen> screen;
};

TEST_F(GestureTest, APressOfOneSecondIsALongPressAndSwallowsTheTap)
{
    // Holds for 1.5 s nominal against the required 1.0 s, which at scale 0.05 is 75 ms against 50
    // ms.
    ui::testing::longPress(buttonOf(2), QPointF(30, 20), 1.5);
    EXPECT_EQ(screen->states, (std::vector<State> {State::Began, State::Ended}));
    EXPECT_TRUE(screen->taps.empty()); // the release did not reach the row's button
    EXPECT_EQ(screen->selectedTag, 3);
    EXPECT_TRUE(screen->rows[2]->isFirstResponder());
    // The record keeps the nominal 1.0, not the 50 ms really waited.
    EXPECT_EQ(ui::Time::nominalDelays(QStringLiteral("longPress")), std::vector<double> {1.0});
}

TEST_F(GestureTest, AHalfSecondPressIsAnOrdinaryTap)
{
    // 0.5 s nominal is 25 ms, half of what is needed. The handler hears nothing of the failed
    // press, which shows only in the recogniser's own state.
    ui::testing::longPress(buttonOf(2), QPointF(30, 20), 0.5);
    EXPECT_TRUE(screen->states.empty());
    EXPECT_EQ(screen->taps, std::vector<int> {3});
    EXPECT_EQ(screen->recognizer->state(), State::Failed);
}

TEST_F(GestureTest, LocationIsInContentCoordinatesOfTheScrolledList)
{
    // 132 is 3 * 44, so row 4 begins 44 points below the top of the list. A finger 10 points into
    // it must be reported at y = 4 * 44 + 10 = 186, not at the 54 seen on screen.
    screen->list->setContentOffset(QPointF(0, 132)); // row 3 (tag 4) at the top
    ui::testing::longPress(buttonOf(4), QPointF(40, 10), 1.5);
    ASSERT_EQ(screen->locations.size(), 1u);
    EXPECT_EQ(screen->locations[0], QPointF(40, 44 * 4 + 10));
    EXPECT_EQ(screen->selectedTag, 5);
}

TEST_F(GestureTest, MovingBeforeTheDurationCancelsThePress)
{
    ui::testing::drag(buttonOf(1), QPointF(30, 20), QPointF(30, 60), 4);
    // Waits longer than the press duration, so a timer still running after the drag would have
    // fired and left a state.
    ui::testing::waitNominal(1.5);
    EXPECT_TRUE(screen->states.empty());
}

TEST_F(GestureTest, MenuItemActionTravelsUpTheChainToTheScreen)
{
    ui::testing::longPress(buttonOf(6), QPointF(100, 20), 1.5);
    ui::MenuController &menu = ui::MenuController::shared();
    ASSERT_TRUE(menu.isMenuVisible());
    // The rectangle starts at the finger, 6 * 44 + 20 = 284 points down the list's content.
    EXPECT_EQ(menu.targetRect(), QRectF(100, 44 * 6 + 20, 50, 50));
    EXPECT_EQ(menu.targetView(), screen->list);
    ASSERT_EQ(menu.visibleItems().size(), 1u);
    EXPECT_EQ(menu.visibleItems()[0].title, QStringLiteral("删除"));
    ASSERT_NE(menu.menuWidget(), nullptr);
    EXPECT_TRUE(menu.menuWidget()->isVisible());

    // The row, the list and the root view cannot perform it; the screen can.
    EXPECT_EQ(screen->rows[6]->targetForAction("item_DeleteAction:", nullptr), screen.get());
    ASSERT_TRUE(menu.trigger(0));
    EXPECT_EQ(screen->deleted, std::vector<int> {7});
    EXPECT_FALSE(menu.isMenuVisible());
    // The first trigger closed the menu, so a second one finds nothing to perform and the row is
    // not deleted twice.
    EXPECT_FALSE(menu.trigger(0));
}

TEST_F(GestureTest, AClickOnTheShownItemSendsItsAction)
{
    ui::testing::longPress(buttonOf(2), QPointF(100, 20), 1.5);
    ui::MenuController &menu = ui::MenuController::shared();
    ASSERT_TRUE(menu.isMenuVisible());
    // Asking for a title the menu does not show must fail and leave the menu open for the next
    // choice.
    EXPECT_FALSE(ui::testing::chooseMenuItem(QStringLiteral("复制")));
    ASSERT_TRUE(ui::testing::chooseMenuItem(QStringLiteral("删除")));
    EXPECT_EQ(screen->deleted, std::vector<int> {3});
    EXPECT_FALSE(menu.isMenuVisible());
}

TEST_F(GestureTest, AMenuLeftUpByAScreenThatIsGoneReachesNothing)
{
    ui::testing::longPress(buttonOf(1), QPointF(100, 20), 1.5);
    ui::MenuController &menu = ui::MenuController::shared();
    ASSERT_TRUE(menu.isMenuVisible());
    // The screen goes while its menu is up; its views are deleted by the event loop only.
    QPointer<ui::View> root = screen->view();
    screen.reset();
    ASSERT_FALSE(root.isNull());
    // While the screen lives, the chain goes on from its root view to the screen. That link has to
    // end with the screen, or the trigger below would follow it into a destroyed object.
    EXPECT_EQ(root->nextResponder(), nullptr);
    EXPECT_FALSE(menu.trigger(0)); // the chain from the pressed row ends at the leftover view
    ui::testing::pump();
    EXPECT_TRUE(root.isNull());
}

TEST_F(GestureTest, MenuStaysHiddenWhenNoResponderCanPerformItsItem)
{
    // Gives the lookup a chain to walk, so the menu stays hidden because nobody on it performs
    // "copy:", not because there is no first responder.
    screen->rows[0]->becomeFirstResponder();
    ui::MenuController &menu = ui::MenuController::shared();
    menu.setMenuItems({ui::MenuItem {QStringLiteral("复制"), "copy:"}});
    menu.setTargetRect(QRectF(0, 0, 50, 50), screen->list);
    menu.setMenuVisible(true, true);
    EXPECT_FALSE(menu.isMenuVisible());
    EXPECT_TRUE(menu.visibleItems().empty());
}

TEST(TapGesture, TapOnAViewWithARecogniserFiresOnceAndKeepsTheTapFromTheButtonBelow)
{
    ui::View root(QRectF(0, 0, 320, 200));
    ASSERT_TRUE(ui::testing::showAndActivate(&root));
    auto *picture = new ui::View(QRectF(10, 10, 100, 60), &root);
    auto *button = new ui::Button(picture);
    button->setFrame(QRectF(0, 0, 100, 60));
    int buttonTaps = 0;
    button->addTapHandler([&](ui::Button *) { ++buttonTaps; });
    std::vector<State> states;
    // The recogniser belongs to the parent of the button, so a tap aimed at the button must be
    // taken by the view around it. A tap reports Ended alone, with no Began before it.
    picture->addGestureRecognizer(
        new ui::TapGestureRecognizer([&](ui::GestureRecognizer *r) { states.push_back(r->state()); }));
    ui::testing::tap(button);
    EXPECT_EQ(states, std::vector<State> {State::Ended});
    EXPECT_EQ(buttonTaps, 0);

    // With user interaction off the view takes no touches: no recogniser, nothing below it.
    picture->setUserInteractionEnabled(false);
    picture->gestureRecognizers().front()->simulate(QPointF(5, 5)); // code may still play it
    EXPECT_EQ(states.size(), 2u);
}

TEST(TapGesture, DelegateCanRefuse)
{
    ui::View root(QRectF(0, 0, 100, 100));
    class Refuse : public ui::GestureRecognizerDelegate
    {
    public:
        bool gestureRecognizerShouldBegin(ui::GestureRecognizer *) override { return false; }
    } refuse;
    int fired = 0;
    auto *tap = new ui::TapGestureRecognizer([&](ui::GestureRecognizer *) { ++fired; });
    tap->setDelegate(&refuse);
    root.addGestureRecognizer(tap);
    // The delegate is asked before the handler is called; its refusal leaves the state Failed and
    // the recogniser still attached to the view.
    tap->simulate(QPointF(1, 1));
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(tap->state(), State::Failed);
    EXPECT_EQ(root.gestureRecognizers(), std::vector<ui::GestureRecognizer *> {tap});
}

} // namespace

namespace {

// A picture in a static table cell that takes taps (the real-name photos): the tap reaches the
// picture's recogniser and does not also select the row.
TEST(TapGesture, APictureInATableCellTakesTheTapInsteadOfTheRow)
{
    class Rows : public ui::TableViewDelegate
    {
    public:
        double tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &) override { return 120; }
        void tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &path) override
        {
            selected.push_back(path.row);
        }
        std::vector<int> selected;
    } rows;
    ui::TableView table(ui::TableViewStyle::Grouped);
    table.setFrame(QRectF(0, 0, 320, 400));
    table.setDelegate(&rows);
    auto *cell = new ui::TableViewCell();
    auto *photo = new ui::ImageView(cell->contentView());
    // The picture covers x 17 to 152 and y 12 to 102 of a row 120 high, so the later tap at (250,
    // 60) falls beside it.
    photo->setFrame(QRectF(17, 12, 135, 90));
    photo->setUserInteractionEnabled(true);
    int taps = 0;
    photo->addGestureRecognizer(new ui::TapGestureRecognizer([&](ui::GestureRecognizer *) { ++taps; }));
    table.setStaticSections({ui::TableView::StaticSection {{cell}, QString(), QString()}});
    table.reloadData();
    ASSERT_TRUE(ui::testing::showAndActivate(&table));
    ui::testing::tap(photo);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(rows.selected.empty());
    ui::testing::tapAt(cell, QPointF(250, 60)); // beside the picture: an ordinary row tap
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(rows.selected, std::vector<int> {0});

    // A click of the window system reaches the window first and the picture only after that.
    ASSERT_NE(table.windowHandle(), nullptr);
    // Sent to the window and not to the picture, so it takes the whole delivery path. The count
    // must rise by exactly one and the row must stay out of it.
    QTest::mouseClick(
        table.windowHandle(), Qt::LeftButton, Qt::NoModifier, photo->mapTo(&table, photo->rect().center()));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(rows.selected, std::vector<int> {0});
    table.hide();
}

} // namespace
