#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>

namespace ui {

// A position in a table (section, row) or a collection (section, item).
// A plain value: copyable, ordered by section first, then row.
struct IndexPath
{
    int section = 0;
    int row = 0;

    // The row of `section`.
    static IndexPath forRow(int row, int section) { return IndexPath {section, row}; }
    // The item of `section` in a collection view; the same value as a row.
    static IndexPath forItem(int item, int section) { return IndexPath {section, item}; }

    // The item number of a collection view's index path (the same field as `row`).
    int item() const { return row; }

    friend bool operator==(const IndexPath &a, const IndexPath &b) { return a.section == b.section && a.row == b.row; }
    friend bool operator!=(const IndexPath &a, const IndexPath &b) { return !(a == b); }
    friend bool operator<(const IndexPath &a, const IndexPath &b)
    {
        return a.section != b.section ? a.section < b.section : a.row < b.row;
    }
};

// Writes "(section, row)", for test messages.
std::ostream &operator<<(std::ostream &out, const IndexPath &path);

} // namespace ui

template <> struct std::hash<ui::IndexPath>
{
    std::size_t operator()(const ui::IndexPath &p) const noexcept
    {
        return std::hash<long long>()((static_cast<long long>(p.section) << 32) ^ static_cast<unsigned>(p.row));
    }
};
