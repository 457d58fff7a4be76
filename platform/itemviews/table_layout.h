#pragma once

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/itemviews/index_path.h"

namespace ui {

// The sizes of one section of a table: its header, its rows (as runs of rows of equal height)
// and its footer, in points.
struct TableSectionShape
{
    struct RowRun
    {
        int first = 0;     // the first row of the run
        int count = 0;     // how many rows
        double top = 0;    // the top of the first row, from the top of the section's first row
        double height = 0; // the height of each row

        friend bool operator==(const RowRun &a, const RowRun &b)
        {
            return a.first == b.first && a.count == b.count && a.top == b.top && a.height == b.height;
        }
    };

    QString headerTitle;
    QString footerTitle;
    double headerHeight = 0;
    double footerHeight = 0;
    std::vector<RowRun> rows;

    // Empties the shape (keeping the room of its row runs).
    void clear();
    // Appends one row of `height`.
    void addRow(double height);
    int rowCount() const { return rows.empty() ? 0 : rows.back().first + rows.back().count; }
    double rowsHeight() const { return rows.empty() ? 0 : rows.back().top + rows.back().count * rows.back().height; }
    // Header, rows and footer.
    double height() const { return headerHeight + rowsHeight() + footerHeight; }
    // The run that holds `row` (which must be a row of the section).
    const RowRun &runOf(int row) const;

    friend bool operator==(const TableSectionShape &a, const TableSectionShape &b);
    friend bool operator!=(const TableSectionShape &a, const TableSectionShape &b) { return !(a == b); }
};

// The geometry of a table's content in content coordinates: the sections one under the other,
// each its header, its rows and its footer. Equal neighbouring sections are kept as one run, and
// equal neighbouring rows of a section as one run, so a long list of rows of one kind costs the
// same memory as a short one; positions are found by binary search over the runs.
class TableLayout
{
public:
    void clear();
    // Appends a section of `shape` below the others.
    void appendSection(const TableSectionShape &shape);
    // Puts the sections of `shapes` in front of section `at` (0 <= at <= sectionCount()).
    void insertSections(int at, const std::vector<TableSectionShape> &shapes);

    int sectionCount() const { return m_runs.empty() ? 0 : m_runs.back().first + m_runs.back().count; }
    int rowCount(int section) const;
    double contentHeight() const { return m_height; }
    bool isValid(const IndexPath &path) const;

    // The shape of a section, which must exist.
    const TableSectionShape &shape(int section) const;
    // The top of a section's header, which must exist.
    double sectionTop(int section) const;
    // The top and height of a row, which must exist.
    double rowTop(const IndexPath &path) const;
    double rowHeight(const IndexPath &path) const;

    // The row (of non-zero height) whose span holds `y`, if any.
    std::optional<IndexPath> rowAt(double y) const;
    // Every row of non-zero height that overlaps (top, bottom), in order: visit(path, rowTop, rowHeight).
    template <class Visit> void forEachRowIn(double top, double bottom, Visit visit) const;
    // Every section whose span overlaps (top, bottom), in order: visit(section, sectionTop).
    template <class Visit> void forEachSectionIn(double top, double bottom, Visit visit) const;

    // How many runs of sections are kept (for the tests of the memory bound).
    int sectionRunCount() const { return static_cast<int>(m_runs.size()); }

private:
    struct SectionRun
    {
        int first = 0;
        int count = 0;
        double top = 0;
        double extent = 0; // the height of each section of the run
        TableSectionShape shape;
    };

    const SectionRun &runOfSection(int section) const;
    // The index of the first run whose span reaches below `y`, or m_runs.size().
    std::size_t firstRunBelow(double y) const;
    void recomputeRuns();

    std::vector<SectionRun> m_runs;
    double m_height = 0;
};

template <class Visit> void TableLayout::forEachSectionIn(double top, double bottom, Visit visit) const
{
    for (std::size_t r = firstRunBelow(top); r < m_runs.size() && m_runs[r].top < bottom; ++r) {
        const SectionRun &run = m_runs[r];
        if (run.extent <= 0) {
            continue;
        }
        // One step back guards against rounding; the test below skips what lies above.
        int s = top > run.top ? std::max(0, static_cast<int>((top - run.top) / run.extent) - 1) : 0;
        for (; s < run.count; ++s) {
            const double sectionTop = run.top + s * run.extent;
            if (sectionTop >= bottom) {
                return;
            }
            if (sectionTop + run.extent > top) {
                visit(run.first + s, sectionTop);
            }
        }
    }
}

template <class Visit> void TableLayout::forEachRowIn(double top, double bottom, Visit visit) const
{
    forEachSectionIn(top, bottom, [&](int section, double sectionTop) {
        const TableSectionShape &sectionShape = this->shape(section);
        const double rowsTop = sectionTop + sectionShape.headerHeight;
        for (const TableSectionShape::RowRun &run : sectionShape.rows) {
            const double runTop = rowsTop + run.top;
            if (run.height <= 0 || runTop + run.count * run.height <= top) {
                continue;
            }
            if (runTop >= bottom) {
                return;
            }
            int r = top > runTop ? std::max(0, static_cast<int>((top - runTop) / run.height) - 1) : 0;
            for (; r < run.count; ++r) {
                const double rowTop = runTop + r * run.height;
                if (rowTop >= bottom) {
                    return;
                }
                if (rowTop + run.height > top) {
                    visit(IndexPath {section, run.first + r}, rowTop, run.height);
                }
            }
        }
    });
}

} // namespace ui
