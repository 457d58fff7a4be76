// The licence menu of the main tab bar and the licence selection it leads through, driven offscreen
// in the running application against the in-process fake service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/kit/image_and_lable_cell.h"
#include "business_screen_test.h"
#include "licence/drv_lic_change_info_controller.h"
#include "licence/drv_license_biz_appoint_controller2.h"
#include "licence/drv_license_reissue_controller.h"
#include "licence/drv_license_select_controller.h"
#include "licence/jzyw_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/itemviews/collection_view.h"
#include "platform/media/image.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"

namespace {

using namespace licence::scenes;

// What the screens the menu and the selection open received through their entry operations.
std::string reasonCodeOf(const std::shared_ptr<ui::ViewController> &screen)
{
    auto reissue = std::dynamic_pointer_cast<DrvLicenseReissueController>(screen);
    return reissue ? reissue->ywyy() : "<not the reissue>";
}

std::string nextSegueOf(const std::shared_ptr<ui::ViewController> &screen)
{
    auto select = std::dynamic_pointer_cast<DrvLicenseSelectController>(screen);
    return select ? select->nextSegueID() : "<not the selection>";
}

JZ_Info licenceOf(const std::shared_ptr<ui::ViewController> &screen)
{
    if (auto booking = std::dynamic_pointer_cast<DrvLicenseBizAppointController2>(screen))
        return booking->licence();
    if (auto change = std::dynamic_pointer_cast<DrvLicChangeInfoController>(screen))
        return change->licence();
    ADD_FAILURE() << "neither the booking nor the contact change";
    return {};
}

JZ_Info licence(const std::string &name, const std::string &shown, const std::string &archive)
{
    JZ_Info info;
    info.YHDH = "demo01";
    info.XM = name;
    info.C_SFZMHM = shown;
    info.SFZMHM = shown + "-number";
    info.DABH = archive;
    info.FZJG = "岵A";
    return info;
}

class LicenceMenuTest : public businesstest::BusinessScreenTest
{
protected:
    void SetUp() override
    {
        BusinessScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        menu = std::dynamic_pointer_cast<JZYW_Controller>(businesstest::openTab(*tabs, app::scenes::kLicenceMenu));
        ASSERT_TRUE(menu);
        navigation = tabs->navigationController();
        ASSERT_TRUE(navigation);
    }

    void TearDown() override { NetSysUserVeh::instance()->driverLicences().clear(); }

    // Replaces the holder's user record by one whose real-name flag is smbj, as a reload of the
    // profile does.
    void setRealName(const std::string &smbj)
    {
        NetSysUserVeh::UserInfo user = NetSysUserVeh::instance()->userInfo();
        user.SMBJ = smbj;
        NetSysUserVeh::instance()->setUserInfo(user);
    }

    // Taps item `item` like a user; the screen it opened, or null when none was pushed.
    std::shared_ptr<ui::ViewController> tapItem(int item)
    {
        return businesstest::tapMenuItem(*menu, *navigation, item);
    }

    void goBack()
    {
        ASSERT_TRUE(ui::testing::tapBackButton(*navigation));
        ui::testing::pump();
    }

    std::shared_ptr<JZYW_Controller> menu;
    std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(LicenceMenuTest, ShowsSixPicturedItemsInTheLicenceTab)
{
    EXPECT_EQ(menu->tabBarItem().title(), QStringLiteral("驾驶证业务"));
    ASSERT_EQ(menu->collectionView()->numberOfItemsInSection(0), 6);
    const QStringList labels {QStringLiteral("遗失补证"), QStringLiteral("损坏补证"), QStringLiteral("业务预约"),
        QStringLiteral("联系方式变更"), QStringLiteral("业务办理查询"), QStringLiteral("业务预约查询")};
    const QStringList pictures {QStringLiteral("drv_ysbz.png"), QStringLiteral("drv_shbz.png"),
        QStringLiteral("drv_ywyy.png"), QStringLiteral("drv_lxfsbg.png"), QStringLiteral("drv_ywblcx.png"),
        QStringLiteral("drv_ywyycx.png")};
    EXPECT_EQ(menu->aryLabels, labels);
    EXPECT_EQ(menu->aryImages, pictures);
    for (int item = 0; item < 6; ++item) {
        auto *cell = dynamic_cast<ImageAndLableCell *>(
            menu->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
        ASSERT_TRUE(cell) << item;
        EXPECT_EQ(cell->label->text(), labels[item]);
        EXPECT_EQ(cell->img->image().name(), pictures[item]);
        EXPECT_FALSE(cell->img->image().isNull()) << pictures[item].toStdString();
    }
    app.screenshot(QStringLiteral("licence_menu"));
}

TEST_F(LicenceMenuTest, TheRealNameGateReadsTheLiveFlagAtEveryTap)
{
    struct Item
    {
        bool gated;
        const char *scene;
        // What the opened screen was prepared with ("" when nothing).
        std::function<std::string(const std::shared_ptr<ui::ViewController> &)> prepared;
        const char *preparation;
    };
    const auto none = [](const std::shared_ptr<ui::ViewController> &) { return std::string(); };
    const std::vector<Item> items = {
        {true, kDrvLicenseReissue, reasonCodeOf, "F"},
        {true, kDrvLicenseReissue, reasonCodeOf, "G"},
        {false, kDrvLicenseSelect, nextSegueOf, kSelectToAppoint},
        {true, kDrvLicenseSelect, nextSegueOf, kSelectToChangeInfo},
        {true, kDrvLicTransactQuery, none, ""},
        {false, kBizQuery, none, ""},
    };
    // One row per real-name flag; the holder's record changes between the rows, the menu stays.
    const std::vector<std::pair<std::string, bool>> flags
        = {{"", false}, {"0", false}, {"2", false}, {"1", true}, {"01", true}, {"1x", true}, {"x1", false}};
    for (const auto &[smbj, verified] : flags) {
        setRealName(smbj);
        for (int index = 0; index < static_cast<int>(items.size()); ++index) {
            SCOPED_TRACE("SMBJ \"" + smbj + "\", item " + std::to_string(index));
            const Item &item = items[static_cast<std::size_t>(index)];
            auto opened = tapItem(index);
            if (item.gated && !verified) {
                EXPECT_FALSE(opened);
                EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("子模块需要实名认证后才能使用!"));
                continue;
            }
            ASSERT_TRUE(opened);
            EXPECT_EQ(opened->sceneIdentifier(), item.scene);
            EXPECT_EQ(item.prepared(opened), item.preparation);
            EXPECT_TRUE(ui::Notice::messages().empty());
            goBack();
        }
    }
}

TEST_F(LicenceMenuTest, AnItemOutsideTheSixHasNoFunction)
{
    for (int index : {6, -1}) {
        ui::Notice::clearHistory();
        menu->collectionViewDidSelectItemAtIndexPath(menu->collectionView(), ui::IndexPath::forItem(index, 0));
        EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("暂无该功能!")) << index;
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
    }
}

// The selection, reached through "业务预约" or "联系方式变更", with three licences bound: two of the
// same holder, and one archive number with letters in it.
class LicenceSelectionTest : public LicenceMenuTest
{
protected:
    void SetUp() override
    {
        LicenceMenuTest::SetUp();
        if (HasFatalFailure())
            return;
        NetSysUserVeh::instance()->driverLicences() = licences;
    }

    std::shared_ptr<DrvLicenseSelectController> openSelection(int item)
    {
        return std::dynamic_pointer_cast<DrvLicenseSelectController>(tapItem(item));
    }

    void choose(DrvLicenseSelectController &select, int row)
    {
        ui::testing::tapButton(select.view(), QStringLiteral("选择驾驶证"));
        ASSERT_TRUE(ui::testing::pickTableAlertRow(row));
        ui::testing::pump();
    }

    // Types the archive number and taps "下一步"; the screen then shown on top.
    std::shared_ptr<ui::ViewController> next(DrvLicenseSelectController &select, const QString &archive)
    {
        select.DABH->setText(archive);
        ui::testing::tapButton(select.view(), QStringLiteral("下一步"));
        ui::testing::pump();
        return navigation->topViewController();
    }

    const std::vector<JZ_Info> licences = {
        licence("张三", "990102********1234", "990100123456"),
        licence("张三", "990102********5678", "9901001234ab"),
        licence("李四", "990202********1236", ""),
    };
};

TEST_F(LicenceSelectionTest, PicksFromTheLicencesAsTheyWereWhenTheScreenLoaded)
{
    auto select = openSelection(2);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->licenceTexts(),
        (QStringList {QStringLiteral("张三990102********1234"), QStringLiteral("张三990102********5678"),
            QStringLiteral("李四990202********1236")}));
    EXPECT_EQ(select->C_JSZH->text(), QString());
    app.screenshot(QStringLiteral("licence_select"));

    ui::testing::tapButton(select->view(), QStringLiteral("选择驾驶证"));
    auto dialog = ui::testing::visibleTableAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("请选择驾驶证"));
    ASSERT_EQ(dialog->tableView()->numberOfRowsInSection(0), 3);
    app.screenshot(QStringLiteral("licence_select_dialog"));

    // The holder reloads a list in another order while the dialog is open: the pick still reaches
    // the licence its row showed.
    NetSysUserVeh::instance()->driverLicences() = {licences[2], licences[0]};
    ASSERT_TRUE(ui::testing::pickTableAlertRow(1));
    ui::testing::pump();
    EXPECT_EQ(select->selectedLicence(), licences[1]);
    EXPECT_EQ(select->C_JSZH->text(), QStringLiteral("990102********5678"));
    select->DABH->setText(QStringLiteral("9901001234ab"));
    app.screenshot(QStringLiteral("licence_select_chosen"));
}

TEST_F(LicenceSelectionTest, RefusesAMissingLicenceAndAnyArchiveNumberThatIsNotExactlyTheLicences)
{
    auto select = openSelection(3);
    ASSERT_TRUE(select);
    struct Row
    {
        int choose; // the licence to choose first, -1 to leave the choice as it is
        const char *typed;
        const char *message;
    };
    // In order: the choice is kept from one row to the next.
    const std::vector<Row> rows = {
        {-1, "", "请选择驾驶证"},
        {-1, "990100123456", "请选择驾驶证"},
        {1, "9901001234AB", "档案编号错误"},
        {1, "9901001234ab ", "档案编号错误"},
        {1, " 9901001234ab", "档案编号错误"},
        {1, "", "档案编号错误"},
        {1, "990100123456", "档案编号错误"},
        // A licence without an archive number: an empty one does not pass either.
        {2, "", "档案编号错误"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string("licence ") + std::to_string(row.choose) + ", typed \"" + row.typed + "\"");
        if (row.choose >= 0)
            choose(*select, row.choose);
        EXPECT_EQ(next(*select, QString::fromUtf8(row.typed)), select);
        EXPECT_EQ(app.alertMessage(), QString::fromUtf8(row.message));
        app.dismissMessages();
    }
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(LicenceSelectionTest, TheNextScreenGetsItsOwnCopyOfTheChosenLicence)
{
    // "业务预约" leads on to the booking.
    auto select = openSelection(2);
    ASSERT_TRUE(select);
    choose(*select, 0);
    auto first = next(*select, QStringLiteral("990100123456"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneIdentifier(), kBizAppoint2);
    EXPECT_EQ(licenceOf(first), licences[0]);
    EXPECT_EQ(app.alertMessage(), QString());

    // Back on the selection the choice and the typed number are kept; a later choice leads to a new
    // booking and leaves the first one's licence as it was.
    goBack();
    EXPECT_EQ(navigation->topViewController(), select);
    EXPECT_EQ(select->C_JSZH->text(), QStringLiteral("990102********1234"));
    EXPECT_EQ(select->DABH->text(), QStringLiteral("990100123456"));
    choose(*select, 1);
    auto second = next(*select, QStringLiteral("9901001234ab"));
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(licenceOf(second), licences[1]);
    EXPECT_EQ(licenceOf(first), licences[0]);
    goBack();
    goBack();

    // "联系方式变更" leads on to the contact change.
    select = openSelection(3);
    ASSERT_TRUE(select);
    choose(*select, 0);
    auto change = next(*select, QStringLiteral("990100123456"));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->sceneIdentifier(), kDrvLicChangeInfo);
    EXPECT_EQ(licenceOf(change), licences[0]);
}

} // namespace
