/*
 * Lets the user pick a bound licence, checks the typed archive number against it and passes the
 * licence to the next screen. viewDidLoad takes the licences and builds the dialog rows, a pick
 * copies one of them into _sel_jz_info, and nextStep checks that copy before performing the segue
 * set through setNextSegueID. prepareForSegue then hands the copy over.
 */
#include "licence/drv_license_select_controller.h"

#include <memory>

#include "app/kit/exapi.h"
#include "licence/drv_lic_change_info_controller.h"
#include "licence/drv_license_biz_appoint_controller2.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/segue.h"
#include "platform/runtime/text.h"
#include "platform/views/text_field.h"
#include "service/net_sys_user_veh.h"

namespace {

using namespace licence::scenes;

// The screens the selection opens: the only calls into them.
void prepareAppoint(const ui::Segue &segue, const JZ_Info &licence)
{
    // A destination of another type gives null, and the segue then goes on without a licence being
    // handed over.
    if (auto booking = segue.destinationAs<DrvLicenseBizAppointController2>())
        booking->loadInfo(licence);
}

void prepareChangeInfo(const ui::Segue &segue, const JZ_Info &licence)
{
    if (auto change = segue.destinationAs<DrvLicChangeInfoController>())
        change->loadInfo(licence);
}

} // namespace

DrvLicenseSelectController::DrvLicenseSelectController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void DrvLicenseSelectController::setNextSegueID(const std::string &nextSegueID)
{
    _nextSegueID = nextSegueID;
}

void DrvLicenseSelectController::viewDidLoad()
{
    ui::TableViewController::viewDidLoad();
    _nsAry_jz_infos.clear();
    // Rows and licences are filled from the same vector in the same order, so a row number from
    // the dialog is also the index of its licence.
    _vc_jz_info = NetSysUserVeh::instance()->driverLicences();
    for (const JZ_Info &licence : _vc_jz_info)
        _nsAry_jz_infos << ui::text::fromUtf8(licence.XM + licence.C_SFZMHM);
}

// The delegate pointer shares ownership with the screen but points at its
// SelectDialogControllerDelegate part, which is the type the dialog takes.
void DrvLicenseSelectController::selectJSZHM(ui::Button *)
{
    // The dialog holds its delegate, this screen, until it closes.
    std::shared_ptr<SelectDialogControllerDelegate> delegate(
        shared_from_this(), static_cast<SelectDialogControllerDelegate *>(this));
    auto dialog = std::make_shared<SelectDialogController>(QStringLiteral("请选择驾驶证"), _nsAry_jz_infos, delegate);
    dialog->show();
}

void DrvLicenseSelectController::tableAlertDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // A row outside the list leaves the earlier choice and its shown number untouched.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(_vc_jz_info.size()))
        return;
    _sel_jz_info = _vc_jz_info[static_cast<std::size_t>(indexPath.row)];
    if (C_JSZH)
        C_JSZH->setText(ui::text::fromUtf8(_sel_jz_info.C_SFZMHM));
}

void DrvLicenseSelectController::nextStep(ui::Button *)
{
    // A default-constructed licence means that nothing has been picked yet.
    if (_sel_jz_info == JZ_Info()) {
        EXAPI::MessageBox(QStringLiteral("请选择驾驶证"));
        return;
    }
    const std::string typed = DABH ? ui::text::toUtf8(DABH->text()) : std::string();
    // The empty test is needed on its own: a licence whose DABH is empty would otherwise match an
    // empty field.
    if (typed.empty() || typed != _sel_jz_info.DABH) {
        EXAPI::MessageBox(QStringLiteral("档案编号错误"));
        return;
    }
    performSegueWithIdentifier(_nextSegueID, this);
}

void DrvLicenseSelectController::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    // The identifier decides which screen receives the licence; any other segue passes nothing on.
    if (segue.identifier() == kSelectToAppoint)
        prepareAppoint(segue, _sel_jz_info);
    else if (segue.identifier() == kSelectToChangeInfo)
        prepareChangeInfo(segue, _sel_jz_info);
}
