/*
 * Fills a grid with picture-and-caption items from two parallel lists and checks taps against
 * them. The builder registers the item prototype under the identifier the cell method later
 * dequeues. The picture list alone sets how many items exist and which taps are valid, while
 * captions are looked up by the same index.
 */
#include "app/kit/picture_menu.h"

#include <QFontMetricsF>

#include "app/kit/image_and_lable_cell.h"
#include "app/kit/scene_style.h"
#include "platform/itemviews/collection_view.h"
#include "platform/media/image.h"
#include "platform/overlays/notice.h"
#include "platform/views/font.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {

const QSizeF kItemSize(90, 100);
constexpr double kItemSpacing = 10;
// Captions are 13 points, smaller (down to 10) where a long one would not fit the item's width.
constexpr double kCaptionSize = 13;
constexpr double kSmallestCaptionSize = 10;

// Starts again from 13 points on each call, so a reused item does not keep the smaller font of an
// earlier caption. The size falls in half-point steps and stops at 10 even if the text is still
// too wide.
void fitCaption(ui::Label *label, const QString &text, double width)
{
    double size = kCaptionSize;
    while (size > kSmallestCaptionSize && QFontMetricsF(ui::systemFont(size)).horizontalAdvance(text) > width)
        size -= 0.5;
    label->setFont(ui::systemFont(size));
    label->setText(text);
}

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
        // A missing title is set as an empty text, which clears the caption a reused item showed
        // before.
        if (item->label)
            fitCaption(item->label, index < aryLabels.size() ? aryLabels.at(index) : QString(),
                collectionView->itemSize().width());
    }
    return cell;
}

int PictureMenuController::tappedItem(const ui::IndexPath &indexPath)
{
    const int index = indexPath.item();
    // Callers must test for -1 before using the result as a list index.
    if (index >= 0 && index < aryImages.size())
        return index;
    ui::Notice::showMessage(view(), QStringLiteral("暂无该功能!"));
    return -1;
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
