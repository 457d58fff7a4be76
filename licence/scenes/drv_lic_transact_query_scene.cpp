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
#include "platform/views/font.h"
#include "platform/views/label.h"

namespace licence::scenes {

namespace {

using app::scenes::flowquery::cardLine;

ui::TableViewCell *makeBizInfoCell()
{
    auto *cell = new BizInfo_Cell();
    app::scenes::flowquery::cardBackground(cell);
    ui::View *content = cell->contentView();
    cell->C_YWLX = cardLine(content, 0, QStringLiteral("业务类型"));
    cell->C_YWLX->setFont(ui::boldSystemFont(15));
    cell->XM = cardLine(content, 1, QStringLiteral("姓名"));
    cell->SQRQ = cardLine(content, 2, QStringLiteral("申请日期"));
    cell->C_SLBJ = cardLine(content, 3, QStringLiteral("受理状态"));
    cell->C_SHJG = cardLine(content, 4, QStringLiteral("审核结果"));
    cell->C_JFBJ = cardLine(content, 5, QStringLiteral("缴费标记"));
    cell->LXDH = cardLine(content, 6, QStringLiteral("联系电话"));
    cell->LXDZ = cardLine(content, 7, QStringLiteral("联系地址"));
    return cell;
}

void buildDrvLicTransactQuery(DrvLicTransactQueryController &screen)
{
    ui::TableView *table = screen.tableView();
    // The query button ends the business-type row, whose names are short.
    auto onQuery = app::scenes::action(screen, &DrvLicTransactQueryController::query);
    table->registerPrototype(kSelectBizTypeCell, [onQuery] {
        return app::scenes::flowquery::choiceRowWithQuery(
            kSelectBizTypeCell, QStringLiteral("业务类型"), QStringLiteral("所有"), onQuery);
    });
    table->registerPrototype(kSelectDrvLicCell, [] {
        return app::scenes::flowquery::choiceRow(
            kSelectDrvLicCell, QStringLiteral("驾驶证"), QStringLiteral("请选择驾驶证"));
    });
    table->registerPrototype(BizInfo_Cell::kReuseIdentifier, makeBizInfoCell);
}

} // namespace

void registerDrvLicTransactQueryScene()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<DrvLicTransactQueryController>(kDrvLicTransactQuery, buildDrvLicTransactQuery,
        [](DrvLicTransactQueryController &screen) { screen.setTitle(QStringLiteral("业务办理查询")); });
    board.defineSegue(app::scenes::kLicenceMenu, kJzywToBizTransactionQuery, ui::SegueKind::Push, kDrvLicTransactQuery);
}

} // namespace licence::scenes
