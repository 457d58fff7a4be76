/*
 * Shows the licence list kept by NetSysUserVeh and acts on single entries of it. A tap or a long
 * press first copies the licence into m_cur_jz_info; the step that follows, prepareForSegue or
 * item_DeleteAction, reads that copy and not the row. The list can thus be refreshed in between
 * without changing which licence is meant. Refreshing the holder comes before reloading the table,
 * since the rows are read straight from the holder's vector.
 */
#include "licence/wdjz_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "app/kit/row_menu.h"
#include "licence/driver_info_cell.h"
#include "licence/jsrxx_controller.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/segue.h"
#include "platform/itemviews/table_view.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"

namespace {

constexpr char kDeleteAction[] = "item_DeleteAction:";
constexpr double kLongPressSeconds = 1.0;

} // namespace

// Binds a reference, not a copy, so a refresh of the holder shows here without any assignment. The
// holder's vector must outlive this screen.
WDJZ_Controller::WDJZ_Controller() : m_jz_infos(NetSysUserVeh::instance()->driverLicences()) { }

void WDJZ_Controller::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    EXAPI::setUpActivity2(view());
    NetSysUserVeh::instance()->refreshDriverLicences();
    // shared_from_this needs a controller already owned by a shared_ptr, so this could not be done
    // in the constructor. The weak pointer keeps the gesture handler from holding the screen
    // alive, and a press after its end does nothing.
    std::weak_ptr<WDJZ_Controller> weak = std::static_pointer_cast<WDJZ_Controller>(shared_from_this());
    addRowLongPress(tableView(), kLongPressSeconds, this, [weak](ui::GestureRecognizer *recognizer) {
        if (auto self = weak.lock())
            self->longPress(recognizer);
    });
    // Ties the name that showRowMenu is given in longPress to the method; both use kDeleteAction,
    // so they cannot drift apart.
    registerAction(kDeleteAction, [this](ui::Responder *sender) { item_DeleteAction(sender); });
    EXAPI::StopActivity2(view());
}

void WDJZ_Controller::viewWillAppear(bool animated)
{
    ui::TableViewController::viewWillAppear(animated);
    reloadLicences();
}

void WDJZ_Controller::reloadLicences()
{
    // The table counts its rows from the refreshed vector, so the reload has to come second.
    NetSysUserVeh::instance()->refreshDriverLicences();
    tableView()->reloadData();
}

int WDJZ_Controller::numberOfSectionsInTableView(ui::TableView *)
{
    return 1;
}

int WDJZ_Controller::tableViewNumberOfRowsInSection(ui::TableView *, int)
{
    return static_cast<int>(m_jz_infos.size());
}

ui::TableViewCell *WDJZ_Controller::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    ui::TableViewCell *cell
        = tableView->dequeueReusableCellWithIdentifier(DriverInfo_Cell::kReuseIdentifier, indexPath);
    cell->setTag(indexPath.row);
    auto *row = dynamic_cast<DriverInfo_Cell *>(cell);
    // With two licences, row 2 is refused here and the cell goes back without new texts, instead
    // of reading past the end of the list.
    if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_jz_infos.size())
        return cell;
    const JZ_Info &licence = m_jz_infos[static_cast<std::size_t>(indexPath.row)];
    row->XM->setText(ui::text::fromUtf8(licence.XM));
    row->FZJG->setText(ui::text::fromUtf8(licence.FZJG));
    row->SFZMHM->setText(ui::text::fromUtf8(licence.SFZMHM));
    return cell;
}

void WDJZ_Controller::tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_jz_infos.size())
        return;
    // Copied before the segue is performed, because prepareForSegue takes the number and authority
    // from this member.
    m_cur_jz_info = m_jz_infos[static_cast<std::size_t>(indexPath.row)];
    performSegueWithIdentifier(licence::scenes::kMyLicencesToRecord, this);
}

void WDJZ_Controller::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    // The segue to the binding screen also passes through here and leaves at this point, as it
    // needs no licence.
    if (!ui::text::equalsIgnoringCase(segue.identifier(), std::string(licence::scenes::kMyLicencesToRecord)))
        return;
    if (auto record = segue.destinationAs<JSRXX_Controller>())
        record->Load_JSRXX(m_cur_jz_info.SFZMHM, m_cur_jz_info.FZJG);
}

void WDJZ_Controller::longPress(ui::GestureRecognizer *recognizer)
{
    const std::optional<RowPress> pressed = beganRowPress(tableView(), recognizer);
    // A row the holder's list no longer has (it changed under the table) is left alone.
    if (!pressed || !pressed->cell || static_cast<std::size_t>(pressed->indexPath->row) >= m_jz_infos.size())
        return;
    // The menu item is chosen some time after the press, so the licence is kept now;
    // item_DeleteAction receives no row.
    m_cur_jz_info = m_jz_infos[static_cast<std::size_t>(pressed->indexPath->row)];
    showRowMenu(tableView(), pressed->cell, pressed->point, QStringLiteral("删除"), kDeleteAction);
}

void WDJZ_Controller::item_DeleteAction(ui::Responder *)
{
    // Sends the values of the kept copy. A failure returns before the reload, and m_cur_jz_info
    // stays as it is in either case.
    if (!api.unbindLicense(m_cur_jz_info.YHDH, m_cur_jz_info.SXH, m_cur_jz_info.FZJG)) {
        EXAPI::MessageBox(QStringLiteral("解除绑定失败"));
        return;
    }
    EXAPI::MessageBox(QStringLiteral("解除绑定成功"));
    reloadLicences();
}
