#pragma once
// The payment summary screen: what is paid, how much, and the payment method; it orders the
// payment from the service and opens the bank's page.

#include <memory>
#include <string>

#include "app/kit/action_guard.h"
#include "platform/controllers/view_controller.h"

struct DrvFlowInfoNode;
struct IllegalInfoNode;
struct VehFlowInfoNode;

namespace ui {
class Button;
class SegmentedControl;
class TextView;
} // namespace ui

// Callers make the screen (create, or their storyboard's "sbid_payment"), call exactly one entry
// operation and push it. Every entry loads the view first. Main thread only, apart from the order
// itself, which runs on a thread of its own with copies of what it sends. One order runs at a
// time: a press of the confirm button while an order runs is ignored.
class PaymentController : public ui::ViewController
{
public:
    // Business types sent as JYLX.
    static constexpr const char *kFine = "3";
    static constexpr const char *kLicenceFee = "2";
    static constexpr const char *kVehicleFee = "1";

    PaymentController();

    // A new payment screen of "MainStoryboard" ("sbid_payment"), or null when the scene is missing.
    static std::shared_ptr<PaymentController> create();

    // Prepares the payment of a violation's fine: the fine, the estimated overdue fine and their sum.
    void loadPayInfo(IllegalInfoNode node);
    // Prepares the payment of a licence business fee: `details` as given, the amount C_PAY + "元".
    void loadPayInfo(const std::string &details, DrvFlowInfoNode node);
    // Prepares the payment of a vehicle business fee: details C_YWYY, the amount C_PAY unchanged.
    void loadPayInfoWithVehFlow(VehFlowInfoNode node);
    // Keeps the two texts the screen shows.
    void loadPayInfoWithPayAmout(const std::string &details, const std::string &amount);

    // The confirm button: orders the payment with the selected method on a new thread. With no
    // method selected it shows a notice and orders nothing; while an order runs it does nothing.
    void ConfirmPay(ui::Button *sender);

    void viewDidLoad() override;

    // Outlets filled by the scene.
    ui::TextView *txtPayDetails = nullptr;
    ui::TextView *txtPayAmount = nullptr;
    ui::SegmentedControl *segPayMethod = nullptr;

    const std::string &jylx() const { return _jylx; }
    const std::string &fzjg() const { return _fzjg; }
    const std::string &paidId() const { return _ID; }
    double fineAmount() const { return _fineAmount; }
    double overduePayment() const { return _overduePayment; }
    const std::string &payDetails() const { return _strPayDetails; }
    const std::string &payAmount() const { return _strPayAmount; }
    int payMethod() const { return _payMethod; }
    bool isOrdering() const { return m_orderGuard.running(); }

private:
    // The order (on its own thread): indicator, service call, then on the main queue the bank
    // page or the error, and the end of the order.
    static void queryPaymentTask(const std::shared_ptr<PaymentController> &screen, int method, const std::string &jylx,
        const std::string &fzjg, const std::string &id);
    // Shows the texts and the methods the business type offers (once the view exists).
    void showPayInfo();

    std::string _jylx;
    std::string _fzjg;
    std::string _ID;
    double _fineAmount = 0.0;
    double _overduePayment = 0.0;
    std::string _strPayDetails;
    std::string _strPayAmount;
    int _payMethod = 0;
    ActionGuard m_orderGuard;
};
