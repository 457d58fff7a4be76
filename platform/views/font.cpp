/*
 * Derives fonts from the application's font, keeping its family.
 */
#include "platform/views/font.h"

#include <QApplication>
#include <cmath>

namespace ui {

QFont systemFont(double size)
{
    QFont font = QApplication::font();
    // Rounds to whole pixels, 14.5 to 15, and never goes below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(false);
    return font;
}

QFont boldSystemFont(double size)
{
    QFont font = systemFont(size);
    font.setBold(true);
    return font;
}

} // namespace ui
