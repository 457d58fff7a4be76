#pragma once
// The licence business query: the applications filed for one of the account's licences, and the
// way to pay the fee of one of them.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "app/kit/flow_query_controller.h"
#include "service/drv_flow_info_parser.h"
#include "service/jz_info.h"

namespace ui {
class Button;
}

// Section 0 holds the business-type row (with the query button) and the licence row; each
// further section is the card of one application of the last query, in reply order. A touched
// card opens payment for its application, whatever its codes say. One query runs at a time: a
// query asked for while one runs is ignored. Main thread only.
class DrvLicTransactQueryController : public FlowQueryController
{
public:
    DrvLicTransactQueryController();

    // Fills the business types: names "所有", "期满换证", "遗失补证", "损坏补证" with the codes "",
    // "A", "F", "G".
    void viewDidLoad() override;

    // Opens the pick dialog "选择业务类型"; a pick chooses that type and shows its name in the row.
    void select_BizType(const ui::IndexPath &indexPath);
    // Opens the pick dialog "选择驾驶证" with the account's licences (name followed by C_SFZMHM);
    // a pick chooses that licence and shows its text in the row.
    void select_DrvLic(const ui::IndexPath &indexPath);
    // Queries the applications of the chosen licence and type ("请选择驾驶证" without a licence);
    // on completion the cards are replaced by the result (none after a failure), then
    // "没有查询到信息" when it found nothing, or the error in the message box.
    void query(ui::Button *sender);
    // Opens payment for the application: the payment screen of this screen's storyboard, given the
    // record with its C_YWLX as the details, pushed.
    void gotoPayView(DrvFlowInfoNode node);

    const QStringList &bizTypeNames() const { return _arr_ywlx; }
    int selectedBizTypeIndex() const { return _sel_ywlx_index; }
    const JZ_Info &selectedLicence() const { return _sel_jz_info; }
    // The result of the last query.
    const DrvFlowInfoParser &drvFlowInfo() const { return _drvFlowInfoParser; }

protected:
    std::size_t cardCount() const override;
    const char *choiceRowIdentifier(int row) const override;
    QString choiceRowText(int row) const override;
    ui::TableViewCell *cardCell(ui::TableView *tableView, const ui::IndexPath &indexPath, std::size_t card) override;
    void choiceSelected(int row) override;
    void cardSelected(std::size_t card) override;

private:
    QStringList _arr_ywlx;
    std::vector<std::string> _arr_ywlx_code;
    int _sel_ywlx_index = 0;
    JZ_Info _sel_jz_info;
    DrvFlowInfoParser _drvFlowInfoParser;
    // What the two rows show once a choice was made (empty: the row's design text stays).
    QString _sel_ywlx_title;
    QString _sel_jz_title;
};
