#pragma once
// The picture menus of the tabs (traffic information, licence and vehicle business): a grid of
// items, each a picture above its title, and the scene builder that lays the grid out.

#include <QStringList>

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/collection_view_controller.h"

// The data source of a picture menu: one section with one item per entry of aryImages, each an
// "Image_Lable_Cell" (ImageAndLableCell) whose `img` shows the picture aryImages names at the
// item's index and whose `label` shows aryLabels' title at that index (none when aryLabels is
// shorter; a title too long for the item's width in a smaller font). A menu fills both lists in viewDidLoad and answers taps in
// collectionViewDidSelectItemAtIndexPath.
class PictureMenuController : public ui::CollectionViewController
{
public:
    // Picture names and titles of the items, one entry each per item, in item order.
    QStringList aryImages;
    QStringList aryLabels;

    int collectionViewNumberOfItemsInSection(ui::CollectionView *collectionView, int section) override;
    ui::CollectionViewCell *collectionViewCellForItemAtIndexPath(
        ui::CollectionView *collectionView, const ui::IndexPath &indexPath) override;

protected:
    // Fills aryImages and aryLabels from items, in order, each with a UTF-8 `picture` and `label`.
    template <class Items> void setItems(const Items &items)
    {
        aryImages.clear();
        aryLabels.clear();
        for (const auto &item : items) {
            aryImages << QString::fromUtf8(item.picture);
            aryLabels << QString::fromUtf8(item.label);
        }
    }

    // The index of a tapped item that is one of the menu's; -1, after the brief notice "暂无该功能!"
    // over the menu, for any other.
    int tappedItem(const ui::IndexPath &indexPath);
};

namespace app::scenes {

// Lays a picture menu out: the screens' grey, items of 90 x 100 points 10 points apart (three to
// a row), and the "Image_Lable_Cell" prototype.
void buildPictureMenu(PictureMenuController &menu);

// Registers the picture menu of class Menu (a PictureMenuController) as the MainStoryboard scene
// `sceneIdentifier`, built by buildPictureMenu. A tab's menu takes its title and tab item from the
// main tab bar.
template <class Menu> void registerPictureMenuScene(const char *sceneIdentifier)
{
    ui::Storyboard::named(kMainStoryboard).registerScene<Menu>(sceneIdentifier, [](Menu &menu) {
        buildPictureMenu(menu);
    });
}

} // namespace app::scenes
