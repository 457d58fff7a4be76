#pragma once

#include "platform/views/gesture_recognizer.h"

class QTimer;

namespace ui {

// A press held still. When the finger has stayed down for minimumPressDuration (time-scaled)
// without moving more than allowableMovement, the state becomes Began and the actions run; each
// move then gives Changed, and the release Ended. A shorter press is not recognised and stays an
// ordinary tap for the views. Once Began, the touch no longer reaches the views and other
// recognisers of the touch fail.
class LongPressGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit LongPressGestureRecognizer(Action action = {});

    // Seconds; 0.5 by default.
    double minimumPressDuration() const { return m_minimum; }
    void setMinimumPressDuration(double seconds) { m_minimum = seconds; }
    // Points; 10 by default.
    double allowableMovement() const { return m_allowable; }
    void setAllowableMovement(double points) { m_allowable = points; }

    void simulate(const QPointF &point) override;
    bool touchBegan(QMouseEvent *event, const QPointF &globalPoint) override;
    bool touchMoved(QMouseEvent *event, const QPointF &globalPoint) override;
    bool touchEnded(QMouseEvent *event, const QPointF &globalPoint) override;
    void otherRecognized() override;

private:
    void pressHeld();
    void reset();

    double m_minimum = 0.5;
    double m_allowable = 10;
    QTimer *m_timer;
    QPointF m_start;
    bool m_tracking = false;
};

} // namespace ui
