#include "business_screen_test.h"

#include "app/scenes/app_scenes.h"
#include "licence/scenes/licence_scenes.h"
#include "platform/overlays/notice.h"
#include "vehicle/scenes/vehicle_scenes.h"
#include "violation/scenes/violation_scenes.h"

namespace businesstest {

void BusinessAppTest::SetUp()
{
    ASSERT_TRUE(app.ok()) << app.error();
    addSceneRegistrar(&registerViolationScenes);
    addSceneRegistrar(&registerLicenceScenes);
    addSceneRegistrar(&registerVehicleScenes);
    ui::Notice::clearHistory();
}

void BusinessScreenTest::SetUp()
{
    BusinessAppTest::SetUp();
    if (HasFatalFailure())
        return;
    tabs = app.launchAndLogin(account(), password());
    ASSERT_TRUE(tabs);
    ui::Notice::clearHistory();
}

} // namespace businesstest
