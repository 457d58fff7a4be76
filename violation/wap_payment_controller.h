#pragma once
// The bank's payment page in a web view.

#include <memory>
#include <string>

#include "platform/controllers/view_controller.h"

namespace ui {
class WebView;
} // namespace ui

// Loads the address it was given when its view loads; the user leaves with the back button. The
// web view refuses anything but a well-formed absolute http/https address. Main thread only.
class WapPaymentController : public ui::ViewController
{
public:
    WapPaymentController();

    // Keeps the address to load.
    void loadUrl(const std::string &url);
    // Loads url_string in payWebView.
    void viewDidLoad() override;

    // Outlet filled by the scene.
    ui::WebView *payWebView = nullptr;
    std::string url_string;
};
