#include "platform/media/image.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/runtime/bundle.h"

namespace ui {
namespace {

// The image in the file at `path` (null when there is none or it cannot be read). The format its
// suffix names is read first, on its own: left to find the format itself, the reader would load
// every image-format plugin to ask it, which costs the first screen milliseconds. A file whose
// content is of another format is then read as the reader finds it.
QImage readImage(const QString &path)
{
    QImage image;
    const QFileInfo file(path);
    if (!file.isFile()) {
        return image;
    }
    QImageReader reader(path, file.suffix().toLower().toLatin1());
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
