#include <QColor>

#include <functional>

#include "app/change_info_style1_controller.h"
#include "app/kit/form_rows.h"
#include "app/scenes/account_scene_builders.h"
#include "app/scenes/account_scene_ids.h"
#include "app/kit/scene_style.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/text_field.h"
#include "platform/views/view.h"

namespace app::scenes {

namespace {

void buildChangeInfo(ChangeInfoStyle1Controller& c) {
    using namespace form;
    ui::View* card = groupedCard(c.view(), 20, 88);
    c.item1Title = cardCaption(card, QStringLiteral("原值:"), 15, 0, 85);
    c.item1Value = cardCaption(card, QString(), 100, 0, 205);
    c.item1Value->setTextColor(kHintText);
    separatorLine(card, 44);
    c.item2Title = cardCaption(card, QStringLiteral("修改为:"), 15, 44, 85);
    c.item2Value = cardField(card, QRectF(100, 51, 205, 30), QStringLiteral("新的内容"), false);

    cancelAndConfirmButtons(c.view(), 128, QStringLiteral("确认修改"),
                            action(c, &ChangeInfoStyle1Controller::noUpdateAction),
                            action(c, &ChangeInfoStyle1Controller::updateAction));
}

}  // namespace

void registerChangeInfoStyle1Scene() {
    ui::Storyboard::named(kStoryboard2)
        .registerScene<ChangeInfoStyle1Controller>(kChangeInfoStyle1, buildChangeInfo);
}

}  // namespace app::scenes
