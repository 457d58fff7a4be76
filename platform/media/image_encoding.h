#pragma once

#include <QByteArray>
#include <string>

class QImage;

namespace ui {

class Image;

// JPEG bytes of the image's pixels at `quality` on the handset platform's scale, 0.0 (smallest)
// to 1.0 (best); values outside are clamped. Only pixels are written: no metadata of any source
// file travels. A null image gives empty bytes.
QByteArray jpegData(const QImage &image, double quality);

QByteArray jpegData(const Image &image, double quality);

// Standard Base64 (no line breaks) of jpegData(image, quality), as UTF-8 text for the service
// layer. Empty for a null image.
std::string jpegBase64(const QImage &image, double quality);
std::string jpegBase64(const Image &image, double quality);

// The largest centred square of `image` (the platform editor's default crop). A null image
// stays null; a square image is returned unchanged.
QImage centreSquare(const QImage &image);

} // namespace ui
