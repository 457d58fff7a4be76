/*
 * Reduces a fine, a licence fee or a vehicle fee to the same few fields and orders its payment. An
 * entry operation sets the business type, authority and id, then passes two finished texts to
 * loadPayInfoWithPayAmout. ConfirmPay copies those fields to a new thread, where queryPaymentTask
 * asks the service for the bank's address. Screen work goes back to the main queue, and
 * m_orderGuard stays set from the accepted press until the result is handled there.
 */
#include "violation/payment_controller.h"

#include <QString>

#include "app/kit/exapi.h"
#include "app/kit/failure_text.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/text.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "service/drv_flow_info_node.h"
#include "service/veh_flow_info_node.h"
#include "violation/api/illegal_info_node.h"
#include "violation/api/pay_api.h"
#include "violation/scenes/violation_scene_ids.h"
#include "violation/wap_payment_controller.h"

namespace {

// Width of the only segment a business fee offers.
const double kSingleMethodWidth = 80.0;

} // namespace

PaymentController::PaymentController() = default;

std::shared_ptr<PaymentController> PaymentController::create()
{
    // The cast also gives null when the scene holds a screen of another class.
    return std::dynamic_pointer_cast<PaymentController>(
        ui::Storyboard::named(app::scenes::kMainStoryboard)
            .instantiateViewControllerWithIdentifier(violation::scenes::kPayment));
}

void PaymentController::loadPayInfo(IllegalInfoNode node)
{
    // Set before the texts are handed on, because showPayInfo picks the offered methods by this
    // type.
    _jylx = kFine;
    _fzjg = node.FZJG;
    // A fine is paid by its decision number, while the two business fees use the ID of their flow
    // record.
    _ID = node.JDSBH;
    _fineAmount = ui::text::leadingDouble(node.FKJE);
    _overduePayment
        = EXAPI::CalcOverduePayment(_fineAmount, QString::fromStdString(node.CLSJ), QString::fromStdString(node.JKRQ));
    // The violation's own text goes in as it is, never as part of a format.
    const QString details = QString::fromStdString(node.C_WFXW)
        + QString::asprintf("\n 预计滞纳金为%.1f元 (此滞纳金为根据手机时间算出来的预计值，实际一确认支付后的金额为准)",
            _overduePayment);
    // The sum is rounded to one decimal only for display: a fine of 200 with 6 overdue reads
    // "206.0元".
    const QString amount = QString::asprintf("%.1f元", _overduePayment + _fineAmount);
    loadPayInfoWithPayAmout(details.toStdString(), amount.toStdString());
}

void PaymentController::loadPayInfo(const std::string &details, DrvFlowInfoNode node)
{
    _jylx = kLicenceFee;
    _fzjg = node.FZJG;
    _ID = node.ID;
    loadPayInfoWithPayAmout(details, node.C_PAY + "元");
}

void PaymentController::loadPayInfoWithVehFlow(VehFlowInfoNode node)
{
    _jylx = kVehicleFee;
    _fzjg = node.FZJG;
    _ID = node.ID;
    loadPayInfoWithPayAmout(node.C_YWYY, node.C_PAY);
}

void PaymentController::loadPayInfoWithPayAmout(const std::string &details, const std::string &amount)
{
    // Comes first so that the outlets exist. If viewDidLoad has already run, the texts are shown
    // from here; otherwise it shows them itself later.
    loadView();
    _strPayDetails = details;
    _strPayAmount = amount;
    // A caller that showed the view already sees the new texts at once.
    if (viewDidLoadCalled())
        showPayInfo();
}

void PaymentController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    showPayInfo();
}

void PaymentController::showPayInfo()
{
    if (txtPayDetails)
        txtPayDetails->setText(QString::fromStdString(_strPayDetails));
    if (txtPayAmount)
        txtPayAmount->setText(QString::fromStdString(_strPayAmount));
    // Business fees are paid by method 0 only.
    if (segPayMethod && _jylx != kFine && segPayMethod->numberOfSegments() > 1) {
        // Runs at most once for a two-segment control: the count drops from 2 to 1, so a repeated
        // showPayInfo skips it. Nothing puts the segment back, so a screen prepared for a fee
        // can't offer the second method for a fine afterwards.
        segPayMethod->removeSegmentAtIndex(1, false);
        segPayMethod->setWidthForSegmentAtIndex(kSingleMethodWidth, 0);
    }
}

void PaymentController::ConfirmPay(ui::Button *)
{
    if (m_orderGuard.running())
        return;
    // Index 0 is a valid method, so -1 stands for a missing control as well as for no selection.
    const int method = segPayMethod ? segPayMethod->selectedSegmentIndex() : -1;
    if (method < 0) {
        ui::Notice::showMessage(view(), QStringLiteral("请选择支付方式"));
        return;
    }
    _payMethod = method;
    // Begun after the method check, so a refused press doesn't block the next one, and before the
    // thread starts, so a quick second press already finds it running.
    m_orderGuard.begin();
    // The order gets its own copies; the platform's thread hands the screen back to the main
    // thread when it ends, so the screen is never destroyed on the order's thread.
    auto self = std::static_pointer_cast<PaymentController>(shared_from_this());
    ui::dispatch::runInNewThread(
        [self, method, jylx = _jylx, fzjg = _fzjg, id = _ID] { queryPaymentTask(self, method, jylx, fzjg, id); });
}

void PaymentController::queryPaymentTask(const std::shared_ptr<PaymentController> &screen, int method,
    const std::string &jylx, const std::string &fzjg, const std::string &id)
{
    // This function runs on the order's thread, so the indicator is posted to the main queue; it
    // is posted before getPayUrl because that call blocks until the answer is there.
    ui::dispatch::asyncMain(
        [screen] { EXAPI::setUpActivity1WithTitle(screen->view(), QStringLiteral("正在下单中...")); });
    // Shared because the main-queue step reads the outcome and the error from it after this
    // function has returned.
    auto api = std::make_shared<Pay_API>();
    const std::string url = api->getPayUrl(method, jylx, fzjg, id);
    ui::dispatch::asyncMain([screen, api, url] {
        // Ended ahead of every early return below, so a failed order or a missing bank screen
        // still leaves the confirm button usable.
        screen->m_orderGuard.end();
        EXAPI::StopActivity1(screen->view());
        if (!api->_success) {
            EXAPI::MessageBox(failureText(api->error));
            return;
        }
        // There is no fallback board here: without a storyboard, bank stays null and nothing is
        // pushed.
        ui::Storyboard *storyboard = screen->storyboard();
        auto bank = storyboard ? std::dynamic_pointer_cast<WapPaymentController>(
                        storyboard->instantiateViewControllerWithIdentifier(violation::scenes::kWapPayment))
                               : nullptr;
        auto navigation = screen->navigationController();
        if (!bank || !navigation)
            return;
        // The address is handed over before the push, so the bank screen has it when it appears.
        bank->loadUrl(url);
        navigation->pushViewController(bank, true);
    });
}
