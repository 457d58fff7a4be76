/*
 * Lets the user pick a business type and a licence, queries the applications for that pair and
 * shows them as cards that lead to payment. A pick only sets members; query reads them later and
 * its answer goes into _drvFlowInfoParser, from which the card count, the card texts and the
 * record to pay are taken. viewDidLoad has to run before a query, because it fills the code list
 * that the query indexes.
 */
#include "licence/drv_lic_transact_query_controller.h"

#include "licence/api/drv_lic_biz_api.h"
#include "licence/biz_info_cell.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "violation/payment_controller.h"
#include "violation/scenes/violation_scene_ids.h"

namespace {

const double kCardHeight = 200.0;
// The business class of the licence applications.
const char kLicenceBizClass[] = "C";

// Skips a label the scene left unconnected, so the card's other labels are still filled.
void setText(ui::Label *label, const std::string &text)
{
    if (label)
        label->setText(ui::text::fromUtf8(text));
}

} // namespace

DrvLicTransactQueryController::DrvLicTransactQueryController()
    : FlowQueryController(kCardHeight, FailureShown::MessageBox)
{ }

void DrvLicTransactQueryController::viewDidLoad()
{
    FlowQueryController::viewDidLoad();
    _arr_ywlx
        = {QStringLiteral("所有"), QStringLiteral("期满换证"), QStringLiteral("遗失补证"), QStringLiteral("损坏补证")};
    // Runs parallel to _arr_ywlx: the row picked among the names indexes this list too, so both
    // need the same order and length. Row 2, "遗失补证", sends "F".
    _arr_ywlx_code = {"", "A", "F", "G"};
}

void DrvLicTransactQueryController::select_BizType(const ui::IndexPath &)
{
    showPick(QStringLiteral("选择业务类型"), _arr_ywlx, [this](std::size_t row) {
        _sel_ywlx_index = static_cast<int>(row);
        _sel_ywlx_title = _arr_ywlx.at(_sel_ywlx_index);
    });
}

void DrvLicTransactQueryController::select_DrvLic(const ui::IndexPath &)
{
    // The dialog and its pick use one copy of the list, whatever a reload does meanwhile.
    const std::vector<JZ_Info> licences = NetSysUserVeh::instance()->driverLicences();
    QStringList texts;
    // One text per licence in the same order, so the picked row indexes both lists.
    for (const JZ_Info &licence : licences)
        texts << ui::text::fromUtf8(licence.XM + licence.C_SFZMHM);
    showPick(QStringLiteral("选择驾驶证"), texts, [this, licences, texts](std::size_t row) {
        _sel_jz_info = licences.at(row);
        _sel_jz_title = texts.at(static_cast<int>(row));
    });
}

void DrvLicTransactQueryController::query(ui::Button *)
{
    // The identity number is empty until a licence is picked; returning here keeps a request
    // without one from being sent.
    if (_sel_jz_info.SFZMHM.empty()) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择驾驶证"));
        return;
    }
    const std::string fzjg = _sel_jz_info.FZJG;
    const std::string sfzmhm = _sel_jz_info.SFZMHM;
    // The index stays 0 until a type is picked, which gives the empty code and so asks for all
    // reasons.
    const std::string ywyy = _arr_ywlx_code.at(static_cast<std::size_t>(_sel_ywlx_index));
    // The request values are captured as copies, so a pick made while the query runs does not
    // alter it. The last lambda decides what counts as nothing found: a total below 1.
    runQuery<DrvLicBiz_API, DrvFlowInfoParser>(
        [fzjg, sfzmhm, ywyy](DrvLicBiz_API &api) { return api.queryDrvFlow(fzjg, sfzmhm, kLicenceBizClass, ywyy); },
        _drvFlowInfoParser, [](const DrvFlowInfoParser &result) { return result.total < 1; });
}

void DrvLicTransactQueryController::gotoPayView(DrvFlowInfoNode node)
{
    ui::Storyboard *board = storyboard();
    auto payment = board ? std::dynamic_pointer_cast<PaymentController>(
                       board->instantiateViewControllerWithIdentifier(violation::scenes::kPayment))
                         : nullptr;
    auto navigation = navigationController();
    // Without a storyboard, a payment scene of the expected type or a navigation controller, the
    // touch has no effect.
    if (!payment || !navigation)
        return;
    // The record is handed over before the push, so the payment screen has it before it is shown.
    payment->loadPayInfo(node.C_YWLX, node);
    navigation->pushViewController(payment, true);
}

std::size_t DrvLicTransactQueryController::cardCount() const
{
    return _drvFlowInfoParser.vc_info.size();
}

const char *DrvLicTransactQueryController::choiceRowIdentifier(int row) const
{
    return row == 0 ? licence::scenes::kTransactQueryBizTypeCell : licence::scenes::kTransactQueryDrvLicCell;
}

QString DrvLicTransactQueryController::choiceRowText(int row) const
{
    return row == 0 ? _sel_ywlx_title : _sel_jz_title;
}

ui::TableViewCell *DrvLicTransactQueryController::cardCell(
    ui::TableView *tableView, const ui::IndexPath &indexPath, std::size_t card)
{
    ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(BizInfo_Cell::kReuseIdentifier, indexPath);
    auto *info = dynamic_cast<BizInfo_Cell *>(cell);
    // A cell of another type, or a card number beyond the current result, is returned unfilled
    // instead of reading past the list.
    if (!info || card >= _drvFlowInfoParser.vc_info.size())
        return cell;
    const DrvFlowInfoNode &node = _drvFlowInfoParser.vc_info[card];
    // The fee label shows the fee code itself.
    setText(info->C_JFBJ, node.JFBJ);
    setText(info->XM, node.XM);
    setText(info->C_YWLX, node.C_YWLX);
    setText(info->SQRQ, node.SQRQ);
    setText(info->C_SHJG, node.C_SHJG);
    setText(info->C_SLBJ, node.C_SLBJ);
    setText(info->LXDZ, node.LXDZ);
    setText(info->LXDH, node.LXDH);
    return cell;
}

void DrvLicTransactQueryController::choiceSelected(int row)
{
    // Only fills the parameter; both pick methods ignore the path.
    const ui::IndexPath path = ui::IndexPath::forRow(row, 0);
    if (row == 0)
        select_BizType(path);
    else
        select_DrvLic(path);
}

void DrvLicTransactQueryController::cardSelected(std::size_t card)
{
    // The record is copied into the parameter, so gotoPayView does not depend on the list staying
    // unchanged.
    gotoPayView(_drvFlowInfoParser.vc_info.at(card));
}
