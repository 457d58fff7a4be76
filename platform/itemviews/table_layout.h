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
    // Appends one row of `height`. Inline: a reload calls it for every row of the table.
    void addRow(double height)
    {
        if (!rows.empty() && rows.back().height == height) {
            ++rows.back().count;
            return;
        }
        // Filled in place: a run built aside and copied in stalls on every section of a reload.
        const int first = rowCount();
        const double top = rowsHeight();
        RowRun &run = rows.emplace_back();
        run.first = first;
        run.count = 1;
        run.top = top;
        run.height = height;
    }
    int rowCount() const { return rows.empty() ? 0 : rows.back().first + rows.back().count; }
    double rowsHeight() const { return rows.empty() ? 0 : rows.back().top + rows.back().count * rows.back().height; }
    // Header, rows and footer.
    double height() const { return headerHeight + rowsHeight() + footerHeight; }
    // The run that holds `row` (which must be a row of the section).
    const RowRun &runOf(int row) const;

    // The cheap fields first: a reload compares every section with the one before it.
    friend bool operator==(const TableSectionShape &a, const TableSectionShape &b)
    {
        return a.headerHeight == b.headerHeight && a.footerHeight == b.footerHeight && a.rows == b.rows
            && a.headerTitle.size() == b.headerTitle.size() && a.footerTitle.size() == b.footerTitle.size()
            && (a.headerTitle.isEmpty() || a.headerTitle == b.headerTitle)
            && (a.footerTitle.isEmpty() || a.footerTitle == b.footerTitle);
    }
    friend bool operator!=(const TableSectionShape &a, const TableSectionShape &b) { return !(a == b); }
};

// Reads a section over the shape of the section before it, changing only what differs, and tells
// whether the shape came out the same. A reload reads its sections so: a run of equal sections
// then makes no copies and no comparisons of whole shapes.
class TableSectionRewrite
{
public:
    explicit TableSectionRewrite(TableSectionShape &shape) : m_shape(shape) { }

    void setHeader(QString title, double height)
    {
        if (height != m_shape.headerHeight || !sameText(title, m_shape.headerTitle)) {
            m_titlesSame = false;
            m_shape.headerTitle = std::move(title);
            m_shape.headerHeight = height;
        }
    }
    void setFooter(QString title, double height)
    {
        if (height != m_shape.footerHeight || !sameText(title, m_shape.footerTitle)) {
            m_titlesSame = false;
            m_shape.footerTitle = std::move(title);
            m_shape.footerHeight = height;
        }
    }
    // The next row, of `height`.
    void addRow(double height)
    {
        if (m_rowsSame) {
            if (m_run < m_shape.rows.size() && m_shape.rows[m_run].height == height) {
                const TableSectionShape::RowRun &run = m_shape.rows[m_run];
                if (++m_row == run.first + run.count) {
                    ++m_run;
                }
                return;
            }
            diverge();
        }
        m_shape.addRow(height);
    }
    // Ends the section: true when the shape is the one it was.
    bool finish()
    {
        if (m_rowsSame && m_row != m_shape.rowCount()) {
            diverge();
        }
        return m_titlesSame && m_rowsSame;
    }

private:
    static bool sameText(const QString &a, const QString &b) { return a.size() == b.size() && (a.isEmpty() || a == b); }
    // The rows read so far are the old shape's first ones: keep those, drop the rest.
    void diverge()
    {
        m_rowsSame = false;
        std::vector<TableSectionShape::RowRun> &rows = m_shape.rows;
        if (m_run < rows.size() && rows[m_run].first < m_row) {
            rows[m_run].count = m_row - rows[m_run].first;
            rows.resize(m_run + 1);
        } else {
            rows.resize(m_run);
        }
    }

    TableSectionShape &m_shape;
    bool m_titlesSame = true;
    bool m_rowsSame = true;
    int m_row = 0;         // rows read while they were still the old ones
    std::size_t m_run = 0; // the old run holding row m_row
};

// The geometry of a table's content in content coordinates: the sections one under the other,
// each its header, its rows and its footer. Equal neighbouring sections are kept as one run, and
// equal neighbouring rows of a section as one run, so a long list of rows of one kind costs the
// same memory as a short one; positions are found by binary search over the runs.
class TableLayout
{
public:
    void clear();
    // Appends a section of `shape` below the others (inline: a reload calls it for every section).
    void appendSection(const TableSectionShape &shape)
    {
        if (!m_runs.empty() && m_runs.back().shape == shape) {
            ++m_runs.back().count;
        } else {
            m_runs.push_back(SectionRun {sectionCount(), 1, m_height, shape.height(), shape});
        }
        m_height += m_runs.back().extent;
    }
    // Appends one more section of the last one's shape (there must be one).
    void repeatLastSection()
    {
        ++m_runs.back().count;
        m_height += m_runs.back().extent;
    }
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
