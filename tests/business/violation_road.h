#pragma once
// The road from a bound licence's or vehicle's record to its violations, their processing, the
// payment and the bank page, walked as a user walks it, for the end-to-end tests of the licence
// and vehicle screens.

#include <functional>
#include <memory>
#include <string>

#include "app/testing/app_harness.h"

class IllegalInfoController;
class MainTabBarViewController;
class PaymentController;
class WapPaymentController;

namespace ui {
class ViewController;
}

namespace businesstest {

// Opens the hub's tab and taps row `row` of its bound-information section (0 my licences, 1 my
// vehicles); the screen a user sees then.
std::shared_ptr<ui::ViewController> openFromHub(app::testing::AppHarness &app, MainTabBarViewController &tabs, int row);

// Drags the violation list up, screen by screen, until it has pulled past its end and loaded the
// next page (or has no more to load); false when nothing happened within a few drags.
bool pullUp(IllegalInfoController &list);

// On the payment screen: presses "确认支付" like a user, waits for the bank's page in the web view,
// presses the page's "确认支付" and waits until `paid` tells that the service took the payment and
// the page says "支付成功". The bank page shown then, or null (and a failed test) when a step did
// not come.
// `shots` prefixes the screenshots of the payment and the bank page ("" for none).
std::shared_ptr<WapPaymentController> payThroughTheWebView(app::testing::AppHarness &app, PaymentController &payment,
    const std::function<bool()> &paid, const std::string &shots);

// Taps the unprocessed violation of section `section` of the list, processes it with the first
// bound licence and its archive number `archiveNumber`, goes on to the payment, orders it with the
// preselected method, and pays on the bank page by pressing its "确认支付" in the web view. Comes
// back to the list with the back button. Answers the decision number paid ("" and a failed test
// when a step did not come). `shots` prefixes the screenshots of each step ("" for none).
std::string processAndPay(app::testing::AppHarness &app, IllegalInfoController &list, int section,
    const std::string &archiveNumber, const std::string &shots);

} // namespace businesstest
