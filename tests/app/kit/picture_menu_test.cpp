// The kit's picture menu: its data source over aryImages and aryLabels, the grid its scene builder
// lays out, and the item cell, a picture above its caption.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "app/kit/image_and_lable_cell.h"
#include "app/kit/picture_menu.h"
#include "app/kit/storyboard_ids.h"
#include "platform/itemviews/collection_view.h"
#include "platform/media/image.h"
#include "platform/testing/screen_harness.h"
#include "platform/testing/table_driver.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"

namespace {

// Shows a seven-item menu as the root scene and checks it from its data to its geometry and its
// taps. The scene is registered once for the suite, and each test shows it anew and takes the
// controller from the top of the screens. By then viewDidLoad has filled the two lists, so the
// test bodies add no data. They read the result through the collection view's cells and
// rectangles, which covers the data source and the item cell together.
const char *const kMenuScene = "TestPictureMenu";

// A menu of seven items, as many as the largest of the tab menus, with a title for six of them;
// it records the items tapped.
class SevenItemMenu : public PictureMenuController
{
public:
    void viewDidLoad() override
    {
        PictureMenuController::viewDidLoad();
        // Item 2 gets a name without a picture behind it, between items that have one, so a
        // missing file can be told from a missing entry.
        for (int i = 0; i < 7; ++i)
            aryImages << (i == 2 ? QStringLiteral("missing_picture.png") : QStringLiteral("logo.png"));
        // One title fewer than there are pictures: the item count has to follow aryImages, and
        // item 6 asks for a title past the end of aryLabels.
        for (int i = 0; i < 6; ++i)
            aryLabels << QStringLiteral("业务%1").arg(i);
    }
    void collectionViewDidSelectItemAtIndexPath(ui::CollectionView *, const ui::IndexPath &indexPath) override
    {
        tapped.push_back(indexPath.item());
    }
    std::vector<int> tapped;
};

class PictureMenuTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { app::scenes::registerPictureMenuScene<SevenItemMenu>(kMenuScene); }
    void SetUp() override
    {
        screens.showRootScene(app::scenes::kMainStoryboard, kMenuScene);
        menu = screens.top<SevenItemMenu>();
        ASSERT_TRUE(menu);
    }
    // Gives null when there is no cell at the index and also when the cell is of another class, so
    // a test asserts on it before using the members.
    ImageAndLableCell *item(int index)
    {
        return dynamic_cast<ImageAndLableCell *>(
            menu->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(index, 0)));
    }

    ui::testing::ScreenHarness screens;
    std::shared_ptr<SevenItemMenu> menu;
};

TEST_F(PictureMenuTest, OneItemPerPictureWithItsTitle)
{
    ui::CollectionView *grid = menu->collectionView();
    ASSERT_EQ(grid->numberOfSections(), 1);
    ASSERT_EQ(grid->numberOfItemsInSection(0), 7);
    ASSERT_NE(item(1), nullptr);
    EXPECT_EQ(item(1)->reuseIdentifier(), "Image_Lable_Cell");
    EXPECT_EQ(item(1)->label->text(), QStringLiteral("业务1"));
    EXPECT_FALSE(item(1)->img->image().isNull());
    // The name is kept although nothing was loaded, which shows that the cell was given this
    // picture and not simply left empty.
    EXPECT_EQ(item(2)->img->image().name(), QStringLiteral("missing_picture.png"));
    EXPECT_TRUE(item(2)->img->image().isNull()) << "a missing picture shows nothing";
    EXPECT_EQ(item(6)->label->text(), QString()) << "an item without a title shows none";
    screens.screenshot(QStringLiteral("picture_menu"));
}

TEST_F(PictureMenuTest, ThreeItemsToARowAndTapsReachTheMenu)
{
    ui::CollectionView *grid = menu->collectionView();
    const QRectF first = grid->rectForItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    const QRectF third = grid->rectForItemAtIndexPath(ui::IndexPath::forItem(2, 0));
    const QRectF fourth = grid->rectForItemAtIndexPath(ui::IndexPath::forItem(3, 0));
    EXPECT_EQ(third.top(), first.top());
    EXPECT_LE(third.right(), 320);
    EXPECT_EQ(fourth.left(), first.left());
    EXPECT_GT(fourth.top(), first.bottom());
    // The last item is tapped before the first, so the recorded {6, 0} proves both the indexes and
    // their order.
    ASSERT_TRUE(ui::testing::tapItem(grid, 6));
    ASSERT_TRUE(ui::testing::tapItem(grid, 0));
    EXPECT_EQ(menu->tapped, (std::vector<int> {6, 0}));
}

TEST_F(PictureMenuTest, TheItemCellShowsItsPictureAboveItsCaptionInsideTheItem)
{
    ImageAndLableCell *cell = item(1);
    ASSERT_NE(cell, nullptr);
    // The picture and caption frames are relative to the cell, so the bounds start at (0, 0) and
    // not at the cell's own place in the grid.
    const QRectF bounds(QPointF(0, 0), cell->frame().size());
    EXPECT_TRUE(bounds.contains(cell->img->frame())) << "picture outside its item";
    EXPECT_TRUE(bounds.contains(cell->label->frame())) << "caption outside its item";
    EXPECT_LE(cell->img->frame().bottom(), cell->label->frame().top());
    screens.screenshot(QStringLiteral("menu_cells"));
}

} // namespace
