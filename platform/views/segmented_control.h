#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/views/view.h"

namespace ui {

// A row of segments of which at most one is selected. Segments with width 0 (the default)
// share the width the others leave.
class SegmentedControl : public View
{
    Q_OBJECT

public:
    // Told when the user selects another segment (not when code sets the index).
    using ValueChangedHandler = std::function<void(SegmentedControl *sender)>;

    explicit SegmentedControl(QWidget *parent = nullptr);
    SegmentedControl(const std::vector<QString> &titles, QWidget *parent);

    int numberOfSegments() const { return static_cast<int>(m_segments.size()); }
    // Inserts a segment before `index` (clamped to 0..count).
    void insertSegmentWithTitle(const QString &title, int index, bool animated);
    // Removes segment `index`; an index out of range changes nothing. Removing the selected
    // segment leaves no selection (-1); a selection after it moves down by one.
    void removeSegmentAtIndex(int index, bool animated);
    void removeAllSegments();
    // The title of segment `index`, "" when out of range.
    QString titleForSegmentAtIndex(int index) const;
    void setTitleForSegmentAtIndex(const QString &title, int index);

    // Width in points of segment `index`; 0 means automatic. Out of range: ignored / 0.
    void setWidthForSegmentAtIndex(double width, int index);
    double widthForSegmentAtIndex(int index) const;

    // -1 when no segment is selected. Setting -1 or an index out of range clears the selection.
    int selectedSegmentIndex() const { return m_selected; }
    void setSelectedSegmentIndex(int index);

    void addValueChangedHandler(ValueChangedHandler handler);
    // What a user's tap on segment `index` does: selects it and tells the handlers when it changed.
    void userSelectSegment(int index);
    // The segment's rectangle in the control's coordinates, as drawn.
    QRectF rectForSegmentAtIndex(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Segment
    {
        QString title;
        double width = 0;
    };
    std::vector<Segment> m_segments;
    int m_selected = -1;
    std::vector<ValueChangedHandler> m_handlers;
};

} // namespace ui
