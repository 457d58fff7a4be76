/*
 * Ties one root controller to a window and keeps its view filling that window. The link lives in a
 * RootHolder, a child object found by searching the window's children, so it goes away with the
 * window. Setting a root swaps the two views and, if the window is visible, wraps the swap in
 * appearance calls; for a hidden window the holder's event filter makes those calls on the next
 * show. replaceWindowRoot only chooses the window, then hands over to the application or to the
 * setter.
 */
#include "platform/controllers/window_root.h"

#include <QEvent>
#include <QWidget>

#include "platform/controllers/view_controller.h"
#include "platform/overlays/modal_host.h"
#include "platform/runtime/application.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui {
namespace {

// Child object of a window holding its root controller; keeps the root view fitted to the window.
class RootHolder : public QObject
{
public:
    explicit RootHolder(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }
    std::shared_ptr<ViewController> root;

    void fit()
    {
        // A resize never loads the view; it only fits one that already exists.
        if (root && root->isViewLoaded()) {
            root->view()->setFrame(QRectF(m_window->rect()));
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false here and below lets the window handle the event as usual.
        if (watched != m_window || !root) {
            return false;
        }
        if (event->type() == QEvent::Resize) {
            fit();
        } else if (event->type() == QEvent::Show) {
            // A root set while the window was hidden appears with the window.
            root->beginAppearanceTransition(true, false);
            root->endAppearanceTransition(false);
        } else if (event->type() == QEvent::Hide) {
            root->beginAppearanceTransition(false, false);
            root->endAppearanceTransition(false);
        }
        return false;
    }

private:
    QWidget *m_window;
};

RootHolder *holderOf(const QWidget *window, bool create)
{
    if (window == nullptr) {
        return nullptr;
    }
    RootHolder *holder = nullptr;
    for (QObject *child : window->children()) {
        // RootHolder has no Q_OBJECT macro, so qobject_cast cannot pick it out. A failed cast also
        // leaves holder null for the test after the loop.
        if ((holder = dynamic_cast<RootHolder *>(child)) != nullptr) {
            break;
        }
    }
    if (holder == nullptr && create) {
        holder = new RootHolder(const_cast<QWidget *>(window));
    }
    return holder;
}

} // namespace

void setWindowRootViewController(QWidget *window, const std::shared_ptr<ViewController> &root)
{
    if (window == nullptr) {
        return;
    }
    RootHolder *holder = holderOf(window, true);
    const std::shared_ptr<ViewController> old = holder->root;
    if (old == root) {
        return;
    }
    // Read once, so each begin call is matched by its end call even if visibility changes during
    // the swap.
    const bool onScreen = window->isVisible();
    if (old && onScreen) {
        old->beginAppearanceTransition(false, false);
    }
    if (root) {
        root->loadViewIfNeeded();
        if (onScreen) {
            root->beginAppearanceTransition(true, false);
        }
        View *view = root->view();
        view->setParent(window);
        // Stored before fit(), which works on the holder's root.
        holder->root = root;
        holder->fit();
        // setParent() hides a widget, so the view must be shown again; lower() then puts it
        // beneath the window's other children.
        view->show();
        view->lower();
    } else {
        holder->root.reset();
    }
    if (old) {
        if (old->isViewLoaded()) {
            old->view()->hide();
            // Once detached, the old view is no longer destroyed along with the window.
            old->view()->setParent(nullptr);
        }
        if (onScreen) {
            old->endAppearanceTransition(false);
        }
        releaseLater(old);
    }
    if (root && onScreen) {
        root->endAppearanceTransition(false);
    }
}

std::shared_ptr<ViewController> windowRootViewController(const QWidget *window)
{
    RootHolder *holder = holderOf(window, false);
    return holder != nullptr ? holder->root : nullptr;
}

void replaceWindowRoot(const std::shared_ptr<ViewController> &from, const std::shared_ptr<ViewController> &root)
{
    QWidget *window = modalHostFor(from && from->isViewLoaded() ? from->view() : nullptr);
    if (Application::instance() != nullptr && (window == nullptr || window == Application::window())) {
        // The application's own window: it keeps its root itself.
        Application::setRootViewController(root);
        return;
    }
    if (window == nullptr) {
        auto *fresh = new View();
        // No pointer to the new window is handed back, so closing it has to delete it.
        fresh->setAttribute(Qt::WA_DeleteOnClose);
        fresh->resize(metrics::kScreenWidth, metrics::kScreenHeight);
        fresh->show();
        window = fresh;
    }
    setWindowRootViewController(window, root);
}

} // namespace ui
