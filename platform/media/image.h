#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace ui {

// A picture: an application picture by name, or any image. Copies share the pixels.
class Image
{
public:
    Image() = default;
    explicit Image(const QImage &image, const QString &name = QString());

    // The application picture `name` ("arrow.png") from the image folder of the resources. A
    // missing or unreadable picture gives a null image that still carries the name.
    static Image named(const QString &name);
    // The image in the file at `path`, null when it cannot be read.
    static Image fromFile(const QString &path);

    bool isNull() const { return m_image.isNull(); }
    // The name it was asked for ("" for one made from pixels).
    const QString &name() const { return m_name; }
    // Size in points (0 x 0 for a null image).
    QSizeF size() const { return m_image.size(); }
    const QImage &toQImage() const { return m_image; }

private:
    QImage m_image;
    QString m_name;
};

} // namespace ui
