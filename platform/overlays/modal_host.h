#pragma once

#include <memory>

class QWidget;

namespace ui {

// The top-level window a modal overlay shown for `near` covers: the window of `near` when it has
// one on screen, else the active window, else the first visible top-level window. Null when no
// window is shown at all.
QWidget *modalHostFor(QWidget *near);

// Places `overlay` over the whole of `host` (raised, shown) and keeps it fitted when the host is
// resized. With a null host the overlay is shown as a phone-sized window of its own.
void showOverlay(QWidget *overlay, QWidget *host);

// Hides `overlay` and takes it out of its window, without deleting it.
void hideOverlay(QWidget *overlay);

// Keeps `object` alive until control is back in the main event loop, so that a controller or
// dialog closed from inside one of its own handlers is not destroyed under that handler.
void releaseLater(std::shared_ptr<const void> object);

} // namespace ui
