#pragma once

#include <QFont>

namespace ui {

// The system font at `size` points (pixel-sized, so 1 point = 1 device-independent pixel).
QFont systemFont(double size);
// The bold system font at `size` points.
QFont boldSystemFont(double size);

} // namespace ui
