/*
 * Keeps a row of titled segments and one selected index, lays the row out across the control,
 * paints it and turns a left release into a selection. Painting and hit testing both take their
 * rectangles from rectForSegmentAtIndex, so a click picks the segment drawn under it. Inserting
 * and removing shift the selected index so that it stays with its segment. Of the methods that
 * change the selection, only userSelectSegment calls the handlers; the others just store the value
 * and ask for a repaint.
 */
#include "platform/views/segmented_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/views/font.h"

namespace ui {
namespace {

const QColor kTint(0, 122, 255);

} // namespace

SegmentedControl::SegmentedControl(QWidget *parent) : View(parent)
{
    setCursor(Qt::PointingHandCursor);
}

SegmentedControl::SegmentedControl(const std::vector<QString> &titles, QWidget *parent) : SegmentedControl(parent)
{
    for (const QString &title : titles) {
        m_segments.push_back(Segment {title, 0});
    }
    setFrame(QRectF(0, 0, 160, 29));
}

void SegmentedControl::insertSegmentWithTitle(const QString &title, int index, bool)
{
    const int at = std::clamp(index, 0, numberOfSegments());
    m_segments.insert(m_segments.begin() + at, Segment {title, 0});
    // With segment 1 selected, inserting at 0 or 1 pushes it to 2, while inserting at 2 leaves it
    // alone. No selection (-1) stays as it is, since `at` is at least 0.
    if (m_selected >= at) {
        ++m_selected;
    }
    update();
}

void SegmentedControl::removeSegmentAtIndex(int index, bool)
{
    if (index < 0 || index >= numberOfSegments()) {
        return;
    }
    m_segments.erase(m_segments.begin() + index);
    if (m_selected == index) {
        m_selected = -1;
    } else if (m_selected > index) {
        --m_selected;
    }
    update();
}

void SegmentedControl::removeAllSegments()
{
    m_segments.clear();
    m_selected = -1;
    update();
}

QString SegmentedControl::titleForSegmentAtIndex(int index) const
{
    return index >= 0 && index < numberOfSegments() ? m_segments[index].title : QString();
}

void SegmentedControl::setTitleForSegmentAtIndex(const QString &title, int index)
{
    if (index >= 0 && index < numberOfSegments()) {
        m_segments[index].title = title;
        update();
    }
}

void SegmentedControl::setWidthForSegmentAtIndex(double width, int index)
{
    if (index >= 0 && index < numberOfSegments()) {
        // A negative width is stored as 0, which makes the segment automatic.
        m_segments[index].width = std::max(0.0, width);
        update();
    }
}

double SegmentedControl::widthForSegmentAtIndex(int index) const
{
    return index >= 0 && index < numberOfSegments() ? m_segments[index].width : 0;
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    m_selected = index >= 0 && index < numberOfSegments() ? index : -1;
    update();
}

void SegmentedControl::addValueChangedHandler(ValueChangedHandler handler)
{
    if (handler) {
        m_handlers.push_back(std::move(handler));
    }
}

void SegmentedControl::userSelectSegment(int index)
{
    // Choosing the segment that is already selected stops here, so handlers run only on a real
    // change.
    if (!isEnabled() || index < 0 || index >= numberOfSegments() || index == m_selected) {
        return;
    }
    m_selected = index;
    update();
    // The loop runs over a copy because a handler may add another one, which could reallocate
    // m_handlers. A handler added that way is first called on the next change.
    const std::vector<ValueChangedHandler> handlers = m_handlers;
    for (const ValueChangedHandler &handler : handlers) {
        handler(this);
    }
}

QRectF SegmentedControl::rectForSegmentAtIndex(int index) const
{
    if (index < 0 || index >= numberOfSegments()) {
        return {};
    }
    double fixed = 0;
    int automatic = 0;
    for (const Segment &segment : m_segments) {
        if (segment.width > 0) {
            fixed += segment.width;
        } else {
            ++automatic;
        }
    }
    // In a control 160 wide with widths 40, 0 and 0, each automatic segment gets (160 - 40) / 2 =
    // 60, so the segments start at 0, 40 and 100. When the fixed widths use up the control, the
    // share is 0 and fixed segments are not shrunk.
    const double share = automatic > 0 ? std::max(0.0, (width() - fixed) / automatic) : 0;
    double x = 0;
    for (int i = 0; i < index; ++i) {
        x += m_segments[i].width > 0 ? m_segments[i].width : share;
    }
    const double w = m_segments[index].width > 0 ? m_segments[index].width : share;
    return QRectF(x, 0, w, height());
}

void SegmentedControl::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(systemFont(13));
    const QColor tint = isEnabled() ? kTint : QColor(170, 170, 175);
    for (int i = 0; i < numberOfSegments(); ++i) {
        // The outline is centred on its path, so the half-point inset keeps a one-point line
        // inside the segment's own rectangle.
        const QRectF area = rectForSegmentAtIndex(i).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(area, 4, 4);
        const bool selected = i == m_selected;
        painter.fillPath(path, selected ? tint : QColor(Qt::white));
        painter.setPen(tint);
        painter.drawPath(path);
        painter.setPen(selected ? QColor(Qt::white) : tint);
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, m_segments[i].title);
    }
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        for (int i = 0; i < numberOfSegments(); ++i) {
            // A point on a shared edge lies in both rectangles; stopping at the first match gives
            // it to the left segment.
            if (rectForSegmentAtIndex(i).contains(event->position())) {
                userSelectSegment(i);
                break;
            }
        }
    }
    event->accept();
}

} // namespace ui
