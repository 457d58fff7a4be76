/*
 * Lets the user pick a vehicle and a business type, queries the applications filed for that pair
 * and shows them as cards, from which an unpaid one leads on to payment. The picks only fill the
 * selection fields; queryAction checks them, copies them and hands the request to runQuery of the
 * base class. The result lands in _veh_flow_parser, which the card count, the card contents and
 * the payment decision all read, so they agree on what a card index means.
 */
#include "vehicle/veh_flow_query.h"

#include <QStringList>

#include <vector>

#include "app/kit/storyboard_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "vehicle/api/veh_biz_api.h"
#include "vehicle/biz_info_veh_cell.h"
#include "vehicle/scenes/vehicle_scene_ids.h"
#include "violation/payment_controller.h"

namespace {

const double kCardHeight = 250.0;

// A label the cell does not have is skipped, so the remaining fields still get their text.
void setText(ui::Label *label, const std::string &text)
{
    if (label)
        label->setText(ui::text::fromUtf8(text));
}

} // namespace

// The dialog row is used directly as the index here, so name and code must stay paired: row 2
// shows "换领号牌" and sends "D". The size is also fixed in the header; removing an entry without
// lowering it would leave null pointers at the end.
const VehFlowQuery::BizType VehFlowQuery::kBizTypes[7] = {
    {"所有", "ALL"},
    {"补领号牌", "A"},
    {"换领号牌", "D"},
    {"补领行驶证", "B"},
    {"换领行驶证", "E"},
    {"补领检验合格标志", "H"},
    {"换领检验合格标志", "G"},
};

VehFlowQuery::VehFlowQuery() : FlowQueryController(kCardHeight, FailureShown::Notice) { }

std::shared_ptr<VehFlowQuery> VehFlowQuery::create()
{
    // The cast also gives null when the scene builds a controller of another class.
    return std::dynamic_pointer_cast<VehFlowQuery>(
        ui::Storyboard::named(app::scenes::kStoryboard2)
            .instantiateViewControllerWithIdentifier(vehicle::scenes::kVehFlowQuery));
}

void VehFlowQuery::viewDidLoad()
{
    FlowQueryController::viewDidLoad();
    // These are prompts only. Whether something has been chosen is judged in queryAction by YHDH
    // and the type code, not by the row texts.
    _sel_cl_cell_title = QStringLiteral("请选择机动车");
    _sel_bizType_cell_title = QStringLiteral("请选择业务类型");
}

void VehFlowQuery::showSelectVehicleDialog()
{
    // The dialog and its pick use one copy of the list, whatever a reload does meanwhile.
    const std::vector<CL_Info> vehicles = NetSysUserVeh::instance()->vehicles();
    QStringList texts;
    for (const CL_Info &vehicle : vehicles)
        texts << QStringLiteral("岵") + ui::text::fromUtf8(vehicle.HPHM);
    // texts is built in the order of vehicles, so one row number serves both: row 1 takes the
    // second vehicle and the second plate text.
    showPick(QStringLiteral("选择车辆"), texts, [this, vehicles, texts](std::size_t row) {
        _sel_cl_info = vehicles.at(row);
        _sel_cl_cell_title = texts.at(static_cast<int>(row));
    });
}

void VehFlowQuery::showSelectBizType()
{
    QStringList names;
    for (const BizType &type : kBizTypes)
        names << QString::fromUtf8(type.name);
    showPick(QStringLiteral("选择业务类型"), names, [this, names](std::size_t row) {
        // "ALL" is stored like the other codes, so picking "所有" counts as a choice; only the empty
        // optional means that nothing has been picked yet.
        _sel_bizType_code = kBizTypes[row].code;
        _sel_bizType_cell_title = names.at(static_cast<int>(row));
    });
}

void VehFlowQuery::queryAction(ui::Button *)
{
    // A CL_Info that no pick has filled has an empty YHDH, which is how a missing choice is
    // recognised.
    if (_sel_cl_info.YHDH.empty()) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择车辆"));
        return;
    }
    // Nothing is sent without a type: the row asks for one.
    if (!_sel_bizType_code) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择业务类型"));
        return;
    }
    // The request works on copies, so a pick made after this point cannot change what is being
    // asked.
    const CL_Info vehicle = _sel_cl_info;
    const std::string code = *_sel_bizType_code;
    runQuery<VehBizAPI, VehFlowInfoParser>([vehicle, code](VehBizAPI &api) { return api.queryVehFlow(vehicle, code); },
        _veh_flow_parser, [](const VehFlowInfoParser &result) { return result.vc_info.empty(); });
}

// The cell is dereferenced at once and must not be null; cardCell ensures this with its cast.
void VehFlowQuery::bindInfoWithCell(BizInfoVeh_Cell *cell, const VehFlowInfoNode &node)
{
    setText(cell->HPZL, node.C_HPZL);
    setText(cell->HPHM, node.HPHM);
    setText(cell->SYR, node.SYR);
    setText(cell->YWYY, node.C_YWYY);
    setText(cell->PZSQYY, node.C_PZSQYY);
    setText(cell->BLSJ, node.SQRQ);
    setText(cell->SHJG, node.C_SHJG);
    setText(cell->JFBJ, node.C_JFBJ);
    setText(cell->SLBJ, node.C_SLBJ);
    setText(cell->LXDZ, node.LXDZ);
    setText(cell->LXDH, node.LXDH);
    // Otherwise the label keeps its design text, which the cell restores whenever it is reused.
    if (needsPayment(node) && cell->JFBJ_TITLE)
        cell->JFBJ_TITLE->setText(QStringLiteral("需要缴费"));
}

std::size_t VehFlowQuery::cardCount() const
{
    return _veh_flow_parser.vc_info.size();
}

// Row 0 is the vehicle and any other row the business type. choiceRowText and choiceSelected split
// the rows the same way, so the three have to change together.
const char *VehFlowQuery::choiceRowIdentifier(int row) const
{
    return row == 0 ? vehicle::scenes::kVehFlowQueryVehicleCell : vehicle::scenes::kVehFlowQueryBizTypeCell;
}

QString VehFlowQuery::choiceRowText(int row) const
{
    return row == 0 ? _sel_cl_cell_title : _sel_bizType_cell_title;
}

ui::TableViewCell *VehFlowQuery::cardCell(ui::TableView *tableView, const ui::IndexPath &indexPath, std::size_t card)
{
    ui::TableViewCell *cell
        = tableView->dequeueReusableCellWithIdentifier(BizInfoVeh_Cell::kReuseIdentifier, indexPath);
    auto *info = dynamic_cast<BizInfoVeh_Cell *>(cell);
    // A cell of another class, or a card beyond the current result, is returned unfilled instead
    // of reading past the list.
    if (info && card < _veh_flow_parser.vc_info.size())
        bindInfoWithCell(info, _veh_flow_parser.vc_info[card]);
    return cell;
}

void VehFlowQuery::choiceSelected(int row)
{
    if (row == 0)
        showSelectVehicleDialog();
    else
        showSelectBizType();
}

void VehFlowQuery::cardSelected(std::size_t card)
{
    const VehFlowInfoNode node = _veh_flow_parser.vc_info.at(card);
    if (!needsPayment(node)) {
        ui::Notice::showMessage(view(), QStringLiteral("无需缴费"));
        return;
    }
    // Without a payment screen or a navigation stack to push it on, the touch has no effect.
    auto payment = PaymentController::create();
    auto navigation = navigationController();
    if (!payment || !navigation)
        return;
    // The application is handed over before the push, so the payment screen has its data when it
    // appears.
    payment->loadPayInfoWithVehFlow(node);
    navigation->pushViewController(payment, true);
}
