#pragma once
// The vehicle business query: the applications filed for one of the account's vehicles, and the
// way to pay the fee of one that needs payment.

#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "app/kit/flow_query_controller.h"
#include "service/cl_info.h"
#include "service/veh_flow_info_parser.h"

class BizInfoVeh_Cell;

namespace ui {
class Button;
}

// Section 0 holds the vehicle row and the business-type row (with the query button); each further
// section is the card of one application of the last query, in reply order. A touched card opens
// payment when its application needs payment (JFBJ, SHJG and SLBJ each "0"), else the notice
// "无需缴费". One query runs at a time: a query asked for while one runs is ignored. Main thread
// only.
class VehFlowQuery : public FlowQueryController
{
public:
    // The business types, in the order the dialog lists them: name shown, code sent ("ALL" for
    // every type).
    struct BizType
    {
        const char *name;
        const char *code;
    };
    static const BizType kBizTypes[7];

    VehFlowQuery();

    // A new query screen of "Storyboard2" ("sbid_clyw_biz_transact_query"), or null when the
    // scene is missing.
    static std::shared_ptr<VehFlowQuery> create();

    // The two rows' texts: "请选择机动车" and "请选择业务类型".
    void viewDidLoad() override;

    // Opens the pick dialog "选择车辆" with the account's vehicles ("岵" and the plate); a pick
    // chooses that vehicle and shows its text in the row.
    void showSelectVehicleDialog();
    // Opens the pick dialog "选择业务类型"; a pick chooses that type and shows its name in the row.
    void showSelectBizType();
    // Queries the applications of the chosen vehicle and type ("请选择车辆" without a vehicle,
    // "请选择业务类型" without a type); on completion the cards are replaced by the result (none
    // after a failure), then a notice tells "没有查询到信息" when it found nothing, or the error.
    void queryAction(ui::Button *sender);
    // Fills a card from the application; JFBJ_TITLE shows "需要缴费" when it needs payment and
    // keeps its design text otherwise.
    void bindInfoWithCell(BizInfoVeh_Cell *cell, const VehFlowInfoNode &node);

    const CL_Info &selectedVehicle() const { return _sel_cl_info; }
    const std::optional<std::string> &selectedBizTypeCode() const { return _sel_bizType_code; }
    // The result of the last query.
    const VehFlowInfoParser &vehFlowInfo() const { return _veh_flow_parser; }

protected:
    std::size_t cardCount() const override;
    const char *choiceRowIdentifier(int row) const override;
    QString choiceRowText(int row) const override;
    ui::TableViewCell *cardCell(ui::TableView *tableView, const ui::IndexPath &indexPath, std::size_t card) override;
    void choiceSelected(int row) override;
    // The payment decision for the card's application.
    void cardSelected(std::size_t card) override;

private:
    CL_Info _sel_cl_info;
    QString _sel_cl_cell_title;
    std::optional<std::string> _sel_bizType_code;
    QString _sel_bizType_cell_title;
    VehFlowInfoParser _veh_flow_parser;
};
