#pragma once

#include <memory>

class QWidget;

namespace ui {

class ViewController;

// Makes `root` the controller whose view fills `window`: the old root disappears and is released
// once control is back in the event loop, the new one's view is loaded and it appears. The
// window holds the root controller (shared) until the window is destroyed or the root replaced.
void setWindowRootViewController(QWidget *window, const std::shared_ptr<ViewController> &root);

// The root controller of `window`, or null.
std::shared_ptr<ViewController> windowRootViewController(const QWidget *window);

// Replaces the root of the window that shows `from` by `root`. In the application's window (or
// with none shown) that is Application::setRootViewController; with neither an application nor
// a window, a new phone-sized window is opened for it.
void replaceWindowRoot(const std::shared_ptr<ViewController> &from, const std::shared_ptr<ViewController> &root);

} // namespace ui
