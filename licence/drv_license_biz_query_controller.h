#pragma once
// The appointments made for one of the user's bound driving licences, with cancelling by a long
// press.

#include <QStringList>

#include <vector>

#include "app/kit/action_guard.h"
#include "app/kit/select_dialog_controller.h"
#include "licence/api/drv_lic_biz_api.h"
#include "platform/itemviews/table_view_controller.h"
#include "platform/views/gesture_recognizer.h"
#include "service/jz_info.h"

// Section 0 is the row of the chosen licence, which opens the licence dialog; each further
// section is one appointment of the last query (title, place, date, slot, status), with the
// footer "---长按解除预约---". Tapping an appointment highlights its whole section; holding it for
// a second offers "解除该预约信息", which cancels it without asking. The screen's calls run one at
// a time on its one API object: a pick or a cancel while one runs is ignored.
class DrvLicenseBizQueryController : public ui::TableViewController,
                                     public SelectDialogControllerDelegate,
                                     public ui::GestureRecognizerDelegate
{
public:
    DrvLicenseBizQueryController();

    // Adds the long-press recogniser to the table and takes the bound licences offered for the
    // choice (a copy, so that a pick names the licence its row showed whatever the holder reloads).
    void viewDidLoad() override;

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    QString tableViewTitleForFooterInSection(ui::TableView *tableView, int section) override;
    // The licence row opens the dialog "请选择驾驶证" ("没有查到驾驶证" without bound licences);
    // another row highlights its section.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // A picked licence becomes the chosen one, at once shown in row 0, and its appointments are
    // queried; the answer replaces the list ("没有查询到业务预约信息" when it is empty, the error
    // and an empty list after a failure).
    void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // Once a press on an appointment has lasted a second: highlights its section, makes its cell
    // first responder and shows the menu at the press point. A press elsewhere does nothing.
    void longPress(ui::GestureRecognizer *recognizer);
    // Cancels the appointment pressed last, when the list still shows it where it was pressed;
    // success shows "已成功解除预约!" and takes it out of the list, a failure shows the error.
    void item_DeleteAction(ui::Responder *sender);

    // Highlights (or un-highlights) every row of a section; the highlighted section is remembered
    // across all lists of the run, and highlighting another first un-highlights it.
    void selectSection(int section);
    void cancelSelectSection(int section);

    const QStringList &licenceTexts() const { return ary_C_SFZMHM; }
    const JZ_Info &selectedLicence() const { return sel_jz_info; }
    const std::vector<BizAppointInfoNode> &appointments() const { return biz_parser.vc_info; }
    const BizAppointInfoNode &selectedAppointment() const { return sel_biz_info; }
    int selectedSection() const { return sel_section; }
    static int rememberedSection() { return s_selectedSection; }

    static constexpr double kMinimumPressDuration = 1.0;

private:
    std::shared_ptr<DrvLicenseBizQueryController> self();
    // The appointment shown in section `section`, or null outside the list.
    const BizAppointInfoNode *appointmentInSection(int section) const;

    std::vector<JZ_Info> vc_jz_infos;
    QStringList ary_C_SFZMHM;
    JZ_Info sel_jz_info;
    DrvLicBiz_API biz_api;
    ActionGuard m_callGuard;
    BizAppointInfoParser biz_parser;
    BizAppointInfoNode sel_biz_info;
    int sel_section = 0;

    static int s_selectedSection;
};
