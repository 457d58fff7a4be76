#include "platform/media/image.h"

#include <QFileInfo>

#include "platform/runtime/bundle.h"

namespace ui {

Image::Image(const QImage &image, const QString &name) : m_image(image), m_name(name) { }

Image Image::named(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('/'))) {
        return Image(QImage(), name);
    }
    const QString path = Bundle::imagePath(name);
    QImage image;
    if (QFileInfo(path).isFile()) {
        image.load(path);
    }
    return Image(image, name);
}

Image Image::fromFile(const QString &path)
{
    QImage image;
    if (QFileInfo(path).isFile()) {
        image.load(path);
    }
    return Image(image, QString());
}

} // namespace ui
