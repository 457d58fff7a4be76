// The vehicle business query: the vehicle and business-type rows, then one card per application.

#include "app/kit/flow_query_scene.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/label.h"
#include "vehicle/biz_info_veh_cell.h"
#include "vehicle/scenes/vehicle_scene_builders.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "vehicle/veh_flow_query.h"

namespace vehicle::scenes {

namespace {

namespace flowquery = app::scenes::flowquery;

// Builds the card of one application. Each entry pairs a label member of the cell with its
// caption, so a new line needs both the member and an entry here.
ui::TableViewCell *makeBizInfoVehCell()
{
    auto *cell = flowquery::makeCard<BizInfoVeh_Cell>({
        {&BizInfoVeh_Cell::YWYY, QStringLiteral("业务类型")},
        {&BizInfoVeh_Cell::HPZL, QStringLiteral("号牌种类")},
        {&BizInfoVeh_Cell::HPHM, QStringLiteral("号牌号码")},
        {&BizInfoVeh_Cell::SYR, QStringLiteral("所有人")},
        {&BizInfoVeh_Cell::PZSQYY, QStringLiteral("申请原因")},
        {&BizInfoVeh_Cell::BLSJ, QStringLiteral("办理时间")},
        {&BizInfoVeh_Cell::SLBJ, QStringLiteral("受理状态")},
        {&BizInfoVeh_Cell::SHJG, QStringLiteral("审核结果")},
        {&BizInfoVeh_Cell::JFBJ, QStringLiteral("缴费状态")},
        {&BizInfoVeh_Cell::LXDH, QStringLiteral("联系电话")},
        {&BizInfoVeh_Cell::LXDZ, QStringLiteral("联系地址")},
    });
    // The pay title shares the heading's line, at its right end.
    QRectF reason = cell->YWYY->frame();
    // Narrowing comes first because the title's frame is derived from the narrowed rectangle. A
    // heading at x = 100 and 200 wide shrinks to 120, so the title starts at 220 and ends at 300,
    // the heading's old right edge.
    reason.setWidth(reason.width() - 80);
    cell->YWYY->setFrame(reason);
    cell->JFBJ_TITLE
        = app::scenes::addLabel(cell->contentView(), QRectF(reason.right(), reason.top(), 80, reason.height()),
            QStringLiteral("无需缴费"), 14, app::scenes::kBrandBlue, Qt::AlignRight, true);
    // Comes last, when the card's labels exist and JFBJ_TITLE, which makeCard does not create, has
    // its design text.
    cell->keepDesignTexts();
    return cell;
}

// Both choice rows and the query action go through the shared helper; the cards have their own
// prototype. The identifiers must be those the screen asks its table for.
void buildVehFlowQuery(VehFlowQuery &screen)
{
    flowquery::registerChoiceRows(screen.tableView(),
        {kVehFlowQueryVehicleCell, QStringLiteral("车辆"), QStringLiteral("请选择机动车")},
        {kVehFlowQueryBizTypeCell, QStringLiteral("业务类型"), QStringLiteral("请选择业务类型")},
        app::scenes::action(screen, &VehFlowQuery::queryAction));
    screen.tableView()->registerPrototype(BizInfoVeh_Cell::kReuseIdentifier, makeBizInfoVehCell);
}

} // namespace

void registerVehFlowQueryScene()
{
    // The title is set in a separate callback, apart from the function that builds the table.
    ui::Storyboard::named(app::scenes::kStoryboard2)
        .registerScene<VehFlowQuery>(kVehFlowQuery, buildVehFlowQuery,
            [](VehFlowQuery &screen) { screen.setTitle(QStringLiteral("业务办理查询")); });
}

} // namespace vehicle::scenes
