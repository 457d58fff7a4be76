/*
 * Builds the change-password screen in code: a card with three masked fields, then a cancel and a
 * confirm button wired to the controller's cancelAction and updateAction.
 */
#include <functional>

#include "app/change_mm_controller.h"
#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/button.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace app::scenes {

namespace {

// One row of the password card: its caption and a masked field.
ui::TextField *passwordRow(ui::View *card, const QString &caption, const QString &placeholder, int row)
{
    // Rows are 44 high and the field sits 7 below the row's top: row 2 gives y = 88, so its field
    // spans 95 to 125.
    const double y = row * 44.0;
    if (row > 0)
        form::separatorLine(card, y);
    form::cardCaption(card, caption, 15, y, 90);
    return form::cardField(card, QRectF(105, y + 7, 200, 30), placeholder, true);
}

void buildChangePassword(Change_MMController &c)
{
    using namespace form;
    c.setTitle(QStringLiteral("修改密码"));
    // The height is three rows of 44; a further row needs a taller card and lower buttons.
    ui::View *card = groupedCard(c.view(), 20, 132);
    c.edit_old_pw = passwordRow(card, QStringLiteral("原密码"), QStringLiteral("当前密码"), 0);
    c.edit_new_pw = passwordRow(card, QStringLiteral("新密码"), QStringLiteral("新的密码"), 1);
    c.edit_new_pw2 = passwordRow(card, QStringLiteral("确认新密码"), QStringLiteral("再次输入新密码"), 2);

    // 172 is the card's top 20 plus its height 132 plus a gap of 20.
    cancelAndConfirmButtons(c.view(), 172, QStringLiteral("确认修改"), action(c, &Change_MMController::cancelAction),
        action(c, &Change_MMController::updateAction));
}

} // namespace

void registerChangePasswordScene()
{
    ui::Storyboard::named(kStoryboard2).registerScene<Change_MMController>(kChangePassword, buildChangePassword);
}

} // namespace app::scenes
