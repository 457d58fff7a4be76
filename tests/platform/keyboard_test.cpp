/*
 * Drives text fields through focus, typing, return and resign, then checks the delegate calls, the
 * keyboard notifications and the position of the form. FormScreen is both field delegate and
 * notification observer, so the two kinds of event land in one log whose order can be compared.
 * Begin-editing stores the focused field, will-show reads it to decide how far to raise the root
 * view, and end-editing puts the view back at the origin. Keyboard height and the animation log
 * are reached through static calls, not through the screen under test.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/runtime/notification_center.h"
#include "platform/testing/drivers.h"
#include "platform/views/animation.h"
#include "platform/views/keyboard.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace {

// A form screen that moves itself up over the keyboard the way the login and registration
// screens do: overlap D = (int)(focus.y + 32 - (view height - (int)keyboard height)).
class FormScreen : public ui::Responder, public ui::TextFieldDelegate
{
public:
    FormScreen() : root(QRectF(0, 0, 320, 504))
    {
        // The two positions give both outcomes: a keyboard of 216 or 300 leaves 288 or 204 points
        // visible, so the field at 100 stays clear and the one at 400 is covered.
        user = field(100);
        password = field(400);
        auto &center = ui::NotificationCenter::defaultCenter();
        center.addObserver(this, ui::kKeyboardWillShowNotification, [this](const ui::KeyboardInfo &info) {
            log.push_back("will-show " + std::to_string(static_cast<int>(info.frameEnd.height())));
            keyboardWillShow(info);
        });
        center.addObserver(
            this, ui::kKeyboardWillHideNotification, [this](const ui::KeyboardInfo &) { log.push_back("will-hide"); });
    }

    ui::TextField *field(double y)
    {
        auto *f = new ui::TextField(&root);
        f->setFrame(QRectF(20, y, 280, 31));
        f->setDelegate(this);
        return f;
    }

    void keyboardWillShow(const ui::KeyboardInfo &info)
    {
        const int h = static_cast<int>(info.frameEnd.height());
        // Fields are 31 high, so 32 below the top is one point under the bottom edge. With no
        // focused field the value is just 32, which gives no move for the heights used here.
        const double y = (focus != nullptr ? focus->frame().y() : 0) + 32;
        const QRectF frame = root.frame();
        // The cast truncates toward zero, so an overlap of 0.6 becomes 0 and leaves the view where
        // it is.
        const int overlap = static_cast<int>(y - (frame.height() - h));
        ui::Animation::begin(QStringLiteral("ResizeForKeyboard"));
        ui::Animation::setDuration(0.3);
        if (overlap >= 1) {
            // The new origin is absolute, not added to the current one, so a repeated will-show
            // for the same field cannot push the view up twice.
            root.setFrame(QRectF(QPointF(0, -overlap), frame.size()));
        }
        // Sits outside the condition so that begin is paired with a commit even when nothing
        // moves.
        ui::Animation::commit();
    }

    void textFieldDidBeginEditing(ui::TextField *f) override
    {
        log.push_back(std::string("begin ") + name(f));
        // Must be set before will-show arrives, because keyboardWillShow measures from this field.
        // The log expected below pins that order.
        focus = f;
    }
    bool textFieldShouldReturn(ui::TextField *f) override
    {
        log.push_back(std::string("return ") + name(f));
        // Resigning here runs the end-editing call and the hide notification before this method
        // returns, hence "return", "end", "will-hide" in the log.
        f->resignFirstResponder();
        return true;
    }
    void textFieldDidEndEditing(ui::TextField *f) override
    {
        log.push_back(std::string("end ") + name(f));
        // When focus moves between fields this runs before the next begin-editing, so the view
        // returns to the origin first and is then raised for the new field.
        root.setFrame(QRectF(QPointF(0, 0), root.frame().size()));
    }
    const char *name(ui::TextField *f) const { return f == user ? "user" : "password"; }

    ui::View root;
    ui::TextField *user;
    ui::TextField *password;
    ui::TextField *focus = nullptr;
    std::vector<std::string> log;
};

TEST(Keyboard, FocusReturnAndResignComeInThePhonesOrder)
{
    FormScreen screen;
    ASSERT_TRUE(ui::testing::showAndActivate(&screen.root));
    ui::testing::focus(screen.user);
    EXPECT_TRUE(screen.user->isFirstResponder());
    EXPECT_TRUE(ui::Keyboard::isShown());
    // Moving to another field: the first ends, the second begins, the keyboard stays (no hide).
    ui::testing::tap(screen.password->lineEdit());
    EXPECT_TRUE(screen.password->isFirstResponder());
    ui::testing::pressReturn(screen.password);
    EXPECT_FALSE(screen.password->isFirstResponder());
    EXPECT_FALSE(ui::Keyboard::isShown());
    // The second will-show comes although the keyboard is already up; without it the form would
    // not be measured again for the password field.
    EXPECT_EQ(screen.log,
        (std::vector<std::string> {"begin user", "will-show 216", "end user", "begin password", "will-show 216",
            "return password", "end password", "will-hide"}));
}

TEST(Keyboard, ResizeForKeyboardMovesTheViewUpByTheOverlap)
{
    FormScreen screen;
    ui::Keyboard::setHeight(216);
    ui::testing::focus(screen.password); // y 400: D = 432 - (504 - 216) = 144
    EXPECT_EQ(screen.root.frame(), QRectF(0, -144, 320, 504));
    // Stops the test here if nothing was recorded, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(ui::Animation::log().empty());
    EXPECT_EQ(ui::Animation::log().back(), (ui::Animation::Record {QStringLiteral("ResizeForKeyboard"), 0.3}));
    EXPECT_EQ(ui::Keyboard::frame(), QRectF(0, 504 - 216, 320, 216));

    screen.password->resignFirstResponder(); // did-end-editing puts the view back at once
    EXPECT_EQ(screen.root.frame(), QRectF(0, 0, 320, 504));
}

TEST(Keyboard, AChosenHeightGivesItsOwnOverlapAndNoMoveWhenThereIsNone)
{
    FormScreen screen;
    ui::Keyboard::setHeight(300.7);  // the height is truncated: 300
    ui::testing::focus(screen.user); // y 100: D = 132 - (504 - 300) = -72, nothing moves
    EXPECT_EQ(screen.root.frame(), QRectF(0, 0, 320, 504));
    // Entry 0 is "begin user", so the notification is entry 1; the logged height is truncated just
    // as the overlap is.
    EXPECT_EQ(screen.log.at(1), "will-show 300");
    screen.user->resignFirstResponder();
    ui::testing::focus(screen.password); // y 400: D = 432 - 204 = 228
    EXPECT_EQ(screen.root.frame(), QRectF(0, -228, 320, 504));
}

TEST(Keyboard, NoKeyboardEventsForADisabledFieldAndTextIsNeverNull)
{
    FormScreen screen;
    screen.user->setEnabled(false);
    EXPECT_FALSE(screen.user->becomeFirstResponder());
    EXPECT_TRUE(screen.log.empty());
    EXPECT_FALSE(screen.user->text().isNull());
    screen.user->setText(QString());
    // Qt compares a null and an empty string as equal, so only isNull can tell them apart.
    EXPECT_FALSE(screen.user->text().isNull());
    EXPECT_EQ(screen.user->text(), QStringLiteral(""));
}

TEST(Keyboard, TypingChineseAndSecureEntry)
{
    FormScreen screen;
    ui::testing::focus(screen.user);
    ui::testing::type(screen.user, QStringLiteral("岵A"));
    ui::testing::type(screen.user, QStringLiteral("12345"));
    EXPECT_EQ(screen.user->text(), QStringLiteral("岵A12345"));
    screen.password->setSecureTextEntry(true);
    screen.password->setPlaceholder(QStringLiteral("密码"));
    EXPECT_TRUE(screen.password->isSecureTextEntry());
    EXPECT_EQ(screen.password->placeholder(), QStringLiteral("密码"));
    ui::testing::type(screen.password, QStringLiteral("s3cr3t"));
    // Secure entry must affect the display only: text() still returns the typed characters.
    EXPECT_EQ(screen.password->text(), QStringLiteral("s3cr3t"));
}

TEST(Keyboard, ADelegateThatGoesAwayIsForgotten)
{
    ui::View root(QRectF(0, 0, 320, 200));
    auto *field = new ui::TextField(&root);
    {
        ui::TextFieldDelegate delegate;
        field->setDelegate(&delegate);
    }
    // The field does not own its delegate, so the end of the inner scope has to clear the pointer
    // or the return key below would call a destroyed object.
    EXPECT_EQ(field->delegate(), nullptr);
    ui::testing::focus(field);
    ui::testing::pressReturn(field); // no delegate to ask: the field stays first responder
    EXPECT_TRUE(field->isFirstResponder());
    field->resignFirstResponder();
}

} // namespace
