/*
 * Checks the typed identity number against the account's and, on a match, opens step 2 with that
 * number, the account's authority and the reason kept at entry.
 */
#include "licence/drv_license_reissue_controller.h"

#include "app/kit/exapi.h"
#include "licence/drv_license_reissue_controller2.h"
#include "licence/licence_reissue_texts.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/segue.h"
#include "platform/runtime/text.h"
#include "service/net_sys_user_veh.h"

DrvLicenseReissueController::DrvLicenseReissueController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }

void DrvLicenseReissueController::loadWithYWYY(const std::string &ywyy)
{
    YWYY = ywyy;
    // A reason without a title text gives an empty string, and the title set earlier then stays.
    const QString title = licence::reissueTitle(YWYY);
    if (!title.isEmpty())
        setTitle(title);
}

void DrvLicenseReissueController::nextAction(ui::Button *)
{
    // Without a connected field the typed number counts as empty.
    const std::string typed = SFZMHM ? ui::text::toUtf8(SFZMHM->text()) : std::string();
    if (NetSysUserVeh::instance()->userInfo().SFZMHM != typed) {
        EXAPI::MessageBox(QStringLiteral("身份证明号码与注册时不一致 "));
        return;
    }
    // Leads to prepareForSegue below, which reads the field again to fill step 2.
    performSegueWithIdentifier(licence::scenes::kReissue1To2, this);
}

void DrvLicenseReissueController::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    ui::TableViewController::prepareForSegue(segue, sender);
    // Other segues get just the base class handling.
    if (!ui::text::equalsIgnoringCase(segue.identifier(), std::string(licence::scenes::kReissue1To2)))
        return;
    auto step2 = segue.destinationAs<DrvLicenseReissueController2>();
    if (!step2)
        return;
    const std::string typed = SFZMHM ? ui::text::toUtf8(SFZMHM->text()) : std::string();
    step2->loadInfoWithSFZMHM(typed, NetSysUserVeh::instance()->userInfo().FZJG, YWYY);
}

bool DrvLicenseReissueController::textFieldShouldReturn(ui::TextField *textField)
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}
