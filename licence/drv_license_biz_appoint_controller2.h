#pragma once
// The booking of an appointment at a service hall for one bound driving licence.

#include <functional>
#include <vector>

#include "app/kit/action_guard.h"
#include "app/kit/select_dialog_controller.h"
#include "licence/api/drv_lic_biz_api.h"
#include "platform/itemviews/table_view_controller.h"
#include "service/jz_info.h"

namespace ui {
class Button;
class TextField;
} // namespace ui

// A static table: the place row and the date row, whose selection is their action, and the submit
// button. The user picks a place
// of the licence's issuing authority, then an open time slot of that place, and submits; a
// successful booking returns to the licence menu, two screens back. The three calls run one at a
// time on the screen's one API object: an action while one of them runs is ignored.
class DrvLicenseBizAppointController2 : public ui::TableViewController, public SelectDialogControllerDelegate
{
public:
    DrvLicenseBizAppointController2();

    // Keeps a copy of the licence the appointment is for; called once, before the screen is shown.
    void loadInfo(JZ_Info info);

    // Queries the places of the licence's authority and offers them in the place dialog; a failed
    // query shows its error.
    void select_BLDD_action(ui::Button *sender);
    // Without a picked place shows "请选择业务办理地点"; otherwise queries the time slots of the
    // place and offers the open ones in the slot dialog.
    void select_yyrq_Action(ui::Button *sender);
    // With a field empty shows "请完整填写预约信息!"; otherwise books the picked slot at the picked
    // place for the licence and the logged-in user's mobile number.
    void submit(ui::Button *sender);

    // Row 0 (the place) and row 1 (the date) of section 0 run their actions.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // The place dialog "请选择办理地点" (table tag 1): one three-line row per place of the last
    // place query.
    void show_select_bldd();
    // The slot dialog "请选择预约场次" (table tag 2): one row per slot of the last slot query that
    // has places left.
    void show_select_yycc();

    // A place row sets the place and empties the date; a slot row sets the slot and the date.
    // Rows are those the dialog showed, whatever query has answered since.
    void tableAlertDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    const JZ_Info &licence() const { return cur_jzxx; }
    const DrvLic_BLDDNode &selectedPlace() const { return sel_bldd_node; }
    const DrvLic_YYCCNode &selectedSlot() const { return sel_yycc_node; }
    const DrvLic_BLDDParser &placeQuery() const { return bldd_parser; }
    const DrvLic_YYCCParser &slotQuery() const { return yycc_parser; }

    // Outlets filled by the scene, fields that take no typing: the picked place's name, the picked
    // slot's date and name.
    ui::TextField *YWBLDD = nullptr;
    ui::TextField *YYRQ = nullptr;

    // Tags of the two dialogs' tables.
    static constexpr int kPlaceDialogTag = 1;
    static constexpr int kSlotDialogTag = 2;

private:
    std::shared_ptr<DrvLicenseBizAppointController2> self();
    // Runs `query` on the screen's API object in the background; the parser it returns replaces
    // `result`, then `show` opens the dialog when the service accepted the query, or the error shows.
    template <class Parser>
    void queryThenShow(std::function<Parser(DrvLicBiz_API &)> query, Parser DrvLicenseBizAppointController2::*result,
        void (DrvLicenseBizAppointController2::*show)());
    void showDialog(const QString &title, const QStringList &rows, int tag);

    DrvLicBiz_API drv_biz_api;
    ActionGuard m_callGuard;
    JZ_Info cur_jzxx;
    DrvLic_BLDDParser bldd_parser;
    DrvLic_YYCCParser yycc_parser;
    DrvLic_BLDDNode sel_bldd_node;
    DrvLic_YYCCNode sel_yycc_node;
    // What the open dialogs show, row by row, taken when each dialog opened.
    std::vector<DrvLic_BLDDNode> m_shownPlaces;
    std::vector<DrvLic_YYCCNode> m_shownSlots;
};
