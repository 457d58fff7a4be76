/*
 * Follows one press from touchBegan to touchEnded and finishes it as Ended or Failed. m_tracking
 * holds only while the press can still become a tap; moving too far or a call to otherRecognized
 * clears it, and touchEnded then returns false. simulate goes through the same shouldBegin check
 * without mouse events.
 */
#include "platform/views/tap_gesture_recognizer.h"

#include <cmath>

namespace ui {
namespace {

constexpr double kTapSlop = 10;

} // namespace

TapGestureRecognizer::TapGestureRecognizer(Action action) : GestureRecognizer(std::move(action)) { }

void TapGestureRecognizer::simulate(const QPointF &point)
{
    if (!isEnabled() || view() == nullptr) {
        return;
    }
    setRecognized(false);
    setLocation(globalPointFromViewBounds(point));
    if (!shouldBegin()) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    setStateAndNotify(GestureRecognizerState::Ended);
}

bool TapGestureRecognizer::touchBegan(QMouseEvent *, const QPointF &globalPoint)
{
    setRecognized(false);
    setState(GestureRecognizerState::Possible);
    setLocation(globalPoint);
    m_start = globalPoint;
    m_tracking = true;
    return false;
}

bool TapGestureRecognizer::touchMoved(QMouseEvent *, const QPointF &globalPoint)
{
    // The distance is measured in a straight line from the press: an offset of (6, 8) is exactly
    // 10 and still a tap, (8, 8) is about 11.3 and fails. Moving back does not revive it.
    if (m_tracking && std::hypot(globalPoint.x() - m_start.x(), globalPoint.y() - m_start.y()) > kTapSlop) {
        m_tracking = false;
        setState(GestureRecognizerState::Failed);
    }
    return false;
}

bool TapGestureRecognizer::touchEnded(QMouseEvent *, const QPointF &globalPoint)
{
    if (!m_tracking) {
        return false;
    }
    // Cleared before the actions run, so an otherRecognized call made by them cannot turn this tap
    // into Failed.
    m_tracking = false;
    setLocation(globalPoint);
    if (!shouldBegin()) {
        setState(GestureRecognizerState::Failed);
        return false;
    }
    setStateAndNotify(GestureRecognizerState::Ended);
    return true;
}

void TapGestureRecognizer::otherRecognized()
{
    if (m_tracking) {
        m_tracking = false;
        setState(GestureRecognizerState::Failed);
    }
}

} // namespace ui
