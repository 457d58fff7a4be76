/*
 * Fills the inherited menu's image and label lists with one matching entry and answers a tap by
 * pushing the news screen.
 */
#include "violation/jtxx_controller.h"

#include "platform/controllers/navigation_controller.h"
#include "violation/traffic_info_controller.h"

JTXX_Controller::JTXX_Controller() = default;

void JTXX_Controller::viewDidLoad()
{
    PictureMenuController::viewDidLoad();
    aryImages = QStringList {QStringLiteral("veh_blhp.png")};
    aryLabels = QStringList {QStringLiteral("交通路况")};
}

// The index path is ignored because the menu has a single item.
void JTXX_Controller::collectionViewDidSelectItemAtIndexPath(ui::CollectionView *, const ui::IndexPath &)
{
    auto news = TrafficInfoController::create();
    if (!news)
        return;
    if (auto navigation = navigationController())
        navigation->pushViewController(news, true);
}
