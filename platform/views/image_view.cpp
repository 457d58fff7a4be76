/*
 * Draws a picture centred in the view, sized by the content mode and turned about the centre.
 * Setters store a value and ask for a repaint, and the paint handler derives size and transform
 * afresh each time.
 */
#include "platform/views/image_view.h"

#include <QPainter>
#include <cmath>

namespace ui {

ImageView::ImageView(QWidget *parent) : View(parent)
{
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Image &image, QWidget *parent) : ImageView(parent)
{
    m_image = image;
    setFrame(QRectF(QPointF(0, 0), image.size()));
}

void ImageView::setImage(const Image &image)
{
    m_image = image;
    update();
}

void ImageView::setRotation(double radians)
{
    m_rotation = radians;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

void ImageView::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QImage &picture = m_image.toQImage();
    const QSizeF box = size();
    QSizeF drawn = box;
    if (m_mode == ContentMode::ScaleAspectFit || m_mode == ContentMode::ScaleAspectFill) {
        // A 100 x 50 picture in a 200 x 200 box becomes 200 x 100 with fit and 400 x 200 with
        // fill.
        drawn = QSizeF(picture.size())
                    .scaled(box,
                        m_mode == ContentMode::ScaleAspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    } else if (m_mode == ContentMode::Center) {
        drawn = QSizeF(picture.size());
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.translate(box.width() / 2, box.height() / 2);
    // QPainter turns in degrees, so pi / 2 becomes 90. The size was fitted to the unturned box, so
    // the clip can cut a turned picture.
    painter.rotate(m_rotation * 180.0 / M_PI);
    painter.drawImage(QRectF(-drawn.width() / 2, -drawn.height() / 2, drawn.width(), drawn.height()), picture);
}

} // namespace ui
