#include "app/kit/picture_menu.h"

#include "app/kit/image_and_lable_cell.h"
#include "app/kit/scene_style.h"
#include "platform/itemviews/collection_view.h"
#include "platform/media/image.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {

const QSizeF kItemSize(90, 100);
constexpr double kItemSpacing = 10;

} // namespace

int PictureMenuController::collectionViewNumberOfItemsInSection(ui::CollectionView *, int)
{
    return static_cast<int>(aryImages.size());
}

ui::CollectionViewCell *PictureMenuController::collectionViewCellForItemAtIndexPath(
    ui::CollectionView *collectionView, const ui::IndexPath &indexPath)
{
    ui::CollectionViewCell *cell
        = collectionView->dequeueReusableCellWithReuseIdentifier(ImageAndLableCell::kReuseIdentifier, indexPath);
    auto *item = dynamic_cast<ImageAndLableCell *>(cell);
    const int index = indexPath.item();
    if (item && index >= 0 && index < aryImages.size()) {
        if (item->img)
            item->img->setImage(ui::Image::named(aryImages.at(index)));
        if (item->label)
            item->label->setText(index < aryLabels.size() ? aryLabels.at(index) : QString());
    }
    return cell;
}

namespace app::scenes {

void buildPictureMenu(PictureMenuController &menu)
{
    ui::CollectionView *grid = menu.collectionView();
    grid->setBackgroundColor(kScreenBackground);
    grid->setItemSize(kItemSize);
    grid->setSpacing(kItemSpacing);
    grid->registerPrototype(
        ImageAndLableCell::kReuseIdentifier, [] { return new ImageAndLableCell(ImageAndLableCell::kReuseIdentifier); });
}

} // namespace app::scenes
