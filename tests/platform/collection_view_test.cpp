/*
 * Runs a menu grid of picture-and-caption cells through a real collection view inside a navigation
 * controller. MenuGrid is the view's data source and selection listener: its captions decide how
 * many items there are and what they show, and its selected list records taps. The test checks
 * content, layout and selection, then shortens the captions and reloads.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>

#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/collection_view.h"
#include "platform/itemviews/collection_view_cell.h"
#include "platform/itemviews/collection_view_controller.h"
#include "platform/media/image.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/table_driver.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {

using ui::IndexPath;

// A menu item: a picture over a caption, as the menu grids show them.
class ItemCell : public ui::CollectionViewCell
{
public:
    // This reuse identifier must match the one MenuGrid registers and dequeues with.
    ItemCell() : ui::CollectionViewCell("Image_Lable_Cell")
    {
        img = new ui::ImageView(contentView());
        img->setFrame(QRectF(20, 10, 50, 50));
        label = new ui::Label(contentView());
        label->setFrame(QRectF(0, 65, 90, 30));
    }
    ui::ImageView *img;
    ui::Label *label;
};

class MenuGrid : public ui::CollectionViewController
{
public:
    void viewDidLoad() override
    {
        ui::CollectionViewController::viewDidLoad();
        // The factory must be registered before the view asks for its first cell, because
        // dequeuing relies on it to make one.
        collectionView()->registerPrototype("Image_Lable_Cell", [] { return new ItemCell(); });
    }
    int collectionViewNumberOfItemsInSection(ui::CollectionView *, int) override
    {
        return static_cast<int>(captions.size());
    }
    ui::CollectionViewCell *collectionViewCellForItemAtIndexPath(
        ui::CollectionView *view, const IndexPath &path) override
    {
        // The static_cast holds only because this identifier is registered with an ItemCell
        // factory. A reused cell may still show another item, so both picture and caption are set
        // on each request.
        auto *cell = static_cast<ItemCell *>(view->dequeueReusableCellWithReuseIdentifier("Image_Lable_Cell", path));
        cell->img->setImage(ui::Image::named(QStringLiteral("missing_picture.png")));
        cell->label->setText(captions[static_cast<std::size_t>(path.item())]);
        return cell;
    }
    void collectionViewDidSelectItemAtIndexPath(ui::CollectionView *, const IndexPath &path) override
    {
        selected.push_back(path.item());
    }

    std::vector<QString> captions {QStringLiteral("补领号牌"), QStringLiteral("业务预约"), QStringLiteral("补领行驶证"),
        QStringLiteral("联系方式变更"), QStringLiteral("补领检验合格标志"), QStringLiteral("业务办理查询"),
        QStringLiteral("预约查询")};
    std::vector<int> selected;
};

TEST(CollectionViewTest, ItemsFromTheDataSourceAndUserTaps)
{
    auto grid = std::make_shared<MenuGrid>();
    QWidget *window = ui::testing::showInWindow(ui::NavigationController::withRoot(grid));
    ui::CollectionView *view = grid->collectionView();
    ASSERT_EQ(view->numberOfSections(), 1);
    ASSERT_EQ(view->numberOfItemsInSection(0), 7);
    auto *third = static_cast<ItemCell *>(view->cellForItemAtIndexPath(IndexPath::forItem(2, 0)));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->label->text(), QStringLiteral("补领行驶证"));
    EXPECT_TRUE(third->img->image().isNull()); // a missing picture shows nothing
    EXPECT_EQ(third->img->image().name(), QStringLiteral("missing_picture.png"));
    // Three to a row on the phone's width: item 3 starts the second row under item 0.
    const QRectF first = view->rectForItemAtIndexPath(IndexPath::forItem(0, 0));
    // Seven items at three to a row fill rows 0-2, 3-5 and 6.
    const QRectF fourth = view->rectForItemAtIndexPath(IndexPath::forItem(3, 0));
    EXPECT_EQ(fourth.left(), first.left());
    EXPECT_GT(fourth.top(), first.bottom());
    EXPECT_LE(view->rectForItemAtIndexPath(IndexPath::forItem(2, 0)).right(), 320);

    ASSERT_TRUE(ui::testing::tapItem(view, 6));
    ASSERT_TRUE(ui::testing::tapItem(view, 1));
    EXPECT_EQ(grid->selected, (std::vector<int> {6, 1}));
    // Selecting item 1 replaces item 6, so the view holds one selection while the grid's own list
    // keeps both taps in order.
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath> {IndexPath::forItem(1, 0)}));
    // Items run from 0 to 6, so 7 is the first past the end and the tap is refused.
    EXPECT_FALSE(ui::testing::tapItem(view, 7));

    // A reload hands the same cells out again, in order.
    grid->captions.resize(1);
    // Changing the captions alone does not tell the view; the reload makes it ask for the count
    // again.
    view->reloadData();
    EXPECT_EQ(view->numberOfItemsInSection(0), 1);
    EXPECT_EQ(view->cellForItemAtIndexPath(IndexPath::forItem(0, 0))->reuseIdentifier(), "Image_Lable_Cell");
    // fourth was measured before the reload, and with one item left nothing lies at that point.
    EXPECT_EQ(view->indexPathForItemAtPoint(fourth.center()), std::nullopt);
    delete window;
    // Lets events posted while the window was torn down be handled here, before another test
    // starts.
    QCoreApplication::processEvents();
}

} // namespace
