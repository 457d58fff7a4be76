#pragma once
// The scene builders of the violation subsystem, one per scene, called by registerViolationScenes.

namespace violation::scenes {

// The traffic-information menu, the main storyboard's tab scene of the same name.
void registerTrafficMenuScene();
// The news screen "sbid_traffic_info" of Storyboard2 with its two row prototypes.
void registerTrafficInfoScene();
// The violation list with its row prototype and its segues to processing and payment.
void registerIllegalInfoScene();
// The violation processing, a static table.
void registerIllegalProcessScene();
// The payment summary "sbid_payment" and the bank page "sbid_wapPayVew" of MainStoryboard.
void registerPaymentScene();
void registerWapPaymentScene();

} // namespace violation::scenes
