#include "platform/views/gesture_recognizer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "platform/overlays/alert_view.h"
#include "platform/views/view.h"

namespace ui {
namespace {

// Hands the mouse events of a touch to the recognisers of the touched view and of the views
// above it, before the views see them. Installed on the application with the first recogniser.
class TouchDispatcher : public QObject
{
public:
    static void ensureInstalled()
    {
        static TouchDispatcher *dispatcher = nullptr;
        if (dispatcher == nullptr && qApp != nullptr) {
            dispatcher = new TouchDispatcher();
            dispatcher->setParent(qApp);
            qApp->installEventFilter(dispatcher);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
            return false;
        }
        // A window system's click reaches the top-level window first and is then sent on to the
        // widget under the pointer as a new event carrying the same values: only the widget's event
        // says which views were touched, so the window's must not count as the first of the series.
        if (!watched->isWidgetType()) {
            return false;
        }
        auto *mouse = static_cast<QMouseEvent *>(event);
        // An ignored mouse event travels up to the parents as a copy, passing this filter again each
        // time: act once per event, telling copies by what they carry.
        const bool copy = m_seen && type == m_lastType && mouse->timestamp() == m_lastTimestamp
            && mouse->globalPosition() == m_lastGlobal && mouse->button() == m_lastButton
            && mouse->buttons() == m_lastButtons;
        if (copy) {
            return m_lastAnswer;
        }
        m_seen = true;
        m_lastType = type;
        m_lastTimestamp = mouse->timestamp();
        m_lastGlobal = mouse->globalPosition();
        m_lastButton = mouse->button();
        m_lastButtons = mouse->buttons();
        m_lastAnswer = handle(watched, mouse);
        return m_lastAnswer;
    }

private:
    // Hands an event to every live recogniser of the touch; true when one took it from the views.
    template <class Offer> bool offerToTouch(const Offer &offer)
    {
        bool taken = false;
        for (const QPointer<GestureRecognizer> &recognizer : std::vector<QPointer<GestureRecognizer>>(m_touch)) {
            if (recognizer) {
                taken = offer(recognizer.data()) || taken;
            }
        }
        return taken;
    }

    bool handle(QObject *watched, QMouseEvent *mouse)
    {
        const QPointF global = mouse->globalPosition();
        switch (mouse->type()) {
        case QEvent::MouseButtonPress: {
            if (mouse->button() != Qt::LeftButton) {
                return false;
            }
            m_touch.clear();
            auto *widget = qobject_cast<QWidget *>(watched);
            if (AlertView::blocksInputTo(widget)) {
                return false; // the shown alert drops the touch
            }
            for (QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
                auto *view = dynamic_cast<View *>(w);
                if (view == nullptr) {
                    continue;
                }
                if (!view->isUserInteractionEnabled()) {
                    m_touch.clear(); // a view that takes no touches hides its subviews' recognisers too
                    continue;
                }
                for (GestureRecognizer *recognizer : view->gestureRecognizers()) {
                    if (recognizer->isEnabled()) {
                        m_touch.push_back(recognizer);
                    }
                }
            }
            return offerToTouch([&](GestureRecognizer *r) { return r->touchBegan(mouse, global); });
        }
        case QEvent::MouseMove: {
            if (!(mouse->buttons() & Qt::LeftButton) || m_touch.empty()) {
                return false;
            }
            return offerToTouch([&](GestureRecognizer *r) { return r->touchMoved(mouse, global); });
        }
        case QEvent::MouseButtonRelease: {
            if (mouse->button() != Qt::LeftButton || m_touch.empty()) {
                return false;
            }
            bool taken = false;
            const std::vector<QPointer<GestureRecognizer>> touch = m_touch;
            m_touch.clear();
            for (const QPointer<GestureRecognizer> &recognizer : touch) {
                if (!recognizer) {
                    continue;
                }
                const bool recognizedBefore = recognizer->hasRecognized();
                const bool took = recognizer->touchEnded(mouse, global);
                taken = took || taken;
                if (took && !recognizedBefore) {
                    // The first recogniser to recognise on the release wins: the others fail.
                    for (const QPointer<GestureRecognizer> &other : touch) {
                        if (other && other != recognizer) {
                            other->otherRecognized();
                        }
                    }
                    break;
                }
            }
            return taken;
        }
        default:
            return false;
        }
    }

public:
    // A recogniser of the current touch recognised its gesture while the finger is down.
    static void recognizedDuringTouch(GestureRecognizer *winner)
    {
        if (s_instance == nullptr) {
            return;
        }
        for (const QPointer<GestureRecognizer> &other : std::vector<QPointer<GestureRecognizer>>(s_instance->m_touch)) {
            if (other && other != winner) {
                other->otherRecognized();
            }
        }
    }

    TouchDispatcher() { s_instance = this; }
    ~TouchDispatcher() override { s_instance = nullptr; }

private:
    static TouchDispatcher *s_instance;
    std::vector<QPointer<GestureRecognizer>> m_touch;
    bool m_seen = false;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastGlobal;
    Qt::MouseButton m_lastButton = Qt::NoButton;
    Qt::MouseButtons m_lastButtons;
    bool m_lastAnswer = false;
};

TouchDispatcher *TouchDispatcher::s_instance = nullptr;

} // namespace

GestureRecognizerDelegate::~GestureRecognizerDelegate() = default;
bool GestureRecognizerDelegate::gestureRecognizerShouldBegin(GestureRecognizer *)
{
    return true;
}

GestureRecognizer::GestureRecognizer(Action action)
{
    if (action) {
        m_actions.push_back(std::move(action));
    }
}

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::addTarget(Action action)
{
    if (action) {
        m_actions.push_back(std::move(action));
    }
}

void GestureRecognizer::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

void GestureRecognizer::attachTo(View *view)
{
    m_view = view;
    if (view != nullptr) {
        TouchDispatcher::ensureInstalled();
    }
}

QPointF GestureRecognizer::locationInView(const View *view) const
{
    if (view == nullptr) {
        return m_globalPoint;
    }
    return QPointF(view->mapFromGlobal(m_globalPoint)) + view->bounds().topLeft();
}

void GestureRecognizer::setStateAndNotify(GestureRecognizerState state)
{
    m_state = state;
    if (state == GestureRecognizerState::Began || state == GestureRecognizerState::Ended) {
        if (state == GestureRecognizerState::Began || !m_recognized) {
            m_recognized = true;
            TouchDispatcher::recognizedDuringTouch(this);
        }
    }
    if (state == GestureRecognizerState::Began || state == GestureRecognizerState::Changed
        || state == GestureRecognizerState::Ended || state == GestureRecognizerState::Cancelled) {
        QPointer<GestureRecognizer> alive(this);
        const std::vector<Action> actions = m_actions;
        for (const Action &action : actions) {
            if (!alive) {
                return;
            }
            action(this);
        }
    }
}

bool GestureRecognizer::shouldBegin()
{
    return m_delegate == nullptr || m_delegate->gestureRecognizerShouldBegin(this);
}

QPointF GestureRecognizer::globalPointFromViewBounds(const QPointF &point) const
{
    if (m_view == nullptr) {
        return point;
    }
    const QPointF widgetPoint = point - m_view->bounds().topLeft();
    return QPointF(m_view->mapToGlobal(widgetPoint));
}

} // namespace ui
