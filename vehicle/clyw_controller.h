#pragma once
// The vehicle business menu, a tab of the main tab bar: seven items, five of which open only for a
// user whose real name had been verified when the menu loaded.

#include "app/kit/picture_menu.h"
#include "service/net_sys_user_veh.h"

class CLYW_Controller : public PictureMenuController
{
public:
    CLYW_Controller();

    // Fills the seven items and copies the current user's record; the real-name gate reads that
    // copy, so a change of the record takes effect when the menu is loaded again.
    void viewDidLoad() override;

    // A gated item whose copied SMBJ does not read as 1 shows the brief notice "该功能需要实名认证"
    // and pushes nothing. Items 0 to 4 push the vehicle selection "选择车辆", whose passed check
    // makes the item's business screen, hands it a copy of the vehicle's full record and pushes it
    // onto the menu's stack; items 5 and 6 push the business query and the appointment list. Any
    // other index shows "暂无该功能!".
    void collectionViewDidSelectItemAtIndexPath(
        ui::CollectionView *collectionView, const ui::IndexPath &indexPath) override;

private:
    NetSysUserVeh::UserInfo _usrInfo;
};
