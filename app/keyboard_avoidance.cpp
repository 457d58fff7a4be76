/*
 * Shifts a form's view up by as much as the keyboard would cover the focused field, and puts it
 * back afterwards. The shift is worked out from the view's height, not its current position, so a
 * repeated call with the same input gives the same place.
 */
#include "app/keyboard_avoidance.h"

#include <QRectF>
#include <QString>

#include "platform/runtime/notification_center.h"
#include "platform/views/animation.h"
#include "platform/views/view.h"

namespace {

constexpr double kKeyboardAnimation = 0.3;
constexpr double kFocusMargin = 32.0;

} // namespace

namespace app {

void moveViewAboveKeyboard(ui::View *view, const ui::View *focus, const ui::KeyboardInfo &info)
{
    const int keyboardHeight = static_cast<int>(info.frameEnd.height());
    const double focusY = (focus != nullptr ? focus->frame().y() : 0.0) + kFocusMargin;
    const QRectF frame = view->frame();
    // With a view 568 high, a keyboard of 216 and a field at y 400, this is 432 - 352 = 80, so the
    // view moves to y -80. A field at y 100 gives -220 and nothing moves.
    const int overlap = static_cast<int>(focusY - (frame.height() - keyboardHeight));
    ui::Animation::begin(QStringLiteral("ResizeForKeyboard"));
    ui::Animation::setDuration(kKeyboardAnimation);
    if (overlap >= 1)
        view->setFrame(QRectF(0, -overlap, frame.width(), frame.height()));
    ui::Animation::commit();
}

void restoreViewOrigin(ui::View *view)
{
    const QRectF frame = view->frame();
    view->setFrame(QRectF(0, 0, frame.width(), frame.height()));
}

} // namespace app
