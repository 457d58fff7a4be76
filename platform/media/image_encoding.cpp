/*
 * Turns images into JPEG bytes or Base64 text and cuts out their centred square. The other
 * encoding overloads all end in jpegData for a QImage, so the null check, quality clamp and
 * flattening are done in that one place.
 */
#include "platform/media/image_encoding.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/media/image.h"

namespace ui {

QByteArray jpegData(const QImage &image, double quality)
{
    if (image.isNull()) {
        return {};
    }
    // NaN is handled apart because std::clamp would let it through to the rounding below. A
    // quality of 0.85 is written as 85.
    const double clamped = std::isnan(quality) ? 0.0 : std::clamp(quality, 0.0, 1.0);
    // JPEG has no alpha channel: flatten onto white so transparent parts do not turn black.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        // The block ends the painter before the writer reads the image.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(static_cast<int>(std::lround(clamped * 100.0)));
    if (!writer.write(opaque)) {
        return {};
    }
    return bytes;
}

QByteArray jpegData(const Image &image, double quality)
{
    return jpegData(image.toQImage(), quality);
}

std::string jpegBase64(const QImage &image, double quality)
{
    return jpegData(image, quality).toBase64().toStdString();
}

std::string jpegBase64(const Image &image, double quality)
{
    return jpegBase64(image.toQImage(), quality);
}

QImage centreSquare(const QImage &image)
{
    if (image.isNull() || image.width() == image.height()) {
        return image;
    }
    const int side = std::min(image.width(), image.height());
    // A 400 x 300 image gives the 300 pixel square at (50, 0).
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

} // namespace ui
