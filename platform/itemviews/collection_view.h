#pragma once

#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/itemviews/index_path.h"
#include "platform/itemviews/live_cells.h"
#include "platform/itemviews/reuse_pool.h"
#include "platform/views/scroll_view.h"

namespace ui {

class CollectionView;
class CollectionViewCell;

// Supplies a collection's items. The default is one section.
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSectionsInCollectionView(CollectionView *collectionView);
    virtual int collectionViewNumberOfItemsInSection(CollectionView *collectionView, int section) = 0;
    // The cell of an item, normally dequeued from the collection. A null answer leaves a gap.
    virtual CollectionViewCell *collectionViewCellForItemAtIndexPath(
        CollectionView *collectionView, const IndexPath &indexPath)
        = 0;
};

// Told of the items a user taps.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;
    virtual void collectionViewDidSelectItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath);
};

// A grid of items laid out in rows (left to right, then down), every item of the same size,
// the spare width spread evenly between the columns. The collection asks for cells only for the
// items in view (and a small margin), placing them as the content scrolls; cells of items that
// leave the view go back to a reuse pool. Cells come from prototypes registered under reuse
// identifiers. Main thread only.
class CollectionView : public ScrollView
{
public:
    using CellFactory = std::function<CollectionViewCell *()>;

    explicit CollectionView(QWidget *parent = nullptr);
    ~CollectionView() override;

    CollectionViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(CollectionViewDataSource *dataSource) { m_dataSource = dataSource; }
    CollectionViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CollectionViewDelegate *delegate) { m_delegate = delegate; }

    // Size of every item (90 x 100 by default) and the margin around and between them (10).
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

    void registerPrototype(const std::string &reuseIdentifier, CellFactory factory);
    // A free cell of the pool, else a new one from the prototype; an unknown identifier gives
    // (and logs) a plain cell. Never null.
    CollectionViewCell *dequeueReusableCellWithReuseIdentifier(
        const std::string &reuseIdentifier, const IndexPath &indexPath);

    // Asks the data source again for the item counts and for the cells of the items in view; shown
    // cells return to the pool.
    void reloadData();

    int numberOfSections();
    int numberOfItemsInSection(int section);
    // The cell of an item: the one in view, or for an item out of view one asked of the data
    // source now (it goes back to the pool when the collection next places its items and the item
    // is still out of view). Null for an item that does not exist.
    CollectionViewCell *cellForItemAtIndexPath(const IndexPath &indexPath);
    // The cells the collection has placed in its content, in item order.
    std::vector<CollectionViewCell *> visibleCells() const { return m_live.cells(); }
    QRectF rectForItemAtIndexPath(const IndexPath &indexPath);
    std::optional<IndexPath> indexPathForItemAtPoint(const QPointF &point);
    std::vector<IndexPath> indexPathsForSelectedItems() const;

    // What a user's tap on an item does: it becomes the selected item and the delegate is told.
    void userTapItemAtIndexPath(const IndexPath &indexPath);

protected:
    void contentTapped(const QPointF &contentPoint) override;
    void contentOffsetDidChange() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Section
    {
        int count = 0;
        double top = 0; // the top of the section's first row of items
    };

    void ensureLoaded();
    // Works out the columns and the sections' places, then places the cells of the items in view.
    void layoutItems();
    void placeItems();
    CollectionViewCell *materialize(const IndexPath &indexPath);
    void releaseCell(CollectionViewCell *cell);
    bool valid(const IndexPath &indexPath) const;
    QRectF frameOf(const IndexPath &indexPath) const;
    double rowStride() const { return m_itemSize.height() + m_spacing; }

    CollectionViewDataSource *m_dataSource = nullptr;
    CollectionViewDelegate *m_delegate = nullptr;
    QSizeF m_itemSize {90, 100};
    double m_spacing = 10;
    bool m_loaded = false;
    bool m_placing = false;
    int m_columns = 1;
    double m_gap = 0;
    std::vector<Section> m_sections;
    LiveCells<CollectionViewCell> m_live;
    ReusePool<CollectionViewCell> m_pool;
    std::optional<IndexPath> m_selected;
};

} // namespace ui
