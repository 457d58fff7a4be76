#pragma once

#include <QRectF>

class QWidget;

namespace ui {

// The software keyboard, simulated: there is none on the desktop. Text inputs that become first
// responder "bring it up": the keyboard-will-show notification is posted with the keyboard's end
// frame at the bottom of the input's window (full window width, height() points high); when the
// last input resigns, keyboard-will-hide follows. Main thread only.
class Keyboard
{
public:
    // Default height in points.
    static constexpr double kDefaultHeight = 216;

    static double height();
    static void setHeight(double height);

    // Whether the keyboard is up.
    static bool isShown();
    // The keyboard's rectangle in its window while shown (or as last shown), else empty.
    static QRectF frame();

    // Posts keyboard-will-show for an input in `window` (may be null: a 320 x 568 screen).
    static void show(QWidget *window);
    // Posts keyboard-will-hide when the keyboard is up.
    static void hide();
    // For text inputs that became first responder: their Qt editor takes the focus and the
    // keyboard comes up over its window.
    static void inputDidBegin(QWidget *editor);
    // For text inputs that resigned: the editor lets go of the focus and the keyboard goes down,
    // unless another text input is taking over.
    static void inputDidEnd(QWidget *editor);
    // Forgets the keyboard without notifying (an input destroyed while editing; test resets).
    static void reset();
};

} // namespace ui
