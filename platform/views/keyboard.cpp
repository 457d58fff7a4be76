/*
 * Keeps one shared keyboard state and turns the start and end of text editing into show and hide
 * notifications. Beginning an edit focuses the editor and posts a show; ending one posts a hide
 * unless the incoming first responder also takes the keyboard. Observers get the geometry from the
 * notification's end frame.
 */
#include "platform/views/keyboard.h"

#include <QWidget>

#include "platform/runtime/notification_center.h"
#include "platform/views/responder.h"

namespace ui {
namespace {

constexpr double kScreenWidth = 320;
constexpr double kScreenHeight = 568;

struct KeyboardState
{
    double height = Keyboard::kDefaultHeight;
    bool shown = false;
    QRectF frame;
};

KeyboardState &state()
{
    static KeyboardState keyboard;
    return keyboard;
}

} // namespace

double Keyboard::height()
{
    return state().height;
}

void Keyboard::setHeight(double height)
{
    // The stored frame is not recomputed, so a new height counts from the next show.
    state().height = height > 0 ? height : 0;
}

bool Keyboard::isShown()
{
    return state().shown;
}

QRectF Keyboard::frame()
{
    return state().frame;
}

void Keyboard::show(QWidget *window)
{
    const double width = window != nullptr && window->width() > 0 ? window->width() : kScreenWidth;
    const double windowHeight = window != nullptr && window->height() > 0 ? window->height() : kScreenHeight;
    KeyboardState &keyboard = state();
    // A 320 x 568 window with a height of 216 puts the top edge at y = 352.
    keyboard.frame = QRectF(0, windowHeight - keyboard.height, width, keyboard.height);
    keyboard.shown = true;
    Notification notification;
    notification.name = kKeyboardWillShowNotification;
    notification.frameEnd = keyboard.frame;
    NotificationCenter::defaultCenter().post(notification);
}

void Keyboard::hide()
{
    KeyboardState &keyboard = state();
    if (!keyboard.shown) {
        return;
    }
    // Cleared before posting, so an observer that calls hide() again returns at the check above.
    keyboard.shown = false;
    Notification notification;
    notification.name = kKeyboardWillHideNotification;
    // The end frame lies one height lower, from y = 352 to 568, just below the window. The stored
    // frame stays as last shown.
    notification.frameEnd = keyboard.frame.translated(0, keyboard.frame.height());
    NotificationCenter::defaultCenter().post(notification);
}

void Keyboard::inputDidBegin(QWidget *editor)
{
    if (editor == nullptr) {
        return;
    }
    if (!editor->hasFocus()) {
        editor->setFocus(Qt::OtherFocusReason);
    }
    show(editor->window());
}

void Keyboard::inputDidEnd(QWidget *editor)
{
    if (editor != nullptr && editor->hasFocus()) {
        editor->clearFocus();
    }
    // Set only during a handover, so moving from one text input to another posts no hide in
    // between.
    Responder *incoming = Responder::incomingFirstResponder();
    if (incoming == nullptr || !incoming->takesKeyboard()) {
        hide();
    }
}

void Keyboard::reset()
{
    state().shown = false;
    state().frame = QRectF();
}

} // namespace ui
