#pragma once

#include <QPointF>
#include <QSizeF>

#include "platform/views/geometry.h"
#include "platform/views/tap_tracker.h"
#include "platform/views/view.h"

namespace ui {

class ScrollView;

// Told about scrolling. All calls come on the main thread.
class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate();
    // A drag starts (the user puts a finger down and moves it, or beginDragging).
    virtual void scrollViewWillBeginDragging(ScrollView *scrollView);
    // The content offset changed, by a drag, by code or by settling after a drag.
    virtual void scrollViewDidScroll(ScrollView *scrollView);
    // The drag ended; `decelerate` is always false here (the content settles at once).
    virtual void scrollViewDidEndDraggingWillDecelerate(ScrollView *scrollView, bool decelerate);
};

// A view that shows part of a larger content. It keeps its own exact scroll metrics: the
// content offset (the content point at the top-left of the bounds), the content size and the
// content inset (extra scrollable room around the content). Outside a drag the offset stays in
// [-inset.top, contentSize.height + inset.bottom - bounds.height] (and the same across); during a
// drag it may pass the ends (overscroll, 1:1 with the finger) and it settles back into range when
// the drag ends. Subviews added with addSubview go into the scrolled content; their frames are in
// content coordinates, and they do not change the content size.
class ScrollView : public View
{
    Q_OBJECT

public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    // The view that holds the scrolled content (content coordinates).
    View *contentView() const { return m_content; }
    void addSubview(View *view) override;

    QPointF contentOffset() const { return m_offset; }
    // Moves the content (clamped into range unless a drag is running) and tells the delegate when
    // the offset changed. `animated` is accepted and has the same immediate effect.
    void setContentOffset(const QPointF &offset, bool animated = false);

    // The size of the content (a list that reads its rows as they come into view reads the rest
    // first, hence not const).
    QSizeF contentSize();
    void setContentSize(const QSizeF &size);

    EdgeInsets contentInset() const { return m_inset; }
    // Changes the range; the offset is not moved by it.
    void setContentInset(const EdgeInsets &inset);

    // (contentOffset, size of the view).
    QRectF bounds() const override;

    ScrollViewDelegate *scrollDelegate() const { return m_delegate; }
    void setScrollDelegate(ScrollViewDelegate *delegate) { m_delegate = delegate; }

    // Scrolling can be turned off (drags then do nothing).
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }

    // ---- drags, as a finger gives them ---------------------------------------------------------
    bool isDragging() const { return m_dragging; }
    // Starts a drag: will-begin-dragging. Ignored while a drag runs or scrolling is off.
    void beginDragging();
    // Ends the drag: did-end-dragging, then the offset settles into range (did-scroll if it moved).
    void endDragging();
    // The largest offset the content can rest at, per axis (never below -inset.top / -inset.left).
    QPointF maximumContentOffset();
    QPointF minimumContentOffset() const;

protected:
    // A left press released without moving more than a few points (a tap, not a drag), at
    // `contentPoint` in content coordinates. Lists select their rows and items here; the base does
    // nothing.
    virtual void contentTapped(const QPointF &contentPoint);
    // The content offset has just changed (the delegate is told next). Lists bring the cells of
    // the rows that came into view here; the base does nothing.
    virtual void contentOffsetDidChange();
    // The content size is about to be read (for the caller or for the range of the offset). A
    // list that has not yet read all its rows reads the rest here and sets the content size; the
    // base does nothing.
    virtual void contentSizeNeeded();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointF clamped(const QPointF &offset);
    void placeContent();
    void moveTo(const QPointF &offset);

    View *m_content;
    QPointF m_offset;
    QSizeF m_contentSize;
    EdgeInsets m_inset;
    ScrollViewDelegate *m_delegate = nullptr;
    bool m_scrollEnabled = true;
    bool m_dragging = false;
    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointF m_pressOffset;
    TapTracker m_tap;
};

} // namespace ui
