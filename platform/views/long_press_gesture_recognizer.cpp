/*
 * Recognises a held press with a one-shot timer started at touch-down. If it fires while the touch
 * is tracked and the delegate agrees, the gesture begins; later moves report changes and the
 * release ends it. Too much movement, an early release or another recogniser's success stops the
 * timer and fails the gesture.
 */
#include "platform/views/long_press_gesture_recognizer.h"

#include <QTimer>
#include <cmath>

#include "platform/runtime/time_scale.h"

namespace ui {

// The timer is a child of the recogniser, so Qt deletes it along with its owner.
LongPressGestureRecognizer::LongPressGestureRecognizer(Action action)
    : GestureRecognizer(std::move(action)), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { pressHeld(); });
}

void LongPressGestureRecognizer::reset()
{
    m_timer->stop();
    m_tracking = false;
}

void LongPressGestureRecognizer::simulate(const QPointF &point)
{
    if (!isEnabled() || view() == nullptr) {
        return;
    }
    // Drops a touch in progress, so its timer cannot fire into the played gesture.
    reset();
    setRecognized(false);
    setLocation(globalPointFromViewBounds(point));
    if (!shouldBegin()) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    setStateAndNotify(GestureRecognizerState::Began);
    setStateAndNotify(GestureRecognizerState::Ended);
}

bool LongPressGestureRecognizer::touchBegan(QMouseEvent *, const QPointF &globalPoint)
{
    reset();
    setRecognized(false);
    setState(GestureRecognizerState::Possible);
    setLocation(globalPoint);
    m_start = globalPoint;
    m_tracking = true;
    m_timer->start(Time::record(QStringLiteral("longPress"), m_minimum));
    return false;
}

void LongPressGestureRecognizer::pressHeld()
{
    if (!m_tracking) {
        return;
    }
    if (!shouldBegin()) {
        // With tracking off, the later moves and the release of this touch are left to the views.
        reset();
        setState(GestureRecognizerState::Failed);
        return;
    }
    setStateAndNotify(GestureRecognizerState::Began);
}

bool LongPressGestureRecognizer::touchMoved(QMouseEvent *, const QPointF &globalPoint)
{
    if (!m_tracking) {
        return false;
    }
    if (hasRecognized()) {
        setLocation(globalPoint);
        setStateAndNotify(GestureRecognizerState::Changed);
        return true;
    }
    // Measures the straight distance from the start, not the path. With 10 allowed, a move of (6,
    // 8) is exactly 10 and still counts; (8, 8) is about 11.3 and fails.
    if (std::hypot(globalPoint.x() - m_start.x(), globalPoint.y() - m_start.y()) > m_allowable) {
        reset();
        setState(GestureRecognizerState::Failed);
    }
    return false;
}

bool LongPressGestureRecognizer::touchEnded(QMouseEvent *, const QPointF &globalPoint)
{
    // Must be read before reset() clears m_tracking.
    const bool recognized = m_tracking && hasRecognized();
    reset();
    if (!recognized) {
        if (state() == GestureRecognizerState::Possible) {
            setState(GestureRecognizerState::Failed);
        }
        return false;
    }
    setLocation(globalPoint);
    setStateAndNotify(GestureRecognizerState::Ended);
    return true;
}

void LongPressGestureRecognizer::otherRecognized()
{
    // A press that has already begun is not failed by another recogniser.
    if (m_tracking && !hasRecognized()) {
        reset();
        setState(GestureRecognizerState::Failed);
    }
}

} // namespace ui
