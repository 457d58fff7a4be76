#include "platform/media/image.h"

#include <png.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/runtime/bundle.h"

namespace ui {
namespace {

// A PNG file read with libpng itself: Qt's reader looks up its image-format plugins (reading
// each plugin file) before it reads any picture, which costs the first screen milliseconds. Null
// when the file is not a PNG that libpng reads as Qt's reader would.
QImage readPng(const QString &path)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, QFile::encodeName(path).constData()) == 0)
        return QImage();
    // libpng would convert 16-bit channels and other colour spaces where Qt's reader only scales
    // them: such files are left to Qt's reader, so that every PNG gives the same pixels.
    if ((png.format & PNG_FORMAT_FLAG_LINEAR) != 0 || (png.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) != 0) {
        png_image_free(&png);
        return QImage();
    }
    // Straight (not premultiplied) 8-bit channels in the byte order of QImage::Format_ARGB32.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull() || png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr) == 0) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}

// The image in the file at `path` (null when there is none or it cannot be read). The format its
// suffix names is read first, on its own: left to find the format itself, the reader would load
// every image-format plugin to ask it. A file whose content is of another format is then read as
// the reader finds it.
QImage readImage(const QString &path)
{
    QImage image;
    const QFileInfo file(path);
    if (!file.isFile()) {
        return image;
    }
    const QByteArray suffix = file.suffix().toLower().toLatin1();
    if (suffix == "png") {
        image = readPng(path);
        if (!image.isNull())
            return image;
    }
    QImageReader reader(path, suffix);
    reader.setAutoDetectImageFormat(false);
    if (!reader.read(&image)) {
        image.load(path);
    }
    return image;
}

} // namespace

Image::Image(const QImage &image, const QString &name) : m_image(image), m_name(name) { }

Image Image::named(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('/'))) {
        return Image(QImage(), name);
    }
    return Image(readImage(Bundle::imagePath(name)), name);
}

Image Image::fromFile(const QString &path)
{
    return Image(readImage(path), QString());
}

} // namespace ui
