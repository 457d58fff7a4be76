#pragma once

#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace ui {

// The cell prototypes of a list view and its pool of free cells, per reuse identifier. Cells
// handed back come out again first in, first out, so a reload reuses them in row order.
template <class Cell> class ReusePool
{
public:
    using Factory = std::function<Cell *()>;

    void registerPrototype(const std::string &reuseIdentifier, Factory factory)
    {
        m_prototypes[reuseIdentifier] = std::move(factory);
    }

    // A free cell (after its prepareForReuse), else a new one from the prototype, made a hidden
    // child of `owner`; null when there is neither.
    Cell *dequeue(const std::string &reuseIdentifier, QWidget *owner)
    {
        auto pool = m_free.find(reuseIdentifier);
        if (pool != m_free.end() && !pool->second.empty()) {
            Cell *cell = pool->second.front();
            pool->second.pop_front();
            cell->prepareForReuse();
            return cell;
        }
        const auto prototype = m_prototypes.find(reuseIdentifier);
        if (prototype == m_prototypes.end() || !prototype->second) {
            return nullptr;
        }
        Cell *cell = prototype->second();
        if (cell != nullptr) {
            cell->setParent(owner);
            cell->hide();
        }
        return cell;
    }

    // Hides `cell` and keeps it for its reuse identifier.
    void recycle(Cell *cell)
    {
        cell->hide();
        m_free[cell->reuseIdentifier()].push_back(cell);
    }

private:
    std::map<std::string, Factory> m_prototypes;
    std::map<std::string, std::deque<Cell *>> m_free;
};

} // namespace ui
