#pragma once

#include "platform/controllers/view_controller.h"
#include "platform/itemviews/collection_view.h"
#include "platform/views/scroll_view.h"

namespace ui {

// A screen whose view is a collection, and which is its data source, delegate and scroll
// delegate. The collection reloads on the controller's first appearance.
class CollectionViewController : public ViewController,
                                 public CollectionViewDataSource,
                                 public CollectionViewDelegate,
                                 public ScrollViewDelegate
{
public:
    CollectionViewController();
    ~CollectionViewController() override;

    // The collection (the controller's view), loaded on first use.
    CollectionView *collectionView();

    void viewWillAppear(bool animated) override;

    // No items unless a screen says otherwise.
    int collectionViewNumberOfItemsInSection(CollectionView *collectionView, int section) override;
    CollectionViewCell *collectionViewCellForItemAtIndexPath(
        CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    View *createView() override;

private:
    bool m_appeared = false;
};

} // namespace ui
