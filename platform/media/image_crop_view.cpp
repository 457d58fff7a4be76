/*
 * Fits a picture into the view and lets the person choose a square part of it. The choice is kept
 * in whole picture pixels, while drawing and hit testing use view points, so both sides meet in
 * pixelsPerPoint, which depends on the rectangle layOut computed last. A press records what is
 * held and the square at that moment; moves work out the new square from that record until the
 * release. The wheel goes through setCropRect instead.
 */
#include "platform/media/image_crop_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Room left around the picture, so that the square's corners can be taken at the picture's edge.
constexpr double kMargin = 12;
// How much one notch of the wheel scales the square.
constexpr double kWheelStep = 0.9;

// The lower bound wins when the bounds cross, where std::clamp would be undefined: clampTo(30, 48,
// 40) gives 48.
double clampTo(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

ImageCropView::ImageCropView(QWidget *parent) : View(parent)
{
    setBackgroundColor(Qt::black);
}

void ImageCropView::setImage(const QImage &image)
{
    m_image = image;
    // A hold on the old picture is dropped, because its recorded square means nothing in the new
    // one.
    m_hold = Hold::None;
    layOut();
    const int side = std::min(image.width(), image.height());
    // A 400 x 300 picture starts with a 300 pixel square at (50, 0).
    m_crop = image.isNull() ? QRect() : QRect((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    update();
}

void ImageCropView::setCropRect(const QRect &rect)
{
    if (m_image.isNull()) {
        return;
    }
    const int shortSide = std::min(m_image.width(), m_image.height());
    // The side is settled first, because the range left for the position depends on it. In a 400 x
    // 300 picture, a 100 x 120 rectangle at (350, 10) becomes a 100 pixel square at (300, 10),
    // provided the minimum side is not above 100.
    const int side = std::clamp(std::min(rect.width(), rect.height()), minimumSide(), shortSide);
    m_crop = QRect(
        std::clamp(rect.x(), 0, m_image.width() - side), std::clamp(rect.y(), 0, m_image.height() - side), side, side);
    update();
}

QRectF ImageCropView::cropRectOnScreen() const
{
    if (m_image.isNull()) {
        return QRectF();
    }
    const double scale = 1.0 / pixelsPerPoint();
    return QRectF(m_shown.x() + m_crop.x() * scale, m_shown.y() + m_crop.y() * scale, m_crop.width() * scale,
        m_crop.height() * scale);
}

QImage ImageCropView::croppedImage() const
{
    return m_image.isNull() ? QImage() : m_image.copy(m_crop);
}

double ImageCropView::pixelsPerPoint() const
{
    // A picture 1200 pixels wide drawn 300 points wide gives 4. The fallback of 1 spares callers a
    // division by zero while nothing is laid out.
    return m_shown.width() > 0 ? m_image.width() / m_shown.width() : 1.0;
}

int ImageCropView::minimumSide() const
{
    const int shortSide = std::min(m_image.width(), m_image.height());
    // At 4 pixels per point the minimum is 48 * 4 = 192 pixels, or 100 if the picture's short side
    // is only 100. The inner max keeps the clamp's bounds in order for a null picture.
    return std::clamp(static_cast<int>(std::lround(kMinimumSide * pixelsPerPoint())), 1, std::max(1, shortSide));
}

void ImageCropView::layOut()
{
    // Cleared first, so that either early return leaves nothing to paint.
    m_shown = QRectF();
    m_scaled = QPixmap();
    if (m_image.isNull()) {
        return;
    }
    const QRectF room = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (room.width() <= 0 || room.height() <= 0) {
        return;
    }
    // The smaller ratio makes the whole picture fit: 1200 x 800 in a room of 300 x 400 gives
    // min(0.25, 0.5), so 300 x 200. Small pictures are enlarged the same way.
    const double scale = std::min(room.width() / m_image.width(), room.height() / m_image.height());
    const QSizeF size(m_image.width() * scale, m_image.height() * scale);
    m_shown = QRectF(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
    // Smooth scaling is done once per layout, not at every repaint while the square is dragged.
    // The size already has the picture's proportions, apart from rounding to whole pixels.
    m_scaled
        = QPixmap::fromImage(m_image.scaled(m_shown.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ImageCropView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    // The square needs no change here, as it is kept in picture pixels.
    layOut();
}

void ImageCropView::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    if (m_scaled.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(m_shown.topLeft(), m_scaled);
    const QRectF square = cropRectOnScreen();
    QPainterPath outside;
    outside.addRect(m_shown);
    QPainterPath inside;
    inside.addRect(square);
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 150));

    // The square, its thirds, and a mark at each corner that can be taken.
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
    for (int i = 1; i < 3; ++i) {
        const double x = square.left() + square.width() * i / 3.0;
        const double y = square.top() + square.height() * i / 3.0;
        painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(square);
    // At most a third of the side, so that the marks of neighbouring corners never meet on a small
    // square.
    const double mark = std::min(14.0, square.width() / 3);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    const struct
    {
        QPointF corner;
        double dx, dy;
    } corners[] = {{square.topLeft(), 1, 1}, {square.topRight(), -1, 1}, {square.bottomLeft(), 1, -1},
        {square.bottomRight(), -1, -1}};
    for (const auto &c : corners) {
        painter.drawLine(c.corner, c.corner + QPointF(c.dx * mark, 0));
        painter.drawLine(c.corner, c.corner + QPointF(0, c.dy * mark));
    }
}

void ImageCropView::mousePressEvent(QMouseEvent *event)
{
    // Cleared before the button is checked, so pressing another button during a drag ends the
    // drag.
    m_hold = Hold::None;
    if (m_image.isNull() || event->button() != Qt::LeftButton) {
        View::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    const QRectF square = cropRectOnScreen();
    const struct
    {
        QPointF corner;
        Hold hold;
    } corners[] = {{square.topLeft(), Hold::TopLeft}, {square.topRight(), Hold::TopRight},
        {square.bottomLeft(), Hold::BottomLeft}, {square.bottomRight(), Hold::BottomRight}};
    // Corners are tried before the inside, so a press within reach of one scales rather than
    // moves, even from just outside the square. The limit shrinks with each match, which leaves
    // the nearest corner when several are in reach.
    double nearest = kCornerReach;
    for (const auto &c : corners) {
        const double distance = std::hypot(at.x() - c.corner.x(), at.y() - c.corner.y());
        if (distance <= nearest) {
            nearest = distance;
            m_hold = c.hold;
        }
    }
    if (m_hold == Hold::None && square.contains(at)) {
        m_hold = Hold::Move;
    }
    m_pressedAt = at;
    // Each move starts again from this square, so rounding to whole pixels does not add up during
    // a drag.
    m_cropAtPress = m_crop;
    event->accept();
}

void ImageCropView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_hold == Hold::None) {
        View::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = (event->position() - m_pressedAt) * pixelsPerPoint();
    const QRect &start = m_cropAtPress;
    const double left = start.x();
    const double top = start.y();
    // Not QRect::right(), which is one pixel less than x + width.
    const double right = start.x() + start.width();
    const double bottom = start.y() + start.height();
    switch (m_hold) {
    case Hold::Move:
        m_crop.moveTo(static_cast<int>(std::lround(clampTo(left + moved.x(), 0, m_image.width() - start.width()))),
            static_cast<int>(std::lround(clampTo(top + moved.y(), 0, m_image.height() - start.height()))));
        break;
    case Hold::TopLeft:
        // As in the other corner cases, the opposite corner is the anchor and the axis asking for
        // the larger square decides. Dragging the bottom right corner of a 100 pixel square by
        // (30, 10) pixels asks for max(130, 110) = 130.
        scaleAbout(m_hold, QPointF(right, bottom), std::max(right - (left + moved.x()), bottom - (top + moved.y())));
        break;
    case Hold::TopRight:
        scaleAbout(m_hold, QPointF(left, bottom), std::max(right + moved.x() - left, bottom - (top + moved.y())));
        break;
    case Hold::BottomLeft:
        scaleAbout(m_hold, QPointF(right, top), std::max(right - (left + moved.x()), bottom + moved.y() - top));
        break;
    case Hold::BottomRight:
        scaleAbout(m_hold, QPointF(left, top), std::max(right + moved.x() - left, bottom + moved.y() - top));
        break;
    case Hold::None:
        break;
    }
    update();
    event->accept();
}

void ImageCropView::scaleAbout(Hold hold, const QPointF &anchor, double side)
{
    const double width = m_image.width();
    const double height = m_image.height();
    const bool growsLeft = hold == Hold::TopLeft || hold == Hold::BottomLeft;
    const bool growsUp = hold == Hold::TopLeft || hold == Hold::TopRight;
    // The distance from the anchor to the nearer picture edge on the growing sides: in a 400 x 300
    // picture, anchor (100, 50) growing right and down leaves min(300, 250) = 250.
    const double room
        = std::min(growsLeft ? anchor.x() : width - anchor.x(), growsUp ? anchor.y() : height - anchor.y());
    const int chosen = static_cast<int>(std::lround(clampTo(side, minimumSide(), room)));
    const int anchorX = static_cast<int>(std::lround(anchor.x()));
    const int anchorY = static_cast<int>(std::lround(anchor.y()));
    m_crop = QRect(growsLeft ? anchorX - chosen : anchorX, growsUp ? anchorY - chosen : anchorY, chosen, chosen);
}

void ImageCropView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_hold == Hold::None) {
        View::mouseReleaseEvent(event);
        return;
    }
    m_hold = Hold::None;
    event->accept();
}

void ImageCropView::wheelEvent(QWheelEvent *event)
{
    if (m_image.isNull() || event->angleDelta().y() == 0) {
        View::wheelEvent(event);
        return;
    }
    // Turning away from the person enlarges the picture: the square takes in less of it.
    const double notches = event->angleDelta().y() / 120.0;
    // Two notches forward turn 200 pixels into 200 * 0.81 = 162. Fractions of a notch from finer
    // wheels work too.
    const double side = m_crop.width() * std::pow(kWheelStep, notches);
    // Taken as a QRectF because QRect::center() rounds to whole pixels. Near an edge, setCropRect
    // then shifts the square back inside.
    const QPointF centre = QRectF(m_crop).center();
    const int shortSide = std::min(m_image.width(), m_image.height());
    const int chosen = static_cast<int>(std::lround(clampTo(side, minimumSide(), shortSide)));
    setCropRect(QRect(static_cast<int>(std::lround(centre.x() - chosen / 2.0)),
        static_cast<int>(std::lround(centre.y() - chosen / 2.0)), chosen, chosen));
    event->accept();
}

} // namespace ui
