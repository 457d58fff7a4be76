/*
 * Builds a collection view wired to the controller itself and fills it when the screen first
 * appears, with an empty grid unless a subclass supplies items.
 */
#include "platform/itemviews/collection_view_controller.h"

#include "platform/views/layout_metrics.h"

namespace ui {

CollectionViewController::CollectionViewController() = default;
CollectionViewController::~CollectionViewController() = default;

View *CollectionViewController::createView()
{
    auto *collection = new CollectionView();
    collection->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight - metrics::kNavigationBarHeight));
    collection->setDataSource(this);
    collection->setDelegate(this);
    collection->setScrollDelegate(this);
    return collection;
}

CollectionView *CollectionViewController::collectionView()
{
    // The cast is unchecked: a subclass that overrides createView must still return a
    // CollectionView.
    return static_cast<CollectionView *>(view());
}

void CollectionViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Later appearances skip the reload, so the selection and the placed cells survive leaving the
    // screen and coming back.
    if (!m_appeared) {
        m_appeared = true;
        collectionView()->reloadData();
    }
}

int CollectionViewController::collectionViewNumberOfItemsInSection(CollectionView *, int)
{
    return 0;
}

CollectionViewCell *CollectionViewController::collectionViewCellForItemAtIndexPath(CollectionView *, const IndexPath &)
{
    return nullptr;
}

} // namespace ui
