/*
 * Exercises ui::AlertView under GoogleTest: how buttons are numbered, what the delegate hears, and
 * how an alert lives on screen. Tests that only ask about indexes build the alert on the stack and
 * never show it. Tests that show one create it with new, because a shown alert deletes itself
 * after dismissal, and they call shownWindow() first. The alert leaves the visible list before its
 * object is deleted, so a test calls ui::testing::pump() before it checks that the object is gone.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/overlays/alert_view.h"
#include "platform/runtime/application.h"
#include "platform/testing/drivers.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/button.h"
#include "platform/views/view.h"

namespace {

using ui::AlertView;

// Writes down every delegate call as "clicked 1", "will 1", "did 1".
class RecordingDelegate : public ui::AlertViewDelegate
{
public:
    // The three overrides append to one list, so a test can compare the order across kinds of call
    // as well as the indexes. The alert argument is not recorded, so entries from two alerts
    // sharing a recorder could not be told apart.
    void alertViewClickedButtonAtIndex(AlertView *, int index) override
    {
        calls.push_back("clicked " + std::to_string(index));
    }
    void alertViewWillDismissWithButtonIndex(AlertView *, int index) override
    {
        calls.push_back("will " + std::to_string(index));
    }
    void alertViewDidDismissWithButtonIndex(AlertView *, int index) override
    {
        calls.push_back("did " + std::to_string(index));
    }
    std::vector<std::string> calls;
};

// Looks the button up by object name, so index 2 searches for "alertButton2". findChild() returns
// nullptr when no child has that name, so callers must pass an index the alert really has.
QPushButton *buttonOf(AlertView *alert, int index)
{
    return alert->findChild<QPushButton *>(QStringLiteral("alertButton%1").arg(index));
}

// The application's window, shown, with nothing of an earlier test's alerts on it.
ui::View *shownWindow()
{
    // The pointer is borrowed from the application. Tests delete the views they add to the window,
    // but not the window itself.
    ui::View *window = ui::Application::window();
    ui::testing::showAndActivate(window);
    return window;
}

// One row of the numbering table: the titles given to the constructor, then the answers expected.
// In both index fields, -1 means that there is no such button.
struct IndexCase
{
    const char *shape;
    QString cancel;
    QStringList others;
    int cancelIndex;
    int firstOther;
    // Gives both the expected button count and the title at each index, so a row cannot state a
    // count that disagrees with its titles.
    QStringList titlesInIndexOrder;
};

// The rule under test: a cancel button takes index 0 and pushes the others to 1 and up; without
// one, the others start at 0.
TEST(AlertView, ButtonIndexesFollowThePlatformRule)
{
    const std::vector<IndexCase> cases = {
        // The update prompt: cancel 0, the other button 1.
        {"cancel and one other", QStringLiteral("取消"), {QStringLiteral("更新")}, 0, 1,
            {QStringLiteral("取消"), QStringLiteral("更新")}},
        // The login failure: no cancel button, so "OK" is 0.
        {"no cancel", QString(), {QStringLiteral("OK")}, -1, 0, {QStringLiteral("OK")}},
        // The message box: only a cancel button.
        {"cancel only", QStringLiteral("确定"), {}, 0, -1, {QStringLiteral("确定")}},
        // The authority choice: cancel 0, then the cities 1..3 in the order given.
        {"cancel and three others", QStringLiteral("取消"),
            {QStringLiteral("岵A"), QStringLiteral("岵B"), QStringLiteral("岵C")}, 0, 1,
            {QStringLiteral("取消"), QStringLiteral("岵A"), QStringLiteral("岵B"), QStringLiteral("岵C")}},
        // The activity alert: no buttons at all.
        {"no buttons", QString(), {}, -1, -1, {}},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(c.shape);
        AlertView alert(QStringLiteral("提示"), QString(), nullptr, c.cancel, c.others);
        // A wrong count ends the test here, since the title comparisons below would run over
        // indexes the alert does not have.
        ASSERT_EQ(alert.numberOfButtons(), c.titlesInIndexOrder.size());
        EXPECT_EQ(alert.cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(alert.firstOtherButtonIndex(), c.firstOther);
        for (int i = 0; i < c.titlesInIndexOrder.size(); ++i) {
            EXPECT_EQ(alert.buttonTitleAtIndex(i), c.titlesInIndexOrder[i]) << "index " << i;
        }
        // numberOfButtons() is the first index past the end. QString treats null and empty as
        // equal, so either kind of blank title passes.
        EXPECT_EQ(alert.buttonTitleAtIndex(alert.numberOfButtons()), QString());
    }
}

TEST(AlertView, EmptyOtherTitlesAreSkippedAndAddedButtonsTakeTheNextIndex)
{
    // The blank title in the middle uses up no index: cancel is 0, the first city 1, the second
    // city 2. That makes three buttons, so the one added later gets index 3.
    AlertView alert(QStringLiteral("请选择发证机关"), QString(), nullptr, QStringLiteral("取消"),
        {QStringLiteral("岵A"), QString(), QStringLiteral("岵B")});
    EXPECT_EQ(alert.numberOfButtons(), 3);
    EXPECT_EQ(alert.buttonTitleAtIndex(2), QStringLiteral("岵B"));
    EXPECT_EQ(alert.buttonTitleAtIndex(-1), QString());
    EXPECT_EQ(alert.addButtonWithTitle(QStringLiteral("岵C")), 3);
    EXPECT_EQ(alert.buttonTitleAtIndex(3), QStringLiteral("岵C"));
    EXPECT_EQ(alert.cancelButtonIndex(), 0);

    // Starting from no buttons, the first one added becomes index 0 and moves
    // firstOtherButtonIndex() from -1 to 0.
    AlertView noCancel(QStringLiteral("登录失败"), QString(), nullptr, QString(), {});
    EXPECT_EQ(noCancel.firstOtherButtonIndex(), -1);
    EXPECT_EQ(noCancel.addButtonWithTitle(QStringLiteral("OK")), 0);
    EXPECT_EQ(noCancel.firstOtherButtonIndex(), 0);
}

TEST(AlertView, PressingEachButtonTellsTheDelegateItsIndexThenCloses)
{
    shownWindow();
    struct Shape
    {
        QString cancel;
        QStringList others;
    };
    for (const Shape &shape :
        {Shape {QStringLiteral("取消"), {QStringLiteral("岵A"), QStringLiteral("岵B"), QStringLiteral("岵C")}},
            Shape {QString(), {QStringLiteral("OK")}}, Shape {QStringLiteral("取消"), {QStringLiteral("更新")}}}) {
        // Cancel plus three others gives 4 rounds, the lone "OK" gives 1, and cancel plus one
        // other gives 2.
        const int count = static_cast<int>(shape.others.size()) + (shape.cancel.isEmpty() ? 0 : 1);
        // Every index needs its own alert, because a press closes the alert and leads to its
        // deletion.
        for (int index = 0; index < count; ++index) {
            RecordingDelegate delegate;
            auto *alert
                = new AlertView(QStringLiteral("请选择发证机关"), QString(), &delegate, shape.cancel, shape.others);
            alert->show();
            ASSERT_TRUE(alert->isShowing());
            // QPointer turns null when its QObject is destroyed, so the deletion can be checked
            // later without touching a dangling pointer.
            QPointer<AlertView> watched(alert);
            // A press on the drawn button, as a user makes it.
            ui::testing::tap(buttonOf(alert, index));
            // The parentheses around the vector are needed: the preprocessor would otherwise split
            // the braced list at its commas into extra macro arguments.
            EXPECT_EQ(delegate.calls,
                (std::vector<std::string> {"clicked " + std::to_string(index), "will " + std::to_string(index),
                    "did " + std::to_string(index)}))
                << "button " << index << " of " << count;
            // Checked before pump(), so the alert must already have left the visible list when
            // tap() returns, even if its object still exists.
            EXPECT_TRUE(AlertView::visibleAlerts().empty());
            // A shown alert deletes itself once dismissed.
            ui::testing::pump();
            EXPECT_TRUE(watched.isNull());
        }
    }
}

TEST(AlertView, ShowReturnsAtOnceAndSeveralStayUpNewestOnTop)
{
    shownWindow();
    auto *first
        = new AlertView(QStringLiteral("提示"), QStringLiteral("注册成功"), nullptr, QStringLiteral("确定"), {});
    auto *second
        = new AlertView(QStringLiteral("提示"), QStringLiteral("变更成功"), nullptr, QStringLiteral("确定"), {});
    // Neither call waits for an answer (a nested event loop would stop the test here).
    first->show();
    second->show();
    first->show(); // showing a shown alert changes nothing
    // The repeated show() must neither list the first alert twice nor bring it to the top; the
    // order stays first, second.
    EXPECT_EQ(ui::testing::alerts(), (std::vector<AlertView *> {first, second}));
    EXPECT_EQ(ui::testing::topAlert(), second);
    EXPECT_TRUE(first->isVisible() && second->isVisible());

    // clickAlertButton() takes only a button index and presses the top alert. The first call
    // therefore closes the second alert, the next closes the first, and the last returns false
    // because nothing is left.
    EXPECT_TRUE(ui::testing::clickAlertButton(0));
    EXPECT_EQ(ui::testing::alerts(), std::vector<AlertView *> {first});
    EXPECT_TRUE(ui::testing::clickAlertButton(0));
    EXPECT_TRUE(ui::testing::alerts().empty());
    EXPECT_FALSE(ui::testing::clickAlertButton(0));
}

TEST(AlertView, AShownAlertIsABox270PointsWideCentredOverTheWindow)
{
    ui::View *window = shownWindow();
    auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("网络错误或服务器未知错误,请检查并尝试重启软件"),
        nullptr, QStringLiteral("关闭程序"), {});
    alert->show();
    EXPECT_TRUE(alert->isVisible());
    // mapTo() requires the window to be an ancestor of the alert, so the test stops here if it is
    // not.
    ASSERT_TRUE(alert->isDescendantOf(window));
    // The box is expressed in window coordinates, which lets its centre be compared with the
    // window's. In a window 320 points wide, a centred box of 270 starts at x = 25.
    const QRectF box(alert->mapTo(window, QPoint(0, 0)), alert->frame().size());
    EXPECT_DOUBLE_EQ(box.width(), 270.0);
    // mapTo() works in whole pixels, so an odd difference in size can shift the centre by half a
    // point; a tolerance of 1 absorbs this.
    EXPECT_NEAR(box.center().x(), window->width() / 2.0, 1.0);
    EXPECT_NEAR(box.center().y(), window->height() / 2.0, 1.0);
    // Title, message and button all lie inside the box.
    for (const char *name : {"alertTitle", "alertMessage", "alertButton0"}) {
        const auto *part = alert->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr) << name;
        // geometry() is relative to a widget's parent, so this comparison is meaningful for parts
        // that are direct children of the alert.
        EXPECT_TRUE(QRect(QPoint(0, 0), alert->size()).contains(part->geometry())) << name;
    }
    EXPECT_TRUE(ui::testing::clickAlertButton(0));
}

TEST(AlertView, WhileShownNothingBelowTakesATap)
{
    ui::View *window = shownWindow();
    // The button is made to cover the whole window and raised above its siblings, so a press at
    // any point reaches it unless something lies on top.
    auto *below = new ui::Button(window);
    below->setTitle(QStringLiteral("登录"));
    below->setFrame(QRectF(0, 0, window->width(), window->height()));
    below->raise();
    int taps = 0;
    below->addTapHandler([&taps](ui::Button *) { ++taps; });

    // A press delivered to the window as the windowing system delivers it, so Qt finds the widget
    // under the point itself; (20, 20) lies outside the alert's box.
    const auto userTap
        = [window] { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20)); };
    // A control press: it shows that this point does reach the button, so an unchanged count later
    // can be put down to the alert.
    userTap();
    ASSERT_EQ(taps, 1);

    auto *alert = new AlertView(
        QStringLiteral("登录失败"), QStringLiteral("网络错误"), nullptr, QString(), {QStringLiteral("OK")});
    alert->show();
    userTap();
    EXPECT_EQ(taps, 1);

    // Closing the alert must give the window back: the same press at the same point counts again,
    // taking taps from 1 to 2.
    ui::testing::tap(buttonOf(alert, 0));
    ui::testing::pump();
    userTap();
    EXPECT_EQ(taps, 2);
    // The window outlives this test, so a button covering all of it has to go before another test
    // uses the window.
    delete below;
}

TEST(AlertView, AnActivityAlertAddedUnderAViewIsFoundByTagAndRemoved)
{
    ui::View *window = shownWindow();
    auto *screen = new ui::View(QRectF(0, 64, 320, 504), window);

    // The login's indicator: an alert without buttons, a large white spinner 40 points above its
    // bottom edge, tag 4609, added into the screen's view.
    auto *alert = new AlertView(QStringLiteral("正在登陆中"), QString(), nullptr, QString(), {});
    // Shown first and moved afterwards: addSubview() below takes an alert that is already up and
    // gives it a new superview.
    alert->show();
    auto *spinner = new ui::ActivityIndicatorView(ui::ActivityIndicatorStyle::WhiteLarge);
    // Kept from before the move, so that the size and the spinner's centre can be compared with it
    // afterwards. With a width of 270, the centre lies at x = 135.
    const QRectF bounds = alert->bounds();
    spinner->setCenter(QPointF(bounds.width() * 0.5, bounds.height() - 40));
    alert->addSubview(spinner);
    spinner->startAnimating();
    alert->setTag(4609);
    screen->addSubview(alert);

    EXPECT_EQ(screen->viewWithTag(4609), alert);
    EXPECT_EQ(alert->superview(), screen);
    EXPECT_TRUE(alert->isShowing());
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(AlertView::topAlert(), alert);
    EXPECT_EQ(alert->bounds(), bounds); // the box keeps its size in its new superview
    EXPECT_EQ(spinner->center(), QPointF(bounds.width() * 0.5, bounds.height() - 40));
    EXPECT_TRUE(spinner->isVisible());
    // The spinner sits under the title, inside the box.
    const auto *title = alert->findChild<QLabel *>(QStringLiteral("alertTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("正在登陆中"));
    EXPECT_LE(title->geometry().bottom(), spinner->frame().top());
    EXPECT_LE(spinner->frame().bottom(), bounds.height());
    EXPECT_GE(spinner->frame().top(), 0.0);

    // Stopping it: found by tag, dismissed with index 0 without animation, removed.
    QPointer<AlertView> watched(alert);
    // The cast gives null both when no view carries the tag and when the tagged view is not an
    // alert.
    auto *found = dynamic_cast<AlertView *>(screen->viewWithTag(4609));
    ASSERT_NE(found, nullptr);
    found->dismissWithClickedButtonIndex(0, false);
    // Called on an alert that has just been dismissed, so the object must survive dismissal until
    // control returns to the event loop.
    found->removeFromSuperview();
    ui::testing::pump();
    EXPECT_EQ(screen->viewWithTag(4609), nullptr);
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    EXPECT_TRUE(watched.isNull());
    delete screen;
}

TEST(AlertView, PressesAreIgnoredBeforeShowingOutOfRangeAndAfterClosing)
{
    shownWindow();
    RecordingDelegate delegate;
    auto *alert = new AlertView(QStringLiteral("更新提示"), QStringLiteral("请更新"), &delegate, QStringLiteral("取消"),
        {QStringLiteral("更新")});
    alert->clickButtonAtIndex(0); // not shown yet
    alert->show();
    // With two buttons the valid indexes are 0 and 1, so 2 is the first one past the end. Neither
    // bad index may close the alert.
    alert->clickButtonAtIndex(2);
    alert->clickButtonAtIndex(-1);
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(alert->isShowing());

    // Dismissing from code is not a press, so "clicked" is absent from the list. Both calls must
    // have arrived on return, although animation is requested.
    alert->dismissWithClickedButtonIndex(1, true);
    EXPECT_EQ(delegate.calls, (std::vector<std::string> {"will 1", "did 1"}));
    // Closed: a late press of its button (still on screen until deleted) reaches nobody.
    alert->clickButtonAtIndex(0);
    alert->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(delegate.calls.size(), 2u);
}

TEST(AlertView, ADelegateGoneBeforeThePressIsNotCalledAndTheHandlerStillRuns)
{
    shownWindow();
    auto delegate = std::make_unique<RecordingDelegate>();
    auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("网络错误或服务器未知错误,请检查并尝试重启软件"),
        delegate.get(), QStringLiteral("关闭程序"), {});
    std::vector<int> handled;
    alert->setClickHandler([&handled](AlertView *, int index) { handled.push_back(index); });
    alert->show();
    // Destroys the delegate while the alert is still up. Nobody tells the alert, so it has to
    // notice by itself, and delegate() must then return null.
    delegate.reset();
    EXPECT_EQ(alert->delegate(), nullptr);
    EXPECT_TRUE(ui::testing::clickAlertButton(0));
    EXPECT_EQ(handled, std::vector<int> {0});
    EXPECT_TRUE(ui::testing::alerts().empty());
}

// A delegate that answers a press by showing the next alert (a chain of questions).
class ChainingDelegate : public ui::AlertViewDelegate
{
public:
    // Runs while the first alert is still handling its press, so the new alert goes up before the
    // old one has closed.
    void alertViewClickedButtonAtIndex(AlertView *, int) override
    {
        next = new AlertView(QStringLiteral("提示"), QStringLiteral("第二个"), nullptr, QStringLiteral("确定"), {});
        next->show();
    }
    AlertView *next = nullptr;
};

TEST(AlertView, AnAlertShownFromAPressStaysUpAfterTheFirstCloses)
{
    shownWindow();
    ChainingDelegate delegate;
    auto *alert
        = new AlertView(QStringLiteral("提示"), QStringLiteral("第一个"), &delegate, QStringLiteral("确定"), {});
    alert->show();
    EXPECT_TRUE(ui::testing::clickAlertButton(0));
    ASSERT_NE(delegate.next, nullptr);
    // At the moment of the callback both alerts were up and the new one was on top. The first must
    // take itself off the list, not whichever alert is topmost.
    EXPECT_EQ(AlertView::visibleAlerts(), std::vector<AlertView *> {delegate.next});
    // Gives the first alert the chance to be deleted; the second must still be visible afterwards.
    ui::testing::pump();
    EXPECT_TRUE(delegate.next->isVisible());
}

} // namespace
