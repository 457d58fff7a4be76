#pragma once
// The traffic-information menu: a picture menu of one item that leads to the news screen.

#include "app/kit/picture_menu.h"

class JTXX_Controller : public PictureMenuController
{
public:
    JTXX_Controller();

    // Sets the one item: the news of a city ("veh_blhp.png", "交通路况").
    void viewDidLoad() override;

    // Makes the news screen and pushes it, animated.
    void collectionViewDidSelectItemAtIndexPath(
        ui::CollectionView *collectionView, const ui::IndexPath &indexPath) override;
};
