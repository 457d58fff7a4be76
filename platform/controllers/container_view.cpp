/*
 * Keeps one child's view visible in a container's content area and wraps each change of child in
 * appearance calls. A container calls switchVisibleChild and rearranges its views in the swap
 * callback, through showOnly and then placeContent. Resizes go back to the container through the
 * handler, so it can repeat that layout.
 */
#include "platform/controllers/container_view.h"

#include "platform/controllers/view_controller.h"

namespace ui {

ContainerView::ContainerView(const QString &name) : m_content(new View(this))
{
    setObjectName(name);
    m_content->setObjectName(name + QStringLiteral("Content"));
    setBackgroundColor(Qt::white);
}

View *ContainerView::showOnly(const std::shared_ptr<ViewController> &visible,
    const std::vector<std::shared_ptr<ViewController>> &children, bool load)
{
    for (const auto &child : children) {
        // Views that are not loaded are skipped, since there is nothing to hide and view() would
        // create them.
        if (child != visible && child->isViewLoaded()) {
            child->view()->hide();
        }
    }
    if (!visible) {
        return nullptr;
    }
    if (load) {
        visible->loadViewIfNeeded();
    }
    if (!visible->isViewLoaded()) {
        return nullptr;
    }
    View *view = visible->view();
    if (view->parentWidget() != m_content) {
        view->setParent(m_content);
    }
    // Must follow setParent, because Qt hides a widget when its parent changes.
    view->show();
    return view;
}

void ContainerView::placeContent(const QRectF &frame, View *child)
{
    m_content->setFrame(frame);
    if (child != nullptr) {
        child->setFrame(QRectF(0, 0, frame.width(), frame.height()));
    }
}

void ContainerView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    if (m_resized) {
        m_resized();
    }
}

void switchVisibleChild(const ViewController &container, const std::shared_ptr<ViewController> &from,
    const std::shared_ptr<ViewController> &to, bool animated, const std::function<void()> &swap)
{
    // Swap still runs for an unchanged child, because controllers below it may have changed; it
    // just gets no appearance calls.
    if (from == to) {
        swap();
        return;
    }
    if (container.isShown()) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
        swap();
        if (from)
            from->endAppearanceTransition(animated);
        if (to)
            to->endAppearanceTransition(animated);
    } else if (container.isAppearing()) {
        // The old child's disappearance is finished here, since the container's later end call
        // covers the new child only.
        if (from) {
            from->beginAppearanceTransition(false, animated);
            from->endAppearanceTransition(animated);
        }
        if (to)
            to->beginAppearanceTransition(true, animated);
        swap();
    } else {
        swap();
    }
}

} // namespace ui
