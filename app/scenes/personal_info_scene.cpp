#include <functional>

#include "app/kit/form_rows.h"
#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "app/personal_info_view_controller.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/button.h"

namespace app::scenes {

namespace {

// Row positions bind: (1,1) e-mail, (1,2) district, (1,3) address, (2,0) password, (2,1) real name;
// (2,2) holds the exit button.
void buildPersonalInfo(PersonalInfoViewController &c)
{
    using namespace form;
    c.setTitle(QStringLiteral("个人信息"));
    c.scrolleView = c.tableView();
    c.tableView()->setStaticSections({
        {{detailCell(QStringLiteral("姓名"), c.namecell, false), detailCell(QStringLiteral("身份证号"), c.ID, false)},
            QStringLiteral("基本信息"), QString()},
        {{detailCell(QStringLiteral("手机号码"), c.phoneNumber, false),
             detailCell(QStringLiteral("电子邮箱"), c.e_mail, true),
             detailCell(QStringLiteral("所在区县"), c.city, true),
             detailCell(QStringLiteral("联系地址"), c.address, true)},
            QStringLiteral("联系方式"), QString()},
        // The exit button closes the account section (its row does nothing when selected), so
        // that the whole record and the button fit the window without scrolling.
        {{detailCell(QStringLiteral("登录密码"), c.password, true),
             detailCell(QStringLiteral("实名认证"), c.realname, true),
             buttonCell(QStringLiteral("退出系统"), true, action(c, &PersonalInfoViewController::btnExitSystem))},
            QStringLiteral("账户安全"), QString()},
    });
}

} // namespace

void registerPersonalInfoScene()
{
    ui::Storyboard::named(kMainStoryboard).registerScene<PersonalInfoViewController>(kPersonalInfo, buildPersonalInfo);
}

} // namespace app::scenes
