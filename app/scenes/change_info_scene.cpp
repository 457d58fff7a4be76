#include <QColor>

#include <functional>

#include "app/change_info_style1_controller.h"
#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace app::scenes {

namespace {

constexpr double kValueX = 100;
constexpr double kValueWidth = 205;
constexpr double kFieldTextInset = 8;

void buildChangeInfo(ChangeInfoStyle1Controller &c)
{
    using namespace form;
    ui::View *card = groupedCard(c.view(), 20, 88);
    // The old value and the new one start at the same x and have the same room: a borderless
    // field draws its text kFieldTextInset in from its frame on both sides.
    c.item1Title = cardCaption(card, QStringLiteral("原值:"), 15, 0, 85);
    c.item1Value = cardCaption(card, QString(), kValueX, 0, kValueWidth);
    c.item1Value->setTextColor(kHintText);
    separatorLine(card, 44);
    c.item2Title = cardCaption(card, QStringLiteral("修改为:"), 15, 44, 85);
    c.item2Value = cardField(card, QRectF(kValueX - kFieldTextInset, 51, kValueWidth + 2 * kFieldTextInset, 30),
        QStringLiteral("新的内容"), false);

    cancelAndConfirmButtons(c.view(), 128, QStringLiteral("确认修改"),
        action(c, &ChangeInfoStyle1Controller::noUpdateAction), action(c, &ChangeInfoStyle1Controller::updateAction));
}

} // namespace

void registerChangeInfoStyle1Scene()
{
    ui::Storyboard::named(kStoryboard2).registerScene<ChangeInfoStyle1Controller>(kChangeInfoStyle1, buildChangeInfo);
}

} // namespace app::scenes
