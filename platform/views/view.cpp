/*
 * Stores each view's exact frame beside the rounded geometry that Qt draws, and builds the view
 * tree on Qt's parent and child links. setFrame writes both values, and frame() gives the exact
 * one back for as long as the geometry still agrees with it. superview and the tag search pass
 * through plain Qt widgets in between, whereas subviews lists direct children only. Gesture
 * recognizers are children of their view too, so Qt's ownership deletes them with it.
 */
#include "platform/views/view.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/views/gesture_recognizer.h"
#include "platform/views/scroll_view.h"

namespace ui {
namespace {

// Rounds position and size separately, so the drawn right edge can differ from the rounded exact
// one: x 0.4 and width 10.4 end at 10.8 but are drawn from 0 to 10.
QRect drawnRect(const QRectF &frame)
{
    return QRect(static_cast<int>(std::lround(frame.x())), static_cast<int>(std::lround(frame.y())),
        static_cast<int>(std::lround(frame.width())), static_cast<int>(std::lround(frame.height())));
}

// A view made inside a scroll view belongs to its scrolled content, as addSubview would put it.
QWidget *contentParent(QWidget *parent)
{
    if (auto *scroll = dynamic_cast<ScrollView *>(parent)) {
        // Until a scroll view has a content view, the scroll view itself stays the parent.
        if (scroll->contentView() != nullptr) {
            return scroll->contentView();
        }
    }
    return parent;
}

// The first view with `tag` among the children of `widget`, depth first in child order. Views
// may sit inside plain Qt widgets (an editor, a viewport): the search goes through those too.
View *subviewWithTag(const QObject *widget, int tag)
{
    for (QObject *child : widget->children()) {
        if (auto *view = dynamic_cast<View *>(child)) {
            // viewWithTag tests the child and then calls back into this function for its children,
            // which gives the depth-first order.
            if (View *found = view->viewWithTag(tag)) {
                return found;
            }
        } else if (child->isWidgetType()) {
            if (View *found = subviewWithTag(child, tag)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

View::View(QWidget *parent) : QWidget(contentParent(parent))
{
    // Qt keeps a child hidden when it is added to a parent already on screen, so it is shown here.
    // A view without a parent would open as a window and is left hidden.
    if (parentWidget() != nullptr) {
        show();
    }
}

View::View(const QRectF &frame, QWidget *parent) : View(parent)
{
    setFrame(frame);
}

View::~View() = default;

QRectF View::frame() const
{
    // A frame at x 10.4 is drawn at 10 and still reads as 10.4. If a layout moves the widget to
    // 12, the stored frame is stale and 12 is returned.
    if (geometry() == drawnRect(m_frame)) {
        return m_frame;
    }
    return QRectF(geometry());
}

void View::setFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(drawnRect(frame));
}

QRectF View::bounds() const
{
    return QRectF(QPointF(0, 0), frame().size());
}

QPointF View::center() const
{
    return frame().center();
}

void View::setCenter(const QPointF &center)
{
    QRectF moved = frame();
    moved.moveCenter(center);
    setFrame(moved);
}

void View::addSubview(View *view)
{
    if (view == nullptr || view == this) {
        return;
    }
    // Read before setParent, which hides the widget itself. A view never shown also counts as
    // hidden in Qt, so the attribute separates it from one that was hidden on purpose.
    const bool explicitlyHidden = view->testAttribute(Qt::WA_WState_ExplicitShowHide) && view->QWidget::isHidden();
    // Taken before reparenting, because Qt may move the widget and the exact frame would then no
    // longer match its geometry.
    const QRectF kept = view->frame();
    if (view->parentWidget() != this) {
        view->setParent(this);
    }
    view->setFrame(kept);
    view->raise();
    if (!explicitlyHidden) {
        view->show();
    }
}

void View::removeFromSuperview()
{
    if (parentWidget() == nullptr) {
        return;
    }
    // The view leaves the tree at once, but deletion waits for the event loop so that a view can
    // remove itself from its own event handler. A view with no parent returned above and is not
    // deleted.
    hide();
    setParent(nullptr);
    deleteLater();
}

View *View::superview() const
{
    for (QWidget *parent = parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto *view = dynamic_cast<View *>(parent)) {
            return view;
        }
    }
    return nullptr;
}

std::vector<View *> View::subviews() const
{
    std::vector<View *> views;
    for (QObject *child : children()) {
        if (auto *view = dynamic_cast<View *>(child)) {
            views.push_back(view);
        }
    }
    return views;
}

View *View::viewWithTag(int tag)
{
    if (m_tag == tag) {
        return this;
    }
    return subviewWithTag(this, tag);
}

bool View::isDescendantOf(const View *view) const
{
    // The walk starts at this view, so a view counts as its own descendant; a null argument gives
    // false.
    for (const QWidget *widget = this; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == view) {
            return true;
        }
    }
    return false;
}

void View::addGestureRecognizer(GestureRecognizer *recognizer)
{
    if (recognizer == nullptr) {
        return;
    }
    recognizer->setParent(this);
    recognizer->attachTo(this);
}

void View::removeGestureRecognizer(GestureRecognizer *recognizer)
{
    // A recognizer attached to another view is left untouched rather than detached and deleted.
    if (recognizer == nullptr || recognizer->view() != this) {
        return;
    }
    recognizer->attachTo(nullptr);
    recognizer->setParent(nullptr);
    recognizer->deleteLater();
}

std::vector<GestureRecognizer *> View::gestureRecognizers() const
{
    std::vector<GestureRecognizer *> recognizers;
    for (QObject *child : children()) {
        if (auto *recognizer = qobject_cast<GestureRecognizer *>(child)) {
            if (recognizer->view() == this) {
                recognizers.push_back(recognizer);
            }
        }
    }
    return recognizers;
}

void View::setUserInteractionEnabled(bool enabled)
{
    m_userInteraction = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void View::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

Responder *View::nextResponder() const
{
    if (m_controller != nullptr) {
        return m_controller;
    }
    return superview();
}

void View::paintEvent(QPaintEvent *event)
{
    // Qt::transparent is a valid colour with alpha 0, so both tests are needed to skip the fill.
    if (m_background.isValid() && m_background.alpha() > 0) {
        QPainter painter(this);
        painter.fillRect(event->rect(), m_background);
    }
}

} // namespace ui
