/*
 * Moves between the payment screens by taps, and pays on the bank's page without a browser. With
 * the web engine off, a test takes the page's address and gives it to payOnBankPage, which fetches
 * the page over loopback HTTP, picks the form out of its text and posts it back. The page is
 * searched as plain text, so its tags need double-quoted attributes.
 */
#include "business_steps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "loopback_http.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/media/web_view.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "violation/payment_controller.h"
#include "violation/wap_payment_controller.h"

namespace businesstest {

namespace {

// The value of attribute `name` in the tag text `tag` ("" when absent).
std::string attribute(const std::string &tag, const std::string &name)
{
    const std::string key = name + "=\"";
    const std::size_t start = tag.find(key);
    if (start == std::string::npos)
        return "";
    // Skips the name, the equals sign and the opening quote: for value="12" the text from here to
    // the next quote is 12.
    const std::size_t from = start + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

// Form encoding of a value.
std::string formEncoded(const std::string &value)
{
    std::string out;
    // Taken as unsigned char because isalnum is undefined for negative values, and a byte above
    // 127 would print as more than two hex digits.
    for (const unsigned char ch : value) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            // Room for the percent sign, two digits and the terminating zero: "=" becomes %3D.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", ch);
            out += escape;
        }
    }
    return out;
}

} // namespace

bool backTo(ui::ViewController &screen)
{
    auto navigation = screen.navigationController();
    while (navigation && ui::testing::ScreenHarness::applicationTop().get() != &screen) {
        const auto top = ui::testing::ScreenHarness::applicationTop();
        // Waits for the top screen to change before looking again, so one tap goes back one
        // screen. When `screen` is not on the way, the taps run out and the result is false.
        if (!ui::testing::tapBackButton(*navigation)
            || !ui::testing::waitUntil([&] { return ui::testing::ScreenHarness::applicationTop() != top; }))
            return false;
    }
    return navigation != nullptr;
}

ShownDialog shownDialog()
{
    const auto dialogs = ui::TableAlert::visibleAlerts();
    if (dialogs.empty())
        return {};
    return {dialogs.back()->title(), dialogs.back()->rowTexts()};
}

WebEngineOff::WebEngineOff()
{
    ui::WebView::setEngineEnabled(false);
}

WebEngineOff::~WebEngineOff()
{
    ui::WebView::setEngineEnabled(true);
}

std::shared_ptr<WapPaymentController> confirmPayment(PaymentController &payment)
{
    // A press that finds no button needs no check here: no bank page follows, and the wait ends
    // with null.
    ui::testing::tapButton(payment.view(), QStringLiteral("确认支付"));
    return ui::testing::ScreenHarness::waitForScreen<WapPaymentController>();
}

std::string payOnBankPage(const std::string &address)
{
    namespace http = fakeservice_test;
    const int port = http::loopbackPort(address);
    const std::string page = http::bodyOf(http::exchange(
        port, "GET " + http::targetOf(address) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    // The form that holds the page's pay button, with its hidden fields.
    const std::size_t button = page.find("确认支付</button>");
    // Searching backwards from the button finds the nearest form before it, so other forms earlier
    // on the page are passed over.
    const std::size_t form = button == std::string::npos ? std::string::npos : page.rfind("<form", button);
    if (form == std::string::npos)
        return "";
    const std::string action = attribute(page.substr(form, page.find('>', form) - form), "action");
    std::string fields;
    // Takes the inputs between the form's start and its button, in page order: a=1 and b=2 give
    // "a=1&b=2". Stepping on by one character keeps find from returning the same tag again.
    for (std::size_t input = page.find("<input", form); input != std::string::npos && input < button;
         input = page.find("<input", input + 1)) {
        const std::string tag = page.substr(input, page.find('>', input) - input);
        fields += (fields.empty() ? "" : "&") + formEncoded(attribute(tag, "name")) + "="
            + formEncoded(attribute(tag, "value"));
    }
    // The form's action goes into the request line as it stands, so it has to be a path on the
    // same port. The encoded fields are plain ASCII, which makes size() the byte count
    // Content-Length needs.
    return http::bodyOf(http::exchange(port,
        "POST " + action
            + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
              "application/x-www-form-urlencoded\r\nContent-Length: "
            + std::to_string(fields.size()) + "\r\n\r\n" + fields));
}

} // namespace businesstest
