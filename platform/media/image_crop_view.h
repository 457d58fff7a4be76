#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "platform/views/view.h"

namespace ui {

// The picture of the picker's edit step with a square over it that the person moves and scales:
// dragging inside the square moves it, dragging one of its corners scales it about the opposite
// corner, the mouse wheel scales it about its centre. The square always lies inside the picture.
// The model value is the square in the picture's own pixels (cropRect); the picture is drawn as
// large as the view allows, the part outside the square dimmed. Main thread only.
class ImageCropView : public View
{
    Q_OBJECT

public:
    // How far (points) from a corner of the square a press takes hold of that corner.
    static constexpr double kCornerReach = 24;
    // The smallest side of the square, in points on screen (a smaller picture limits it further).
    static constexpr double kMinimumSide = 48;

    explicit ImageCropView(QWidget *parent = nullptr);

    // Shows `image` with its largest centred square chosen.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

    // The chosen square in the picture's pixels (empty without a picture).
    QRect cropRect() const { return m_crop; }
    // Chooses `rect` made square (its shorter side) and moved and shrunk into the picture.
    void setCropRect(const QRect &rect);
    // Where the picture and the square are drawn, in the view's coordinates.
    QRectF imageRectOnScreen() const { return m_shown; }
    QRectF cropRectOnScreen() const;
    // The chosen part of the picture at its full resolution (null without a picture).
    QImage croppedImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Hold
    {
        None,
        Move,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };

    void layOut();
    // Picture pixels per point on screen.
    double pixelsPerPoint() const;
    int minimumSide() const;
    // The square of side `side` with its corner opposite to `hold` kept at `anchor` (pixels).
    void scaleAbout(Hold hold, const QPointF &anchor, double side);

    QImage m_image;
    QPixmap m_scaled;
    QRectF m_shown;
    QRect m_crop;
    Hold m_hold = Hold::None;
    QPointF m_pressedAt;
    QRect m_cropAtPress;
};

} // namespace ui
