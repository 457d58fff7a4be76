// The vehicle business query: the vehicle and business-type rows, then one card per application.

#include "app/kit/flow_query_scene.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "vehicle/biz_info_veh_cell.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/veh_flow_query.h"

namespace vehicle::scenes {

namespace {

using app::scenes::flowquery::cardLine;

ui::TableViewCell *makeBizInfoVehCell()
{
    auto *cell = new BizInfoVeh_Cell();
    app::scenes::flowquery::cardBackground(cell);
    ui::View *content = cell->contentView();
    cell->YWYY = cardLine(content, 0, QStringLiteral("业务类型"));
    cell->YWYY->setFont(ui::boldSystemFont(15));
    // The pay title shares the first line, at its right end.
    QRectF reason = cell->YWYY->frame();
    reason.setWidth(reason.width() - 80);
    cell->YWYY->setFrame(reason);
    cell->JFBJ_TITLE = app::scenes::addLabel(content, QRectF(reason.right(), reason.top(), 80, reason.height()),
        QStringLiteral("无需缴费"), 14, app::scenes::kBrandBlue, Qt::AlignRight, true);
    cell->HPZL = cardLine(content, 1, QStringLiteral("号牌种类"));
    cell->HPHM = cardLine(content, 2, QStringLiteral("号牌号码"));
    cell->SYR = cardLine(content, 3, QStringLiteral("所有人"));
    cell->PZSQYY = cardLine(content, 4, QStringLiteral("申请原因"));
    cell->BLSJ = cardLine(content, 5, QStringLiteral("办理时间"));
    cell->SLBJ = cardLine(content, 6, QStringLiteral("受理状态"));
    cell->SHJG = cardLine(content, 7, QStringLiteral("审核结果"));
    cell->JFBJ = cardLine(content, 8, QStringLiteral("缴费状态"));
    cell->LXDH = cardLine(content, 9, QStringLiteral("联系电话"));
    cell->LXDZ = cardLine(content, 10, QStringLiteral("联系地址"));
    cell->keepDesignTexts();
    return cell;
}

void buildVehFlowQuery(VehFlowQuery &screen)
{
    ui::TableView *table = screen.tableView();
    table->registerPrototype(kSelectVehicleCell, [] {
        return app::scenes::flowquery::choiceRow(
            kSelectVehicleCell, QStringLiteral("车辆"), QStringLiteral("请选择机动车"));
    });
    // The query button ends the business-type row, as on the licence query.
    auto onQuery = app::scenes::action(screen, &VehFlowQuery::queryAction);
    table->registerPrototype(kSelectBizTypeCell, [onQuery] {
        return app::scenes::flowquery::choiceRowWithQuery(
            kSelectBizTypeCell, QStringLiteral("业务类型"), QStringLiteral("请选择业务类型"), onQuery);
    });
    table->registerPrototype(BizInfoVeh_Cell::kReuseIdentifier, makeBizInfoVehCell);
}

} // namespace

void registerVehFlowQueryScene()
{
    ui::Storyboard::named(app::scenes::kStoryboard2)
        .registerScene<VehFlowQuery>(kVehFlowQuery, buildVehFlowQuery,
            [](VehFlowQuery &screen) { screen.setTitle(QStringLiteral("业务办理查询")); });
}

} // namespace vehicle::scenes
