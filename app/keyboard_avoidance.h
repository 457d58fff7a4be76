#pragma once
// Keeps the text field being edited above the keyboard by moving the screen's view up.

namespace ui {
class View;
struct Notification;
using KeyboardInfo = Notification;
} // namespace ui

namespace app {

// The keyboard-will-show handling of the form screens: with H the keyboard's end height cut to
// a whole number, Y the focused field's frame y (0 when none) plus 32 and V the view's height,
// the overlap D = Y - (V - H) cut to an integer; inside the animation "ResizeForKeyboard" of
// 0.3 s the view moves up to (0, -D) when D >= 1, and nothing moves otherwise.
void moveViewAboveKeyboard(ui::View *view, const ui::View *focus, const ui::KeyboardInfo &info);

// Puts the view back at the origin (0, 0) with its size unchanged, without animation.
void restoreViewOrigin(ui::View *view);

} // namespace app
