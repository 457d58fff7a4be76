#pragma once

#include "platform/views/gesture_recognizer.h"

namespace ui {

// A single tap: press and release without moving more than 10 points. Recognised on the
// release (state Ended, actions called once); the release then does not reach the views.
class TapGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit TapGestureRecognizer(Action action = {});

    void simulate(const QPointF &point) override;
    bool touchBegan(QMouseEvent *event, const QPointF &globalPoint) override;
    bool touchMoved(QMouseEvent *event, const QPointF &globalPoint) override;
    bool touchEnded(QMouseEvent *event, const QPointF &globalPoint) override;
    void otherRecognized() override;

private:
    QPointF m_start;
    bool m_tracking = false;
};

} // namespace ui
