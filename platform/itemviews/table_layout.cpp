/*
 * Turns runs of equal sections and rows into positions and back, so a lookup costs a binary search
 * over runs instead of a walk over rows. A section is found through its run, and a row through the
 * run in that section's shape; the rest is multiplication from the run's first index and top. This
 * holds only while each run continues where the one before it ends, which recomputeRuns restores
 * after an insertion.
 */
#include "platform/itemviews/table_layout.h"

#include <algorithm>
#include <cmath>

namespace ui {

// ---- section shape --------------------------------------------------------------------------

void TableSectionShape::clear()
{
    headerTitle.clear();
    footerTitle.clear();
    headerHeight = 0;
    footerHeight = 0;
    rows.clear();
}

// Finds the first run that starts after `row` and steps back one. With runs starting at rows 0 and
// 3, row 2 stops at the second and gives the first. An empty shape has nothing to step back to.
const TableSectionShape::RowRun &TableSectionShape::runOf(int row) const
{
    const auto after
        = std::upper_bound(rows.begin(), rows.end(), row, [](int r, const RowRun &run) { return r < run.first; });
    return *(after - 1);
}

// ---- layout ---------------------------------------------------------------------------------

void TableLayout::clear()
{
    m_runs.clear();
    m_height = 0;
}

void TableLayout::insertSections(int at, const std::vector<TableSectionShape> &shapes)
{
    at = std::clamp(at, 0, sectionCount());
    // Sections added at the end move nothing, so no renumbering is needed, and appendSection
    // merges equal neighbours itself.
    if (at == sectionCount()) {
        for (const TableSectionShape &shape : shapes) {
            appendSection(shape);
        }
        return;
    }
    // Split the run that holds `at`, put the new sections between its halves, then merge equal
    // neighbours again.
    std::vector<SectionRun> runs;
    runs.reserve(m_runs.size() + shapes.size() + 1);
    for (const SectionRun &run : m_runs) {
        // A run of 5 sections starting at 0, with `at` 2, becomes a head of 2 and a tail of 3.
        // Their positions stay stale until recomputeRuns.
        if (at > run.first && at < run.first + run.count) {
            SectionRun head = run;
            head.count = at - run.first;
            SectionRun tail = run;
            tail.count = run.count - head.count;
            runs.push_back(std::move(head));
            for (const TableSectionShape &shape : shapes) {
                runs.push_back(SectionRun {0, 1, 0, shape.height(), shape});
            }
            runs.push_back(std::move(tail));
            continue;
        }
        if (at == run.first) {
            for (const TableSectionShape &shape : shapes) {
                runs.push_back(SectionRun {0, 1, 0, shape.height(), shape});
            }
        }
        runs.push_back(run);
    }
    m_runs.clear();
    for (SectionRun &run : runs) {
        if (!m_runs.empty() && m_runs.back().shape == run.shape) {
            m_runs.back().count += run.count;
        } else {
            m_runs.push_back(std::move(run));
        }
    }
    recomputeRuns();
}

// Rebuilds first, top and extent from the counts and shapes alone, so insertSections may leave
// those three unset.
void TableLayout::recomputeRuns()
{
    int first = 0;
    m_height = 0;
    for (SectionRun &run : m_runs) {
        run.first = first;
        run.top = m_height;
        run.extent = run.shape.height();
        first += run.count;
        m_height += run.count * run.extent;
    }
}

const TableLayout::SectionRun &TableLayout::runOfSection(int section) const
{
    const auto after = std::upper_bound(
        m_runs.begin(), m_runs.end(), section, [](int s, const SectionRun &run) { return s < run.first; });
    return *(after - 1);
}

// A run that ends exactly at `y` does not reach below it, so a boundary belongs to the run after.
std::size_t TableLayout::firstRunBelow(double y) const
{
    const auto it = std::upper_bound(m_runs.begin(), m_runs.end(), y,
        [](double value, const SectionRun &run) { return value < run.top + run.count * run.extent; });
    return static_cast<std::size_t>(it - m_runs.begin());
}

int TableLayout::rowCount(int section) const
{
    return section >= 0 && section < sectionCount() ? shape(section).rowCount() : 0;
}

bool TableLayout::isValid(const IndexPath &path) const
{
    return path.section >= 0 && path.section < sectionCount() && path.row >= 0 && path.row < rowCount(path.section);
}

const TableSectionShape &TableLayout::shape(int section) const
{
    return runOfSection(section).shape;
}

double TableLayout::sectionTop(int section) const
{
    const SectionRun &run = runOfSection(section);
    return run.top + (section - run.first) * run.extent;
}

double TableLayout::rowTop(const IndexPath &path) const
{
    // For a run at 100 whose sections have a header of 30 and two rows of 44 (extent 118), row 1
    // of its third section lies at 100 + 2 * 118 + 30 + 0 + 44 = 410.
    const SectionRun &run = runOfSection(path.section);
    const TableSectionShape::RowRun &rows = run.shape.runOf(path.row);
    return run.top + (path.section - run.first) * run.extent + run.shape.headerHeight + rows.top
        + (path.row - rows.first) * rows.height;
}

double TableLayout::rowHeight(const IndexPath &path) const
{
    return shape(path.section).runOf(path.row).height;
}

std::optional<IndexPath> TableLayout::rowAt(double y) const
{
    std::optional<IndexPath> found;
    // A point is inside a row when top <= y < bottom; forEachRowIn takes open spans, so look at
    // the rows overlapping a tiny span starting at y.
    forEachRowIn(y, std::nextafter(y, y + 1), [&](const IndexPath &path, double top, double height) {
        if (!found && y >= top && y < top + height) {
            found = path;
        }
    });
    return found;
}

} // namespace ui
