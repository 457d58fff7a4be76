/*
 * Builds the registration form as a static table and defines where it leads. The builder puts the
 * input fields into the controller, which reads them when its submit or SMS code action runs. The
 * city and district rows each push the shared pick list through a segue of their own. The way back
 * to the login screen is a pop, not a new screen.
 */
#include <functional>

#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/register_view_controller.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/button.h"
#include "platform/views/label.h"

namespace app::scenes {

namespace {

void buildRegister(RegisterViewController &c)
{
    using namespace form;
    c.setTitle(QStringLiteral("用户注册"));
    auto *cityRow = choiceCell(QStringLiteral("所在城市"), QStringLiteral("请选择"), c.SXCS);
    // The district label starts empty (the input check counts its text); its prompt lies beneath.
    auto *districtRow = choiceCell(QStringLiteral("所在区县"), QStringLiteral("请选择"), c.districtPrompt);
    // This label takes the frame and font of the prompt, so the chosen district appears exactly
    // where the prompt stood. It can only be made after choiceCell has filled c.districtPrompt.
    c.SXQX = addLabel(districtRow->contentView(), c.districtPrompt->frame(), QString(), 15, Qt::black, Qt::AlignLeft);
    c.SXQX->setFont(c.districtPrompt->font());
    // The rows are connected before they are handed to the table, while the local pointers are at
    // hand.
    c.connectSegue(cityRow, kRegisterToCityList);
    c.connectSegue(districtRow, kRegisterToTownList);

    // The field is limited to a width of 110 to leave room in the same row for the 90 wide button
    // that requests the code.
    auto *codeRow = fieldCell(QStringLiteral("验证码"), QStringLiteral("6位数字"), c.DXYZM, &c, false, 110);
    trailingButton(codeRow, QStringLiteral("获取验证码"), 90, action(c, &RegisterViewController::btnGetSMSCode));

    // Sections and rows appear in the order given here. The two password fields pass true as the
    // last argument to mask their text; the other fields leave it out or pass false.
    c.tableView()->setStaticSections({
        {{fieldCell(QStringLiteral("用户名"), QStringLiteral("3-15位汉字、字母或数字"), c.YHDH, &c),
             fieldCell(QStringLiteral("密码"), QStringLiteral("至少6位"), c.MM, &c, true),
             fieldCell(QStringLiteral("确认密码"), QStringLiteral("再次输入密码"), c.MM2, &c, true)},
            QStringLiteral("账户信息"), QString()},
        {{fieldCell(QStringLiteral("姓名"), QStringLiteral("真实姓名"), c.XM, &c),
             fieldCell(QStringLiteral("身份证号"), QStringLiteral("18位身份证明号码"), c.SFZMHM, &c),
             fieldCell(QStringLiteral("电子邮箱"), QStringLiteral("name@example.com"), c.DZYX, &c)},
            QStringLiteral("个人信息"), QString()},
        {{cityRow, districtRow, fieldCell(QStringLiteral("联系地址"), QStringLiteral("街道、门牌号"), c.LXZSXXDZ, &c)},
            QStringLiteral("联系地址"), QString()},
        {{fieldCell(QStringLiteral("手机号码"), QStringLiteral("11位手机号码"), c.SJHM, &c), codeRow},
            QStringLiteral("手机验证"), QStringLiteral("验证码将以短信发送到上面的手机号码")},
        {{buttonCell(QStringLiteral("注册"), true, action(c, &RegisterViewController::btnSubmit)),
             buttonCell(QStringLiteral("返回登录"), false, action(c, &RegisterViewController::backLogin))},
            QString(), QString()},
    });
}

} // namespace

void registerRegisterScene()
{
    ui::Storyboard &board = ui::Storyboard::named(kMainStoryboard);
    board.registerScene<RegisterViewController>(kRegister, buildRegister);
    // Both segues open the same scene, so the segue identifier is what tells a city choice from a
    // district choice; keep the two identifiers distinct.
    board.defineSegue(kRegister, kRegisterToCityList, ui::SegueKind::Push, kSelectList);
    board.defineSegue(kRegister, kRegisterToTownList, ui::SegueKind::Push, kSelectList);
    // PopBack returns to the login screen that pushed this one, so no second login screen is
    // stacked on top.
    board.defineSegue(kRegister, kRegisterToLogin, ui::SegueKind::PopBack, kLogin);
}

} // namespace app::scenes
