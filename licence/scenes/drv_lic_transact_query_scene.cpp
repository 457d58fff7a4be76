// The licence business query: the business-type and licence rows, then one card per application.

#include "app/kit/flow_query_scene.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "licence/biz_info_cell.h"
#include "licence/drv_lic_transact_query_controller.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/label.h"

namespace licence::scenes {

namespace {

namespace flowquery = app::scenes::flowquery;

// Pairs each label member of BizInfo_Cell with its caption. The order of the pairs is the order
// given to the card, so a new line needs both a member in the cell and an entry here.
ui::TableViewCell *makeBizInfoCell()
{
    return flowquery::makeCard<BizInfo_Cell>({
        {&BizInfo_Cell::C_YWLX, QStringLiteral("业务类型")},
        {&BizInfo_Cell::XM, QStringLiteral("姓名")},
        {&BizInfo_Cell::SQRQ, QStringLiteral("申请日期")},
        {&BizInfo_Cell::C_SLBJ, QStringLiteral("受理状态")},
        {&BizInfo_Cell::C_SHJG, QStringLiteral("审核结果")},
        {&BizInfo_Cell::C_JFBJ, QStringLiteral("缴费标记")},
        {&BizInfo_Cell::LXDH, QStringLiteral("联系电话")},
        {&BizInfo_Cell::LXDZ, QStringLiteral("联系地址")},
    });
}

// Sets up the table before any result exists: two choice rows, the query action and the card
// prototype.
void buildDrvLicTransactQuery(DrvLicTransactQueryController &screen)
{
    ui::TableView *table = screen.tableView();
    // The licence row is passed before the business type. Their starting texts differ: the type
    // begins at "所有" (all), while the licence row asks for a choice.
    flowquery::registerChoiceRows(table,
        {kTransactQueryDrvLicCell, QStringLiteral("驾驶证"), QStringLiteral("请选择驾驶证")},
        {kTransactQueryBizTypeCell, QStringLiteral("业务类型"), QStringLiteral("所有")},
        app::scenes::action(screen, &DrvLicTransactQueryController::query));
    // The function itself is handed over, not a finished cell, so the table can make a card
    // whenever it needs one.
    table->registerPrototype(BizInfo_Cell::kReuseIdentifier, makeBizInfoCell);
}

} // namespace

void registerDrvLicTransactQueryScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<DrvLicTransactQueryController>(kDrvLicTransactQuery, buildDrvLicTransactQuery,
            [](DrvLicTransactQueryController &screen) { screen.setTitle(QStringLiteral("业务办理查询")); });
}

} // namespace licence::scenes
