/*
 * Shows one violation, sends its processing in the background and then hands it on to payment. The
 * violation has to be set before viewDidLoad, which copies it into the cells once and takes a
 * snapshot of the bound licences. A pick in the dialog selects from that snapshot by row, and
 * submitProcess sends the picked licence with the archive number. The returned decision number is
 * kept on the main thread until submitPay writes it into the violation.
 */
#include "violation/illegal_process_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/kit/select_dialog_controller.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "service/net_sys_user_veh.h"
#include "violation/api/illegal_info_api.h"
#include "violation/illegal_info_texts.h"
#include "violation/payment_controller.h"
#include "violation/scenes/violation_scene_ids.h"

IllegalProcessController::IllegalProcessController() = default;

void IllegalProcessController::loadIllegalInfo(IllegalInfoNode node)
{
    _illegalInfo_ = std::move(node);
}

void IllegalProcessController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    if (DABH)
        DABH->setDelegate(this);
    // An outlet stays null unless the scene sets it, so a missing cell is skipped here.
    const auto detail = [](ui::TableViewCell *cell, const QString &text) {
        if (cell && cell->detailTextLabel())
            cell->detailTextLabel()->setText(text);
    };
    detail(HPHM, QString::fromStdString(_illegalInfo_.HPHM));
    detail(WFSJ, QString::fromStdString(_illegalInfo_.WFSJ));
    detail(WFDZ, QString::fromStdString(_illegalInfo_.WFDZ));
    detail(WFXW, QString::fromStdString(_illegalInfo_.C_WFXW));
    detail(CLBJ, QString::fromStdString(_illegalInfo_.CLSJ));
    detail(CFJG, violation::fineText(_illegalInfo_));

    // Both lists are filled in the same order, so row r of the dialog text and entry r of the
    // licences are the same person. Clearing the texts first keeps them in step if this runs
    // again.
    _vc_jz_info = NetSysUserVeh::instance()->driverLicences();
    _nsAry_jz_info.clear();
    for (const JZ_Info &licence : _vc_jz_info)
        _nsAry_jz_info << QString::fromStdString(licence.XM + licence.C_SFZMHM);
}

void IllegalProcessController::tableViewDidSelectRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section != 1 || indexPath.row != 0)
        return;
    // The dialog is the row's whole answer; its highlight goes again.
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The dialog holds the callback, so a weak pointer keeps an open dialog from prolonging the
    // life of the screen; a pick after the screen is gone does nothing.
    std::weak_ptr<IllegalProcessController> weak
        = std::static_pointer_cast<IllegalProcessController>(shared_from_this());
    auto dialog = std::make_shared<SelectDialogController>(
        QStringLiteral("请选择驾证"), _nsAry_jz_info, [weak](const ui::IndexPath &picked) {
            auto self = weak.lock();
            // The sign is tested before the cast to an unsigned index. With two licences, rows 0
            // and 1 pass, while -1 and 2 leave the earlier choice as it was.
            if (!self || picked.row < 0 || picked.row >= static_cast<int>(self->_vc_jz_info.size()))
                return;
            const auto r = static_cast<std::size_t>(picked.row);
            if (self->JSZH && self->JSZH->textLabel())
                self->JSZH->textLabel()->setText(self->_nsAry_jz_info[picked.row]);
            self->_sel_jz_info = self->_vc_jz_info[r];
        });
    dialog->show();
}

bool IllegalProcessController::textFieldShouldReturn(ui::TextField *textField)
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}

void IllegalProcessController::submitProcess(ui::Button *)
{
    if (m_processGuard.running())
        return;
    // A missing field counts as an empty archive number and gets the same notice.
    const std::string dabh = DABH ? DABH->text().toStdString() : std::string();
    if (dabh.empty()) {
        ui::Notice::showMessage(view(), QStringLiteral("请输入档案编号"));
        return;
    }
    // Copied on the main thread, so picking another licence while the request runs neither changes
    // what is sent nor races with the background read.
    const JZ_Info licence = _sel_jz_info;
    const std::string xh = _illegalInfo_.XH;
    const std::string fzjg = _illegalInfo_.FZJG;
    ui::Notice::showActivity(view());
    // Unlike the dialog's callback, this one owns the screen, so its guard and view still exist
    // when the result arrives.
    auto self = std::static_pointer_cast<IllegalProcessController>(shared_from_this());
    auto api = std::make_shared<IllegalInfo_API>();
    // Shared by both steps: the background step writes the number and the main-thread step reads
    // it after the call has ended.
    auto decision = std::make_shared<std::string>();
    runGuardedAsyncThenMain(
        self, &IllegalProcessController::m_processGuard,
        [api, licence, dabh, xh, fzjg, decision] { *decision = api->processViolation(licence, dabh, xh, fzjg); },
        [self, api, decision] {
            ui::Notice::hideActivity(self->view());
            if (api->_success) {
                // Only an accepted processing names the decision the payment is for.
                self->_sel_JDSBH = *decision;
                ui::Notice::showMessage(self->view(), QStringLiteral("处理成功"));
                if (self->btnPay)
                    self->btnPay->setEnabled(true);
                // With this button off, an accepted violation can't be sent a second time from
                // this screen.
                if (self->btnProcess)
                    self->btnProcess->setEnabled(false);
            } else {
                ui::Notice::showMessage(self->view(), failureText(api->error));
            }
        });
}

void IllegalProcessController::submitPay(ui::Button *)
{
    // PaymentController takes JDSBH as the id of what is paid, so the number has to be in the
    // violation before loadPayInfo copies it.
    _illegalInfo_.JDSBH = _sel_JDSBH;
    // A screen that no storyboard made falls back to the main one, where the payment scene is
    // looked up by the same id.
    ui::Storyboard *board = storyboard() ? storyboard() : &ui::Storyboard::named(app::scenes::kMainStoryboard);
    auto payment = std::dynamic_pointer_cast<PaymentController>(
        board->instantiateViewControllerWithIdentifier(violation::scenes::kPayment));
    auto navigation = navigationController();
    if (!payment || !navigation)
        return;
    // Loaded before the push, so the business type and texts are in place when the payment screen
    // appears.
    payment->loadPayInfo(_illegalInfo_);
    navigation->pushViewController(payment, true);
}
