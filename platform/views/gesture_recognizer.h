#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <vector>

class QMouseEvent;

namespace ui {

class GestureRecognizer;
class View;

// The platform's recogniser states, with their values.
enum class GestureRecognizerState
{
    Possible = 0,
    Began = 1,
    Changed = 2,
    Ended = 3, // also "recognised" for a discrete gesture such as a tap
    Cancelled = 4,
    Failed = 5,
};

// Asked before a recogniser acts on a gesture.
class GestureRecognizerDelegate
{
public:
    virtual ~GestureRecognizerDelegate();
    // False stops the recogniser from recognising this gesture (it fails). Yes by default.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer);
};

// Recognises a gesture made on its view or on anything inside it, and then calls its actions
// with itself. Touches reach recognisers of the view under the finger and of every view above it
// (innermost first) as long as those views take touches. A recogniser that has recognised its
// gesture keeps the finger's release (and moves) from the views, so a recognised gesture is not
// also a tap on a row or a button. Main thread only.
class GestureRecognizer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(GestureRecognizer *recognizer)>;

    explicit GestureRecognizer(Action action = {});
    ~GestureRecognizer() override;

    void addTarget(Action action);

    // The view the recogniser is attached to (View::addGestureRecognizer), or null.
    View *view() const { return m_view; }
    GestureRecognizerState state() const { return m_state; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    GestureRecognizerDelegate *delegate() const { return m_delegate; }
    void setDelegate(GestureRecognizerDelegate *delegate) { m_delegate = delegate; }

    // Where the gesture is (its last touch), in the coordinates of `view`'s bounds: for a scroll
    // view or a table that is content coordinates. Null `view` means global screen coordinates.
    QPointF locationInView(const View *view) const;

    // Plays the whole gesture at `point` (in the recogniser's view's bounds coordinates) without
    // events: a tap is recognised, a long press begins and ends. The delegate is asked first.
    virtual void simulate(const QPointF &point) = 0;

    // ---- driven by the touch dispatcher ----------------------------------------------------------
    // Each answers whether the event is taken away from the views (the gesture was recognised).
    virtual bool touchBegan(QMouseEvent *event, const QPointF &globalPoint) = 0;
    virtual bool touchMoved(QMouseEvent *event, const QPointF &globalPoint) = 0;
    virtual bool touchEnded(QMouseEvent *event, const QPointF &globalPoint) = 0;
    // Another recogniser of the same touch recognised its gesture: this one fails.
    virtual void otherRecognized() = 0;
    // Whether this recogniser has recognised the gesture of the current touch.
    bool hasRecognized() const { return m_recognized; }

    // Called by View::addGestureRecognizer / removeGestureRecognizer.
    void attachTo(View *view);

protected:
    // Sets the state and calls the actions when the state is Began, Changed, Ended or Cancelled.
    void setStateAndNotify(GestureRecognizerState state);
    void setState(GestureRecognizerState state) { m_state = state; }
    void setRecognized(bool recognized) { m_recognized = recognized; }
    void setLocation(const QPointF &globalPoint) { m_globalPoint = globalPoint; }
    // Asks the delegate whether to begin.
    bool shouldBegin();
    // The global point of a point of the recogniser's view's bounds.
    QPointF globalPointFromViewBounds(const QPointF &point) const;

private:
    View *m_view = nullptr;
    std::vector<Action> m_actions;
    GestureRecognizerState m_state = GestureRecognizerState::Possible;
    bool m_enabled = true;
    bool m_recognized = false;
    GestureRecognizerDelegate *m_delegate = nullptr;
    QPointF m_globalPoint;
};

} // namespace ui
