#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/itemviews/index_path.h"

namespace ui {

// The cells a list view has placed in its content, by index path. A list makes cells only for
// what is in view; the ones that leave it are handed back (to the reuse pool) in index-path
// order, so the next rows get them in the order the earlier rows had them.
template <class Cell> class LiveCells
{
public:
    Cell *find(const IndexPath &path) const
    {
        const auto it = m_cells.find(path);
        return it != m_cells.end() ? it->second : nullptr;
    }

    // Places `cell` at `path`; a cell handed out again for another path moves there.
    void put(const IndexPath &path, Cell *cell)
    {
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            if (it->second == cell && it->first != path) {
                m_cells.erase(it);
                break;
            }
        }
        m_cells[path] = cell;
    }

    std::optional<IndexPath> pathOf(const Cell *cell) const
    {
        for (const auto &[path, live] : m_cells) {
            if (live == cell) {
                return path;
            }
        }
        return std::nullopt;
    }

    // Calls release(cell) for every cell whose path keep(path) refuses, and forgets it.
    template <class Keep, class Release> void releaseUnless(Keep keep, Release release)
    {
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (keep(it->first)) {
                ++it;
                continue;
            }
            Cell *cell = it->second;
            it = m_cells.erase(it);
            release(cell);
        }
    }

    template <class Release> void releaseAll(Release release)
    {
        releaseUnless([](const IndexPath &) { return false; }, release);
    }

    // Moves the cells of sections `first` and after by `by` sections.
    void shiftSections(int first, int by)
    {
        std::map<IndexPath, Cell *> moved;
        for (const auto &[path, cell] : m_cells) {
            moved[path.section >= first ? IndexPath {path.section + by, path.row} : path] = cell;
        }
        m_cells = std::move(moved);
    }

    // The cells in index-path order.
    std::vector<Cell *> cells() const
    {
        std::vector<Cell *> all;
        all.reserve(m_cells.size());
        for (const auto &entry : m_cells) {
            all.push_back(entry.second);
        }
        return all;
    }

    const std::map<IndexPath, Cell *> &entries() const { return m_cells; }
    std::size_t size() const { return m_cells.size(); }

private:
    std::map<IndexPath, Cell *> m_cells;
};

} // namespace ui
