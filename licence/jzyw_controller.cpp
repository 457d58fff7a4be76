/*
 * Drives a picture menu from one table, kItems, whose order is the order of the tap indexes. A tap
 * picks the entry, checks its real-name gate and performs its segue by identifier. The framework
 * then hands that segue to prepareForSegue, which finds the entry again by the identifier and runs
 * its prepare function, if it has one. The user record holder is fetched once on loading and read
 * again at each gated tap.
 */
#include "licence/jzyw_controller.h"

#include <array>

#include "licence/drv_license_reissue_controller.h"
#include "licence/drv_license_select_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/segue.h"
#include "platform/overlays/notice.h"
#include "service/net_data_recv.h"
#include "service/net_sys_user_veh.h"

namespace {

using namespace licence::scenes;

// The screens the menu opens: the only calls into them.
void prepareLostReissue(const ui::Segue &segue)
{
    // A destination of another class gives null here, and the reason is then not passed on.
    if (auto reissue = segue.destinationAs<DrvLicenseReissueController>())
        reissue->loadWithYWYY("F");
}

void prepareDamageReissue(const ui::Segue &segue)
{
    if (auto reissue = segue.destinationAs<DrvLicenseReissueController>())
        reissue->loadWithYWYY("G");
}

void prepareAppointSelect(const ui::Segue &segue)
{
    if (auto select = segue.destinationAs<DrvLicenseSelectController>())
        select->setNextSegueID(kSelectToAppoint);
}

void prepareContactSelect(const ui::Segue &segue)
{
    if (auto select = segue.destinationAs<DrvLicenseSelectController>())
        select->setNextSegueID(kSelectToChangeInfo);
}

// One menu entry: what is drawn, whether it is gated, and where it leads.
struct Item
{
    const char *picture;
    const char *label;
    // Opens only when the user's real name has been verified.
    bool realNameGate;
    const char *segue;
    // Prepares the next screen; null when it needs nothing.
    void (*prepare)(const ui::Segue &segue);
};

const std::array<Item, 6> kItems = {{
    {"drv_ysbz.png", "遗失补证", true, kMenuToLostReissue, prepareLostReissue},
    {"drv_shbz.png", "损坏补证", true, kMenuToDamageReissue, prepareDamageReissue},
    {"drv_ywyy.png", "业务预约", false, kMenuToAppointSelect, prepareAppointSelect},
    {"drv_lxfsbg.png", "联系方式变更", true, kMenuToContactSelect, prepareContactSelect},
    {"drv_ywblcx.png", "业务办理查询", true, kMenuToTransactQuery, nullptr},
    {"drv_ywyycx.png", "业务预约查询", false, kMenuToAppointQuery, nullptr},
}};

} // namespace

JZYW_Controller::JZYW_Controller() = default;

void JZYW_Controller::viewDidLoad()
{
    PictureMenuController::viewDidLoad();
    setItems(kItems);
    pUserInfo = NetSysUserVeh::instance();
}

void JZYW_Controller::collectionViewDidSelectItemAtIndexPath(ui::CollectionView *, const ui::IndexPath &indexPath)
{
    const int index = tappedItem(indexPath);
    // A negative result means that no entry matches the tap, so kItems must not be indexed with
    // it.
    if (index < 0)
        return;
    const Item &item = kItems[static_cast<std::size_t>(index)];
    // The holder is tested before it is read, so a null pUserInfo counts as not verified and a
    // gated item stays shut.
    if (item.realNameGate && !(pUserInfo && isFlagOne(pUserInfo->userInfo().SMBJ))) {
        ui::Notice::showMessage(view(), QStringLiteral("子模块需要实名认证后才能使用!"));
        return;
    }
    performSegueWithIdentifier(item.segue, this);
}

void JZYW_Controller::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    PictureMenuController::prepareForSegue(segue, sender);
    for (const Item &item : kItems) {
        // Two entries share the reissue screen, so the identifier, not the destination, decides
        // which function runs: a tap on index 1 performs kMenuToDamageReissue, matches that entry
        // alone and loads "G".
        if (item.prepare && segue.identifier() == item.segue)
            item.prepare(segue);
    }
}
