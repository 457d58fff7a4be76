/*
 * Scrolls by placing one child view, which holds the subviews, at the negative of the content
 * offset. Drags, the wheel and code set the offset through setContentOffset, and settling after a
 * drag joins them in moveTo, which places the child and then tells the subclass hook and the
 * delegate. Outside a drag the requested offset is clamped to a range built from content size,
 * inset and frame. Mouse events also feed a tap tracker, which decides whether a release counts as
 * a content tap.
 */
#include "platform/views/scroll_view.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kDragSlop = 4; // points a press must move before it counts as a drag

} // namespace

ScrollViewDelegate::~ScrollViewDelegate() = default;
void ScrollViewDelegate::scrollViewWillBeginDragging(ScrollView *) { }
void ScrollViewDelegate::scrollViewDidScroll(ScrollView *) { }
void ScrollViewDelegate::scrollViewDidEndDraggingWillDecelerate(ScrollView *, bool) { }

ScrollView::ScrollView(QWidget *parent) : View(parent), m_content(nullptr)
{
    m_content = new View(this);
    m_content->setObjectName(QStringLiteral("scrollContent"));
    // Keeps mouse events that are not handled here from passing on to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    placeContent();
}

ScrollView::~ScrollView() = default;

void ScrollView::addSubview(View *view)
{
    m_content->addSubview(view);
}

QRectF ScrollView::bounds() const
{
    return QRectF(m_offset, frame().size());
}

QPointF ScrollView::minimumContentOffset() const
{
    return QPointF(-m_inset.left, -m_inset.top);
}

QSizeF ScrollView::contentSize()
{
    // Must come before the read, as a subclass may set the content size in this hook.
    contentSizeNeeded();
    return m_contentSize;
}

QPointF ScrollView::maximumContentOffset()
{
    const QSizeF content = contentSize();
    const QSizeF size = frame().size();
    const QPointF minimum = minimumContentOffset();
    // Content 1000 high with a bottom inset of 50 in a 400-high view gives 650. Content 100 high
    // would give -250, so the minimum takes over: short content rests at its start, and std::clamp
    // gets its limits in order.
    return QPointF(std::max(minimum.x(), content.width() + m_inset.right - size.width()),
        std::max(minimum.y(), content.height() + m_inset.bottom - size.height()));
}

QPointF ScrollView::clamped(const QPointF &offset)
{
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    return QPointF(std::clamp(offset.x(), minimum.x(), maximum.x()), std::clamp(offset.y(), minimum.y(), maximum.y()));
}

void ScrollView::setContentOffset(const QPointF &offset, bool)
{
    // A drag skips the clamp to allow overscroll, and so does not ask for the full content size
    // either.
    moveTo(m_dragging ? offset : clamped(offset));
}

void ScrollView::moveTo(const QPointF &offset)
{
    // Besides saving work, this ends the recursion when a delegate sets the same offset again from
    // its did-scroll call.
    if (offset == m_offset) {
        return;
    }
    m_offset = offset;
    // The child is placed before the hook and the delegate run, so both see the new position.
    placeContent();
    contentOffsetDidChange();
    if (m_delegate != nullptr) {
        m_delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentSize(const QSizeF &size)
{
    m_contentSize = size;
    placeContent();
}

void ScrollView::setContentInset(const EdgeInsets &inset)
{
    m_inset = inset;
}

void ScrollView::placeContent()
{
    // The content widget starts at content point (0, 0) and covers both the content and the
    // visible area, so subviews placed beyond the content size (a footer) still show.
    const QSizeF size = frame().size();
    const double width = std::max({m_contentSize.width(), m_offset.x() + size.width(), size.width()});
    // With content 500 high, offset 300 and a view of 400, the child is 700 high. At a negative
    // offset the last term keeps it at least as high as the view.
    const double height = std::max({m_contentSize.height(), m_offset.y() + size.height(), size.height()});
    m_content->setFrame(QRectF(-m_offset.x(), -m_offset.y(), width, height));
}

void ScrollView::beginDragging()
{
    if (m_dragging || !m_scrollEnabled) {
        return;
    }
    m_dragging = true;
    if (m_delegate != nullptr) {
        m_delegate->scrollViewWillBeginDragging(this);
    }
}

void ScrollView::endDragging()
{
    if (!m_dragging) {
        return;
    }
    // Cleared before the delegate is told, so an offset it sets in the callback is already
    // clamped.
    m_dragging = false;
    if (m_delegate != nullptr) {
        m_delegate->scrollViewDidEndDraggingWillDecelerate(this, false);
    }
    // The delegate may have changed the inset (a load keeping the footer in view): settle into the
    // range as it is now.
    moveTo(clamped(m_offset));
}

void ScrollView::contentTapped(const QPointF &) { }
void ScrollView::contentOffsetDidChange() { }
void ScrollView::contentSizeNeeded() { }

void ScrollView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPoint = event->position();
        // Drags are measured from this offset and the press point, so each move depends on the
        // total distance and not on earlier steps.
        m_pressOffset = m_offset;
    }
    View::mousePressEvent(event);
    m_tap.press(event);
}

void ScrollView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && m_scrollEnabled) {
        const QPointF moved = event->position() - m_pressPoint;
        // A move of (3, 2) is about 3.6 points and waits; (3, 3) is about 4.2 and starts the drag.
        if (!m_dragging && std::hypot(moved.x(), moved.y()) >= kDragSlop) {
            beginDragging();
        }
        if (m_dragging) {
            // The content follows the finger: 30 points upwards gives moved.y = -30, and the
            // offset grows by 30.
            QPointF target = m_pressOffset - moved;
            if (m_contentSize.width() <= frame().width()) {
                target.setX(m_offset.x()); // nothing to scroll across
            }
            setContentOffset(target);
        }
    }
    View::mouseMoveEvent(event);
    m_tap.move(event);
}

void ScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        // Also ends a drag started by a beginDragging call, and settles the offset before the tap
        // below reads it.
        endDragging();
    }
    View::mouseReleaseEvent(event);
    if (m_tap.release(event)) {
        // The event is in view coordinates: a tap at y = 20 with offset 300 is content point 320.
        contentTapped(event->position() + m_offset);
    }
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    if (!m_scrollEnabled || m_dragging) {
        return;
    }
    const QPoint pixels = event->pixelDelta();
    // Pixel deltas are used as they are when the device gives them. Otherwise an angle delta of
    // 120 moves 40 points, and a positive one lowers the offset.
    const QPointF step = !pixels.isNull() ? QPointF(pixels) : QPointF(event->angleDelta()) / 120.0 * 40.0;
    setContentOffset(m_offset - step);
    event->accept();
}

void ScrollView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    // The child must cover the new visible area; the offset itself is left as it is.
    placeContent();
}

} // namespace ui
