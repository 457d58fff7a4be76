#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "platform/views/responder.h"

namespace ui {

class GestureRecognizer;

// A rectangle of the screen with its subviews: the base of every control. Geometry is kept
// as exact model values in points (1 point = 1 device-independent pixel): `frame` is relative
// to the superview, `bounds` is the view's own coordinate space. Qt draws the rounded values.
// Views form the responder chain: a view's next responder is its screen when it is a screen's
// root view, else its superview. Main thread only.
class View : public QWidget, public Responder
{
    Q_OBJECT

public:
    explicit View(QWidget *parent = nullptr);
    explicit View(const QRectF &frame, QWidget *parent = nullptr);
    ~View() override;

    // 0 unless set. Tags need not be unique; viewWithTag finds the first in search order.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The frame as last set (exact), or the widget's geometry when something else moved it.
    QRectF frame() const;
    void setFrame(const QRectF &frame);
    // (0, 0, width, height); a scroll view's bounds start at its content offset.
    virtual QRectF bounds() const;
    // The centre of the frame; setting it moves the frame, keeping its size.
    QPointF center() const;
    void setCenter(const QPointF &center);

    // Adds `view` on top of the subviews (taking it out of its old superview) and shows it unless
    // it is hidden. A scroll view adds it to its scrolled content.
    virtual void addSubview(View *view);
    // Takes the view out of its superview and deletes it once control is back in the event loop.
    void removeFromSuperview();
    // The nearest enclosing view, or null.
    View *superview() const;
    // The direct subviews, bottom to top.
    std::vector<View *> subviews() const;
    // This view when its tag matches, else the first match in the subviews, depth first in
    // subview order; null when none. Tag 0 is a tag like any other.
    View *viewWithTag(int tag);
    // Whether `view` is this view or lies inside it.
    bool isDescendantOf(const View *view) const;

    // Attaches a recogniser; the view owns it from now on.
    void addGestureRecognizer(GestureRecognizer *recognizer);
    void removeGestureRecognizer(GestureRecognizer *recognizer);
    std::vector<GestureRecognizer *> gestureRecognizers() const;

    // When off, the view and its subviews take no touches (taps pass to what lies below).
    bool isUserInteractionEnabled() const { return m_userInteraction; }
    void setUserInteractionEnabled(bool enabled);

    // Invalid (no fill) by default; Qt::transparent is the platform's clear colour.
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

    // The screen whose root view this is (set by the screen when it makes its view), or null.
    Responder *viewController() const { return m_controller; }
    void setViewController(Responder *controller) { m_controller = controller; }
    Responder *nextResponder() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_tag = 0;
    QRectF m_frame;
    bool m_userInteraction = true;
    QColor m_background;
    Responder *m_controller = nullptr;
};

} // namespace ui
