// The start screen: the badge and the name of the service on the brand colour.

#include "app/kit/exapi.h"
#include "app/kit/scene_style.h"
#include "app/scenes/app_scene_builders.h"
#include "app/scenes/app_scenes.h"
#include "app/start_view_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace app::scenes {

namespace {

void buildStart(StartViewController &screen)
{
    ui::View *root = screen.view();
    // The root covers the whole screen, so the brand colour leaves no strip uncovered; the
    // positions below are measured from its top left corner.
    root->setFrame(QRectF(0, 0, ui::metrics::kScreenWidth, ui::metrics::kScreenHeight));
    root->setBackgroundColor(kBrandBlue);
    addImage(root, QRectF(100, 150, 120, 120), QStringLiteral("logo.png"));
    addLabel(root, QRectF(0, 290, 320, 40), QStringLiteral("澜垣交警"), 28, Qt::white, Qt::AlignHCenter, true);
    addLabel(root, QRectF(0, 332, 320, 24), QStringLiteral("车驾管便民服务平台"), 16, QColor(225, 230, 245),
        Qt::AlignHCenter);
    // The version is the same EXAPI value that the start controller compares with the service's
    // answer, so the screen shows what the check uses.
    addLabel(root, QRectF(0, 524, 320, 20), QStringLiteral("v") + EXAPI::getAppVersion(), 12, QColor(200, 208, 235),
        Qt::AlignHCenter);
}

} // namespace

void registerStartScene(ui::Storyboard &storyboard)
{
    storyboard.registerScene<StartViewController>(kStart, buildStart);
    // Marks the scene the main storyboard begins with.
    storyboard.setInitialScene(kStart);
    // The start screen is replaced, not covered, so the login screen has nothing behind it to go
    // back to.
    storyboard.defineSegue(kStart, kStartToLogin, ui::SegueKind::ReplaceRootInNavigation, kLogin);
}

} // namespace app::scenes
