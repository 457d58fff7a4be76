#pragma once
// The traffic-information menu: a grid of one item that leads to the news screen.

#include <QStringList>

#include "platform/itemviews/collection_view_controller.h"

class JTXX_Controller : public ui::CollectionViewController {
public:
    JTXX_Controller();

    // Picture names and titles of the items, one entry each per item.
    QStringList aryImages;
    QStringList aryLabels;

    // Sets the one item: the news of a city.
    void viewDidLoad() override;

    // One item per picture name.
    int collectionViewNumberOfItemsInSection(ui::CollectionView* collectionView, int section) override;
    // An "Image_Lable_Cell" with the item's picture and title.
    ui::CollectionViewCell* collectionViewCellForItemAtIndexPath(ui::CollectionView* collectionView,
                                                                 const ui::IndexPath& indexPath) override;
    // Makes the news screen and pushes it, animated.
    void collectionViewDidSelectItemAtIndexPath(ui::CollectionView* collectionView,
                                                const ui::IndexPath& indexPath) override;
};
