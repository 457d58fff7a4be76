/*
 * Stores an address and loads it once the view has loaded. Call loadUrl before that, since a later
 * call only changes the stored string.
 */
#include "violation/wap_payment_controller.h"

#include "platform/media/web_view.h"

WapPaymentController::WapPaymentController() = default;

void WapPaymentController::loadUrl(const std::string &url)
{
    url_string = url;
}

void WapPaymentController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (payWebView)
        payWebView->loadRequest(url_string);
}
