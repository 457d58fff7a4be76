#pragma once
// The online processing of one unprocessed violation, then the way on to paying its fine.

#include <QStringList>

#include <string>
#include <vector>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/text_field.h"
#include "service/jz_info.h"
#include "violation/api/illegal_info_node.h"

namespace ui {
class Button;
}

// A static table: the violation's cells, the choice of a bound licence at section 1, row 0, the
// archive number field and the two buttons. A processing runs in the background; its success
// enables the payment button, which opens payment with the decision number the service returned.
class IllegalProcessController : public ui::TableViewController, public ui::TextFieldDelegate
{
public:
    IllegalProcessController();

    // Keeps a copy of the violation to process; call before the screen is shown.
    void loadIllegalInfo(IllegalInfoNode node);

    // Fills the cells from the violation and takes the bound licences offered for the choice.
    void viewDidLoad() override;
    // Section 1, row 0 opens the pick dialog "请选择驾证"; every other row does nothing.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // Ends editing of the archive number.
    bool textFieldShouldReturn(ui::TextField *textField) override;

    // The processing button: refuses an empty archive number with "请输入档案编号", otherwise
    // sends the processing in the background; success shows "处理成功", keeps the decision number,
    // enables the payment button and disables this one, a failure shows the error and leaves both
    // buttons and the decision number as they were. A press while a processing runs is ignored.
    void submitProcess(ui::Button *sender);
    // The payment button: pushes the payment screen with the violation and its decision number.
    void submitPay(ui::Button *sender);

    const IllegalInfoNode &illegalInfo() const { return _illegalInfo_; }
    const QStringList &licenceTexts() const { return _nsAry_jz_info; }
    const JZ_Info &selectedLicence() const { return _sel_jz_info; }
    const std::string &decisionNumber() const { return _sel_JDSBH; }
    bool isProcessing() const { return m_processGuard.running(); }

    // Outlets filled by the scene: the violation's cells (detail texts), the licence cell (text
    // label), the archive number field and the two buttons.
    ui::TableViewCell *HPHM = nullptr;
    ui::TableViewCell *WFSJ = nullptr;
    ui::TableViewCell *WFDZ = nullptr;
    ui::TableViewCell *WFXW = nullptr;
    ui::TableViewCell *CFJG = nullptr;
    ui::TableViewCell *CLBJ = nullptr;
    ui::TableViewCell *JSZH = nullptr;
    ui::TextField *DABH = nullptr;
    ui::Button *btnProcess = nullptr;
    ui::Button *btnPay = nullptr;

private:
    IllegalInfoNode _illegalInfo_;
    // The bound licences as they were when the screen loaded, in the order of the dialog's rows,
    // so that a pick always names the licence it showed even when the holder reloads its list.
    std::vector<JZ_Info> _vc_jz_info;
    QStringList _nsAry_jz_info;
    JZ_Info _sel_jz_info;
    std::string _sel_JDSBH;
    ActionGuard m_processGuard;
};
