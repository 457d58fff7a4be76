#pragma once
// The driver-licence business menu, a tab of the main tab bar: six items, four of which open only
// for a user whose real name has been verified.

#include "app/kit/picture_menu.h"

class NetSysUserVeh;

class JZYW_Controller : public PictureMenuController
{
public:
    JZYW_Controller();

    // Fills the six items and takes the holder of the current user's record.
    void viewDidLoad() override;

    // Items 0 to 5 perform their segue with the menu as sender. A gated item first reads the
    // current user's SMBJ from the holder (so a change takes effect at the next tap) and, unless
    // it reads as 1, shows the brief notice "子模块需要实名认证后才能使用!" instead. Any other index
    // shows "暂无该功能!".
    void collectionViewDidSelectItemAtIndexPath(
        ui::CollectionView *collectionView, const ui::IndexPath &indexPath) override;

    // The reissue gets its reason code ("F" lost, "G" damaged), the licence selection the segue it
    // performs after its check; the two queries get nothing.
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

private:
    // The holder of the current user's record, read at each tap.
    NetSysUserVeh *pUserInfo = nullptr;
};
