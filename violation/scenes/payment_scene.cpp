// The payment summary and the bank's page.

#include "app/kit/scene_style.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/storyboard.h"
#include "platform/media/web_view.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "platform/views/view.h"
#include "violation/payment_controller.h"
#include "violation/scenes/violation_scene_builders.h"
#include "violation/scenes/violation_scene_ids.h"
#include "violation/wap_payment_controller.h"

namespace violation::scenes {

namespace {

// Adds a text view the user can't edit to the parent and returns it, so the builder can keep it in
// an outlet of the controller.
ui::TextView *addReadOnlyText(ui::View *parent, const QRectF &frame, double size)
{
    auto *text = new ui::TextView(nullptr);
    text->setFrame(frame);
    text->setEditable(false);
    text->setFont(ui::systemFont(size));
    parent->addSubview(text);
    return text;
}

// Builds the payment summary from top to bottom and fills the outlets of the controller. Frames
// are fixed, so a taller block means moving those below it: the details end at 104 + 120 = 224, 12
// above the next caption at 236.
void buildPayment(PaymentController &c)
{
    c.setTitle(QStringLiteral("缴款确认"));
    ui::View *root = c.view();
    using app::scenes::addLabel;
    addLabel(root, QRectF(20, 80, 280, 20), QStringLiteral("缴款内容"), 14, app::scenes::kHintText, Qt::AlignLeft);
    c.txtPayDetails = addReadOnlyText(root, QRectF(20, 104, 280, 120), 15);
    addLabel(root, QRectF(20, 236, 280, 20), QStringLiteral("缴款金额"), 14, app::scenes::kHintText, Qt::AlignLeft);
    c.txtPayAmount = addReadOnlyText(root, QRectF(20, 260, 280, 36), 17);
    addLabel(root, QRectF(20, 308, 280, 20), QStringLiteral("支付方式"), 14, app::scenes::kHintText, Qt::AlignLeft);
    // The order of the titles gives the index its meaning: 0 is 网银支付 and 1 is 建行支付. Code that
    // reads the selected index depends on this order.
    c.segPayMethod = new ui::SegmentedControl({QStringLiteral("网银支付"), QStringLiteral("建行支付")}, nullptr);
    c.segPayMethod->setFrame(QRectF(20, 332, 160, 30));
    // Preselects the first method, so a choice exists even if the user never touches the control.
    c.segPayMethod->setSelectedSegmentIndex(0);
    root->addSubview(c.segPayMethod);
    ui::Button *confirm = app::scenes::addMainButton(root, QRectF(20, 384, 280, 44), QStringLiteral("确认支付"));
    confirm->addTapHandler(app::scenes::action(c, &PaymentController::ConfirmPay));
}

// Sets payWebView, the view into which the controller's viewDidLoad loads the address; with a null
// outlet it loads nothing.
void buildWapPayment(WapPaymentController &c)
{
    c.setTitle(QStringLiteral("网上支付"));
    ui::View *root = c.view();
    c.payWebView = new ui::WebView(nullptr);
    // Leaves the top 64 free and reaches down to 64 + 416 = 480.
    c.payWebView->setFrame(QRectF(0, 64, 320, 416));
    root->addSubview(c.payWebView);
}

} // namespace

// Passes the builder on without calling it; the template argument must be the controller type that
// the builder takes.
void registerPaymentScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard).registerScene<PaymentController>(kPayment, buildPayment);
}

void registerWapPaymentScene()
{
    ui::Storyboard::named(app::scenes::kMainStoryboard)
        .registerScene<WapPaymentController>(kWapPayment, buildWapPayment);
}

} // namespace violation::scenes
