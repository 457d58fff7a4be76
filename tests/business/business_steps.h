#pragma once
// Steps the business screens' tests share: going back to a screen, reading the pick dialog
// shown, and paying on the bank's page.

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/view_controller.h"

class PaymentController;
class WapPaymentController;

namespace businesstest {

// Taps the back button until `screen` shows again; false when it does not.
bool backTo(ui::ViewController &screen);

// The newest pick dialog shown now: its title and row texts (an empty title and no rows when none).
struct ShownDialog
{
    QString title;
    std::vector<QString> rows;
};
ShownDialog shownDialog();

// While one lives, web views only record the addresses they are given and start no web engine:
// the tests read and pay the bank's page with payOnBankPage.
class WebEngineOff
{
public:
    WebEngineOff();
    ~WebEngineOff();
    WebEngineOff(const WebEngineOff &) = delete;
    WebEngineOff &operator=(const WebEngineOff &) = delete;
};

// Presses "确认支付" on the payment screen like a user; the bank page it opens, or null.
std::shared_ptr<WapPaymentController> confirmPayment(PaymentController &payment);

// Presses "确认支付" on the bank's page at `address`: reads the page and sends its form as a
// browser does. The text of the page answered after paying; "" when the page could not be read or
// holds no such form.
std::string payOnBankPage(const std::string &address);

} // namespace businesstest
