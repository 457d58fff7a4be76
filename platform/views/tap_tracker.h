#pragma once

#include <QMouseEvent>
#include <optional>

namespace ui {

// Tells a tap (left press and release without moving more than a few points) from a drag, for
// list views that select on a tap.
class TapTracker
{
public:
    void press(const QMouseEvent *event)
    {
        if (event->button() == Qt::LeftButton) {
            m_pressAt = event->position();
            m_moved = false;
        }
    }
    void move(const QMouseEvent *event)
    {
        if (m_pressAt && (event->position() - *m_pressAt).manhattanLength() > kSlop) {
            m_moved = true;
        }
    }
    // True when this release ends a tap.
    bool release(const QMouseEvent *event)
    {
        const bool tap = m_pressAt.has_value() && !m_moved && event->button() == Qt::LeftButton;
        m_pressAt.reset();
        return tap;
    }

private:
    static constexpr int kSlop = 10;
    std::optional<QPointF> m_pressAt;
    bool m_moved = false;
};

} // namespace ui
