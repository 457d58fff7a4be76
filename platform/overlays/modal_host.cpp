/*
 * Chooses a window to cover and lays a widget over it as its child, with an event filter that
 * copies the host's new size to the widget. Showing and hiding both remove the earlier filter
 * object, so an overlay follows at most one host at a time.
 */
#include "platform/overlays/modal_host.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/runtime/dispatch.h"
#include "platform/views/layout_metrics.h"

namespace ui {
namespace {

// Resizes its overlay whenever the host window is resized.
class OverlayFitter : public QObject
{
public:
    // Parented to the overlay, so it is deleted together with it.
    OverlayFitter(QWidget *overlay, QWidget *host) : QObject(overlay), m_overlay(overlay), m_host(host)
    {
        host->installEventFilter(this);
    }
    ~OverlayFitter() override
    {
        if (m_host) {
            m_host->removeEventFilter(this);
        }
    }
    QWidget *host() const { return m_host; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_host && event->type() == QEvent::Resize && m_overlay) {
            m_overlay->setGeometry(m_host->rect());
        }
        return false;
    }

private:
    QPointer<QWidget> m_overlay;
    QPointer<QWidget> m_host;
};

void dropFitter(QWidget *overlay)
{
    // A copy of the list, because deleting a fitter removes it from the overlay's own children
    // during the loop.
    const QObjectList children = overlay->children();
    for (QObject *child : children) {
        delete dynamic_cast<OverlayFitter *>(child);
    }
}

} // namespace

QWidget *modalHostFor(QWidget *near)
{
    if (near != nullptr) {
        QWidget *window = near->window();
        // A widget without a parent is its own window, so it is not taken as a host here and the
        // search goes on.
        if (window != nullptr && window != near && window->isVisible()) {
            return window;
        }
    }
    if (QWidget *active = QApplication::activeWindow(); active != nullptr && active->isVisible()) {
        return active;
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isWindow() && top->windowType() != Qt::Popup && top->windowType() != Qt::ToolTip) {
            return top;
        }
    }
    return nullptr;
}

void showOverlay(QWidget *overlay, QWidget *host)
{
    dropFitter(overlay);
    if (host == nullptr) {
        overlay->setParent(nullptr);
        overlay->resize(metrics::kScreenWidth, metrics::kScreenHeight);
        overlay->show();
        return;
    }
    overlay->setParent(host);
    overlay->setGeometry(host->rect());
    new OverlayFitter(overlay, host);
    overlay->raise();
    // Needed after setParent(), which hides a widget even when it was visible before.
    overlay->show();
}

void hideOverlay(QWidget *overlay)
{
    if (overlay == nullptr) {
        return;
    }
    dropFitter(overlay);
    overlay->hide();
    // Without a parent the overlay is no longer deleted with the host.
    overlay->setParent(nullptr);
}

void releaseLater(std::shared_ptr<const void> object)
{
    dispatch::releaseOnMain(std::move(object));
}

} // namespace ui
