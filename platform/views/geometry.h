#pragma once

namespace ui {

// Distances from the edges of a rectangle, in points (a scroll view's content inset).
struct EdgeInsets
{
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const EdgeInsets &other) const
    {
        return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
    }
    bool operator!=(const EdgeInsets &other) const { return !(*this == other); }
};

} // namespace ui
