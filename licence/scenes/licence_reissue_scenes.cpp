// The two steps of the licence reissue application: the identity document number, then the
// holder's record with the SMS code and the submission.

#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "licence/drv_license_reissue_controller.h"
#include "licence/drv_license_reissue_controller2.h"
#include "licence/scenes/licence_scene_builders.h"
#include "licence/scenes/licence_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"

namespace licence::scenes {

namespace {

using app::scenes::action;
namespace form = app::scenes::form;

// Sets no title, because the same scene serves both lost and damaged licences and the title
// depends on the reason given when it is opened.
void buildReissueStep1(DrvLicenseReissueController &c)
{
    // fieldCell also receives c.SFZMHM, the member through which the controller reaches the input
    // field.
    c.tableView()->setStaticSections({
        {{form::fieldCell(QStringLiteral("身份证号"), QStringLiteral("注册时的身份证明号码"), c.SFZMHM, &c)},
            QStringLiteral("申请人"), QStringLiteral("请输入注册时使用的身份证明号码")},
        {{form::buttonCell(QStringLiteral("下一步"), true, action(c, &DrvLicenseReissueController::nextAction))},
            QString(), QString()},
    });
}

// Lays out the holder's data, the SMS code and the two buttons. The detail rows start without
// values; their members let the controller fill them in later.
void buildReissueStep2(DrvLicenseReissueController2 &c)
{
    // The code row is built ahead of the sections because it needs a second step, the button added
    // to it below, before it is placed in the table.
    auto *codeRow = form::fieldCell(QStringLiteral("验证码"), QStringLiteral("短信验证码"), c.DXYZM, &c, false, 110);
    form::trailingButton(
        codeRow, QStringLiteral("获取验证码"), 90, action(c, &DrvLicenseReissueController2::getSmsCodeAction));
    // Submitting and going back share the last section; the flag is true for the submit button and
    // false for the way back.
    c.tableView()->setStaticSections({
        {{form::detailCell(QStringLiteral("姓名"), c.XM, false),
             form::detailCell(QStringLiteral("手机号码"), c.LXDH, false),
             form::detailCell(QStringLiteral("邮寄地址"), c.YJDZ, false)},
            QStringLiteral("驾驶人信息"), QString()},
        {{codeRow}, QStringLiteral("短信验证"), QStringLiteral("验证码发送至驾驶证登记的手机号码")},
        {{form::buttonCell(QStringLiteral("提交申请"), true, action(c, &DrvLicenseReissueController2::submitAction)),
             form::buttonCell(
                 QStringLiteral("上一步"), false, action(c, &DrvLicenseReissueController2::preStepAction))},
            QString(), QString()},
    });
}

} // namespace

// Registers both steps and the one segue joining them. The menu's two segues both enter at step 1,
// so step 2 is reached through kReissue1To2.
void registerReissueScenes()
{
    ui::Storyboard &board = ui::Storyboard::named(app::scenes::kMainStoryboard);
    board.registerScene<DrvLicenseReissueController>(kDrvLicenseReissue, buildReissueStep1);
    board.registerScene<DrvLicenseReissueController2>(kDrvLicenseReissue2, buildReissueStep2);
    board.defineSegue(kDrvLicenseReissue, kReissue1To2, ui::SegueKind::Push, kDrvLicenseReissue2);
}

} // namespace licence::scenes
