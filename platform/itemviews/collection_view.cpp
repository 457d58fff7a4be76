/*
 * Shows a grid of equal items while holding cells only for those near the visible area. reloadData
 * reads the counts from the data source, layoutItems turns them into columns and section tops, and
 * placeItems releases cells that left the range and has materialize fetch the new ones. Scrolling
 * repeats only the last step; a resize or a new item size repeats the layout. Queries load the
 * data on first use. Because the data source can reload or destroy the collection while it is
 * being asked, the code checks a QPointer and the path after such calls.
 */
#include "platform/itemviews/collection_view.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "platform/itemviews/collection_view_cell.h"

namespace ui {

int CollectionViewDataSource::numberOfSectionsInCollectionView(CollectionView *)
{
    return 1;
}
void CollectionViewDelegate::collectionViewDidSelectItemAtIndexPath(CollectionView *, const IndexPath &) { }

CollectionView::CollectionView(QWidget *parent) : ScrollView(parent)
{
    setObjectName(QStringLiteral("collectionView"));
    setBackgroundColor(Qt::white);
}

CollectionView::~CollectionView() = default;

void CollectionView::setItemSize(const QSizeF &size)
{
    m_itemSize = size;
    // Before the first load there are no sections to lay out; reloadData will pick up the new
    // size.
    if (m_loaded) {
        layoutItems();
    }
}

void CollectionView::setSpacing(double spacing)
{
    m_spacing = spacing;
    if (m_loaded) {
        layoutItems();
    }
}

void CollectionView::registerPrototype(const std::string &reuseIdentifier, CellFactory factory)
{
    m_pool.registerPrototype(reuseIdentifier, std::move(factory));
}

CollectionViewCell *CollectionView::dequeueReusableCellWithReuseIdentifier(
    const std::string &reuseIdentifier, const IndexPath &)
{
    if (CollectionViewCell *cell = m_pool.dequeue(reuseIdentifier, contentView())) {
        return cell;
    }
    qWarning().noquote() << "collection has no cell prototype" << QString::fromStdString(reuseIdentifier)
                         << "- a plain cell is used";
    // The plain cell keeps the unknown identifier, so unless that is empty releaseCell later sends
    // it to the pool.
    auto *cell = new CollectionViewCell(reuseIdentifier);
    cell->setParent(contentView());
    cell->hide();
    return cell;
}

void CollectionView::releaseCell(CollectionViewCell *cell)
{
    cell->hide();
    // A cell without an identifier has no pool to return to. Deletion waits for the event loop, as
    // the cell may still be in use further up the call stack.
    if (cell->reuseIdentifier().empty()) {
        cell->deleteLater();
    } else {
        m_pool.recycle(cell);
    }
}

void CollectionView::reloadData()
{
    QPointer<CollectionView> guard(this);
    m_live.releaseAll([this](CollectionViewCell *cell) { releaseCell(cell); });
    m_sections.clear();
    m_selected.reset();
    // Set before the data source is asked, so that a query it makes on the collection does not
    // start another load through ensureLoaded.
    m_loaded = true;
    if (m_dataSource != nullptr) {
        const int sectionCount = std::max(0, m_dataSource->numberOfSectionsInCollectionView(this));
        for (int s = 0; s < sectionCount && guard; ++s) {
            // A negative count becomes 0. The loop condition tests the guard before the next
            // section is asked for, but this line stores into m_sections straight after the call.
            m_sections.push_back(Section {std::max(0, m_dataSource->collectionViewNumberOfItemsInSection(this, s)), 0});
        }
        if (!guard) {
            return;
        }
    }
    layoutItems();
}

void CollectionView::layoutItems()
{
    const double width = this->width();
    const double itemWidth = std::max(1.0, m_itemSize.width());
    // With width 320, items 90 wide and spacing 10 this is floor(310 / 100) = 3 columns, and the
    // gap below becomes (320 - 270) / 4 = 12.5. A view narrower than one item still gets one
    // column, with the gap held at 0.
    m_columns = std::max(1, static_cast<int>(std::floor((width - m_spacing) / (itemWidth + m_spacing))));
    // Spread the spare width evenly: equal gaps at both edges and between the columns.
    m_gap = std::max(0.0, (width - m_columns * itemWidth) / (m_columns + 1));
    double y = m_spacing;
    for (Section &section : m_sections) {
        section.top = y;
        // The division rounds up: 7 items in 3 columns take 3 rows, so with a stride of 110 a
        // section starting at 10 is followed by one at 340.
        y += ((section.count + m_columns - 1) / m_columns) * rowStride();
    }
    setContentSize(QSizeF(width, y));
    placeItems();
}

QRectF CollectionView::frameOf(const IndexPath &indexPath) const
{
    // Unchecked access, so callers must have tested the path with valid(). In the 320-wide layout,
    // item 4 is row 1, column 1, and its frame starts at x = 12.5 + 102.5 = 115, y = 10 + 110 =
    // 120.
    const Section &section = m_sections[static_cast<std::size_t>(indexPath.section)];
    const int row = indexPath.row / m_columns;
    const int column = indexPath.row % m_columns;
    return QRectF(m_gap + column * (std::max(1.0, m_itemSize.width()) + m_gap), section.top + row * rowStride(),
        std::max(1.0, m_itemSize.width()), m_itemSize.height());
}

CollectionViewCell *CollectionView::materialize(const IndexPath &indexPath)
{
    // An item has at most one live cell, so the data source is asked only when there is none.
    if (CollectionViewCell *cell = m_live.find(indexPath)) {
        return cell;
    }
    if (m_dataSource == nullptr) {
        return nullptr;
    }
    QPointer<CollectionView> guard(this);
    CollectionViewCell *cell = m_dataSource->collectionViewCellForItemAtIndexPath(this, indexPath);
    // The data source's answer may come after a reload that removed this item. Such a cell is
    // returned without being placed or recorded.
    if (!guard || cell == nullptr || !valid(indexPath)) {
        return guard ? cell : nullptr;
    }
    if (cell->parentWidget() != contentView()) {
        cell->setParent(contentView());
    }
    // Selection is kept by path, not by cell, so a selected item that was scrolled away looks
    // selected again when it gets a new cell.
    cell->setSelected(m_selected == indexPath);
    cell->setFrame(frameOf(indexPath));
    cell->show();
    m_live.put(indexPath, cell);
    return cell;
}

void CollectionView::placeItems()
{
    // A call that arrives while cells are being placed returns at once, which keeps this loop from
    // running inside itself.
    if (m_placing) {
        return;
    }
    QPointer<CollectionView> guard(this);
    m_placing = true;
    // The items in view and a margin of half a view above and below.
    const double margin = std::max(0.0, height() / 2.0);
    const double top = contentOffset().y() - margin;
    const double bottom = contentOffset().y() + height() + margin;
    std::vector<IndexPath> wanted;
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        const int rows = (section.count + m_columns - 1) / m_columns;
        // Jumps to the first row that can reach the range. For top 360, section top 10 and stride
        // 110 this is floor(350 / 110) = 3, a row spanning 340 to 440. Sections that start below
        // the range's top begin at row 0.
        const int firstRow = std::max(0, static_cast<int>(std::floor((top - section.top) / rowStride())));
        for (int row = firstRow; row < rows; ++row) {
            const double rowTop = section.top + row * rowStride();
            if (rowTop >= bottom) {
                break;
            }
            // The computed row may touch the range only with the spacing under its items; such a
            // row needs no cells.
            if (rowTop + m_itemSize.height() <= top) {
                continue;
            }
            for (int item = row * m_columns; item < std::min(section.count, (row + 1) * m_columns); ++item) {
                wanted.push_back(IndexPath::forItem(item, static_cast<int>(s)));
            }
        }
    }
    // binary_search needs sorted paths, and the loops above add them by rising section and item.
    // Releasing comes before the fetching loop so that the freed cells can be reused in it.
    m_live.releaseUnless([&](const IndexPath &path) { return std::binary_search(wanted.begin(), wanted.end(), path); },
        [this](CollectionViewCell *cell) { releaseCell(cell); });
    for (const IndexPath &path : wanted) {
        if (CollectionViewCell *cell = m_live.find(path)) {
            // A cell that stays may still have to move, since the column count or sizes can have
            // changed.
            cell->setFrame(frameOf(path));
        } else {
            materialize(path);
        }
        // The collection was destroyed during the fetch, so not even m_placing may be touched.
        if (!guard) {
            return;
        }
        if (!valid(path)) {
            break; // the data source reloaded meanwhile, and placed what is in view itself
        }
    }
    m_placing = false;
}

void CollectionView::ensureLoaded()
{
    if (!m_loaded) {
        reloadData();
    }
}

bool CollectionView::valid(const IndexPath &indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < static_cast<int>(m_sections.size()) && indexPath.row >= 0
        && indexPath.row < m_sections[static_cast<std::size_t>(indexPath.section)].count;
}

int CollectionView::numberOfSections()
{
    ensureLoaded();
    return static_cast<int>(m_sections.size());
}

int CollectionView::numberOfItemsInSection(int section)
{
    ensureLoaded();
    return section >= 0 && section < static_cast<int>(m_sections.size())
        ? m_sections[static_cast<std::size_t>(section)].count
        : 0;
}

CollectionViewCell *CollectionView::cellForItemAtIndexPath(const IndexPath &indexPath)
{
    ensureLoaded();
    return valid(indexPath) ? materialize(indexPath) : nullptr;
}

QRectF CollectionView::rectForItemAtIndexPath(const IndexPath &indexPath)
{
    ensureLoaded();
    return valid(indexPath) ? frameOf(indexPath) : QRectF();
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(const QPointF &point)
{
    ensureLoaded();
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        if (point.y() < section.top) {
            continue;
        }
        // Only one row has to be tested. In the 320-wide layout, the point (120, 130) gives row 1,
        // hence items 3 to 5, and item 4's frame contains it. A point in a gap matches no frame,
        // and one past the section's last row yields no items.
        const int row = static_cast<int>(std::floor((point.y() - section.top) / rowStride()));
        for (int item = row * m_columns; item < std::min(section.count, (row + 1) * m_columns); ++item) {
            const IndexPath path = IndexPath::forItem(item, static_cast<int>(s));
            if (frameOf(path).contains(point)) {
                return path;
            }
        }
    }
    return std::nullopt;
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const
{
    return m_selected ? std::vector<IndexPath> {*m_selected} : std::vector<IndexPath> {};
}

void CollectionView::userTapItemAtIndexPath(const IndexPath &indexPath)
{
    ensureLoaded();
    if (!valid(indexPath)) {
        return;
    }
    if (m_selected) {
        // If the old item has no live cell there is nothing to repaint; changing m_selected is
        // enough.
        if (CollectionViewCell *old = m_live.find(*m_selected)) {
            old->setSelected(false);
        }
    }
    m_selected = indexPath;
    if (CollectionViewCell *cell = m_live.find(indexPath)) {
        cell->setSelected(true);
    }
    if (m_delegate != nullptr) {
        // Told last, so the delegate already sees the new selection. Tapping the selected item
        // again tells it again.
        m_delegate->collectionViewDidSelectItemAtIndexPath(this, indexPath);
    }
}

void CollectionView::contentTapped(const QPointF &contentPoint)
{
    if (const auto path = indexPathForItemAtPoint(contentPoint)) {
        userTapItemAtIndexPath(*path);
    }
}

void CollectionView::contentOffsetDidChange()
{
    if (m_loaded) {
        placeItems();
    }
}

void CollectionView::resizeEvent(QResizeEvent *event)
{
    ScrollView::resizeEvent(event);
    // The columns and gaps depend on the width, so a full layout is needed, not just placing.
    if (m_loaded) {
        layoutItems();
    }
}

} // namespace ui
