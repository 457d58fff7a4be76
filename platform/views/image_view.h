#pragma once

#include "platform/media/image.h"
#include "platform/views/view.h"

namespace ui {

enum class ContentMode
{
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Center
};

// Shows a picture scaled into its bounds and turned by its rotation. A null picture shows
// nothing. Takes no touches unless user interaction is turned on.
class ImageView : public View
{
    Q_OBJECT

public:
    explicit ImageView(QWidget *parent = nullptr);
    // A view of the picture's size at the origin.
    ImageView(const Image &image, QWidget *parent);

    const Image &image() const { return m_image; }
    void setImage(const Image &image);

    // The rotation about the z axis through the centre, in radians, exactly as set (pi turns the
    // picture over; 2 pi draws it upright but reads back as 2 pi).
    double rotation() const { return m_rotation; }
    void setRotation(double radians);

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Image m_image;
    double m_rotation = 0;
    ContentMode m_mode = ContentMode::ScaleToFill;
};

} // namespace ui
