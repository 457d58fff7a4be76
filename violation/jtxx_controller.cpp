#include "violation/jtxx_controller.h"

#include "app/kit/image_and_lable_cell.h"
#include "platform/media/image.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "platform/controllers/navigation_controller.h"
#include "violation/traffic_info_controller.h"

namespace {
const char* const kItemCell = "Image_Lable_Cell";
}

JTXX_Controller::JTXX_Controller() = default;

void JTXX_Controller::viewDidLoad() {
    ui::CollectionViewController::viewDidLoad();
    aryImages = QStringList{QStringLiteral("veh_blhp.png")};
    aryLabels = QStringList{QStringLiteral("交通路况")};
}

int JTXX_Controller::collectionViewNumberOfItemsInSection(ui::CollectionView*, int) {
    return static_cast<int>(aryImages.size());
}

ui::CollectionViewCell* JTXX_Controller::collectionViewCellForItemAtIndexPath(ui::CollectionView* collectionView,
                                                                              const ui::IndexPath& indexPath) {
    ui::CollectionViewCell* cell = collectionView->dequeueReusableCellWithReuseIdentifier(kItemCell, indexPath);
    auto* item = dynamic_cast<ImageAndLableCell*>(cell);
    const int row = indexPath.item();
    if (item && row >= 0 && row < aryImages.size()) {
        if (item->img) item->img->setImage(ui::Image::named(aryImages.at(row)));
        if (item->label) item->label->setText(row < aryLabels.size() ? aryLabels.at(row) : QString());
    }
    return cell;
}

void JTXX_Controller::collectionViewDidSelectItemAtIndexPath(ui::CollectionView*, const ui::IndexPath&) {
    auto news = TrafficInfoController::create();
    if (!news) return;
    if (auto navigation = navigationController()) navigation->pushViewController(news, true);
}
