/*
 * Walks from the hub to a violation, its processing, the payment and the bank page by simulated
 * taps, and checks the outcome on the screens and in the fake service's data. processAndPay takes
 * the decision number from the processing screen and gives payThroughTheWebView a condition that
 * looks up the paid mark under that number. The bank page is left on top, so the way back belongs
 * to the caller. These two report a missing step as a test failure and return null or an empty
 * string; openFromHub and pullUp only return null or false.
 */
#include "violation_road.h"

#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/main_tab_bar_view_controller.h"
#include "app/wdcj_controller.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/media/web_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/controller_driver.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"
#include "platform/views/button.h"
#include "violation/illegal_info_controller.h"
#include "violation/illegal_process_controller.h"
#include "violation/payment_controller.h"
#include "violation/wap_payment_controller.h"

namespace businesstest {

namespace {

// The web engine starts with the bank page's first load; give it time on a busy machine.
constexpr int kPageTimeoutMs = 60000;

void shot(app::testing::AppHarness &app, const std::string &prefix, const char *step)
{
    // An empty prefix turns screenshots off; otherwise prefix "licence" and step "bank" give
    // "licence_bank".
    if (!prefix.empty())
        app.screenshot(QString::fromStdString(prefix + "_" + step));
}

// The text of the page the web view shows now ("" while it has none).
QString pageText(QWebEnginePage *page)
{
    // Shared with the callback, which may come after a timed-out wait.
    auto text = std::make_shared<std::optional<QString>>();
    // The script runs asynchronously and its result comes through the event loop, so the wait
    // below has to keep that loop running. The script itself answers '' while the document has no
    // body.
    page->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
        [text](const QVariant &result) { *text = result.toString(); });
    ui::testing::waitUntil([&] { return text->has_value(); }, 5000);
    // A timeout reads as an empty page, so a caller that polls for certain words simply asks
    // again.
    return text->value_or(QString());
}

} // namespace

std::shared_ptr<ui::ViewController> openFromHub(app::testing::AppHarness &app, MainTabBarViewController &tabs, int row)
{
    // The hub is the last tab; the tabs before it are those whose menus are registered.
    const auto children = tabs.viewControllers();
    // The hub is found by its type because its position varies. Its distance from the start is the
    // tab index: as the fourth tab it gives 3.
    const auto hubTab
        = std::find_if(children.begin(), children.end(), [](const std::shared_ptr<ui::ViewController> &child) {
              return std::dynamic_pointer_cast<WDCJ_Controller>(child);
          });
    if (hubTab == children.end() || !ui::testing::tapTab(tabs, static_cast<int>(hubTab - children.begin())))
        return nullptr;
    auto hub = app.waitForScreen<WDCJ_Controller>();
    if (!hub || !ui::testing::tapRow(hub->tableView(), ui::IndexPath {0, row}))
        return nullptr;
    ui::testing::pump(20);
    // This is whatever screen is on top after the tap; its type is left to the caller to check.
    return app.applicationTop();
}

bool pullUp(IllegalInfoController &list)
{
    ui::TableView *table = list.tableView();
    const std::size_t before = list.items().size();
    // The drag runs from 20 above the table's bottom edge to 20 below its top: in a table 460 high
    // from y 440 to y 20, a pull of 420.
    const QPointF from(160, table->bounds().height() - 20);
    const QPointF to(160, 20);
    // Stops at the first growth of the list, when no page is left, or after 20 drags.
    for (int drag = 0; drag < 20 && list.items().size() == before && list.hasMore; ++drag) {
        ui::testing::drag(table, from, to, 8);
        // A load started by the drag must end before the loop compares the item count again.
        ui::testing::waitUntil([&] { return !list.isLoading(); });
    }
    // Having nothing more to load counts as success, so a fully loaded list answers true without a
    // drag.
    return list.items().size() > before || !list.hasMore;
}

std::shared_ptr<WapPaymentController> payThroughTheWebView(app::testing::AppHarness &app, PaymentController &payment,
    const std::function<bool()> &paid, const std::string &shots)
{
    shot(app, shots, "payment");
    ui::testing::tapButton(payment.view(), QStringLiteral("确认支付"));
    auto bank = app.waitForScreen<WapPaymentController>(10000);
    if (!bank || !bank->payWebView) {
        ADD_FAILURE() << "the bank page did not open: " << app.alertMessage().toStdString();
        return nullptr;
    }
    ui::WebView *web = bank->payWebView;
    // The title tells that the bank's page has arrived. This wait is much longer than the one for
    // the screen, since it includes the start of the engine.
    if (!ui::testing::waitUntil([&] { return web->pageTitle() == QStringLiteral("网上支付"); }, kPageTimeoutMs)
        || !web->engineView()) {
        ADD_FAILURE() << "the bank page did not load " << bank->url_string;
        return nullptr;
    }
    // The page of the engine's view, which the module made (the test program links the engine to
    // read the page as a user sees it).
    auto *engine = qobject_cast<QWebEngineView *>(web->engineView());
    if (!engine) {
        ADD_FAILURE() << "the web view shows no engine page";
        return nullptr;
    }
    QWebEnginePage *page = engine->page();
    // The form must be in the page before the script below presses its button; without it
    // querySelector finds null and nothing is pressed.
    EXPECT_TRUE(ui::testing::waitUntil([&] { return pageText(page).contains(QStringLiteral("确认支付")); }, 10000));
    shot(app, shots, "bank");

    // The user presses the page's button; the bank marks the order paid.
    page->runJavaScript(QStringLiteral("document.querySelector('form button').click()"));
    EXPECT_TRUE(ui::testing::waitUntil(paid, kPageTimeoutMs)) << bank->url_string;
    // The service's paid mark and the page's text change separately, so each gets its own wait. A
    // failure of either is recorded, but the bank page is still returned and the caller can walk
    // back.
    EXPECT_TRUE(ui::testing::waitUntil([&] { return pageText(page).contains(QStringLiteral("支付成功")); }, 10000));
    shot(app, shots, "bank_paid");

    return bank;
}

std::string processAndPay(app::testing::AppHarness &app, IllegalInfoController &list, int section,
    const std::string &archiveNumber, const std::string &shots)
{
    if (!ui::testing::tapRow(list.tableView(), ui::IndexPath {section, 0})) {
        ADD_FAILURE() << "no violation in section " << section;
        return "";
    }
    auto process = app.waitForScreen<IllegalProcessController>();
    if (!process) {
        ADD_FAILURE() << "the processing did not open";
        return "";
    }
    shot(app, shots, "process");
    EXPECT_TRUE(ui::testing::tapRow(process->tableView(), ui::IndexPath {1, 0}));
    EXPECT_TRUE(ui::testing::pickTableAlertRow(0));
    ui::testing::pump(20);
    ui::testing::focus(process->DABH);
    ui::testing::type(process->DABH, QString::fromStdString(archiveNumber));
    ui::testing::tap(process->btnProcess);
    // The pay button becoming enabled is the sign that the processing went through; until then
    // there is no payment to open.
    if (!ui::testing::waitUntil([&] { return process->btnPay->isEnabled(); }, 10000)) {
        ADD_FAILURE() << "the processing did not succeed: " << ui::Notice::lastMessage().toStdString();
        return "";
    }
    EXPECT_EQ(ui::Notice::lastMessage(), QStringLiteral("处理成功"));
    const std::string decision = process->decisionNumber();
    shot(app, shots, "processed");

    ui::testing::tap(process->btnPay);
    auto payment = app.waitForScreen<PaymentController>();
    if (!payment) {
        ADD_FAILURE() << "the payment did not open";
        return "";
    }
    EXPECT_EQ(payment->paidId(), decision);
    // The query runs anew at each poll, so it sees the mark as soon as the bank's payment has set
    // it.
    const auto paid
        = [&] { return app.fake().world().value("SELECT JKBJ FROM violations WHERE JDSBH = ?1", {decision}) == "1"; };
    if (!payThroughTheWebView(app, *payment, paid, shots))
        return "";

    // Back through the payment and the processing to the list.
    auto navigation = list.navigationController();
    // Up to three screens lie above the list: bank page, payment and processing. Comparing the top
    // screen with the list before each press keeps the walk from going back past it.
    for (int i = 0; i < 3 && navigation && navigation->topViewController().get() != &list; ++i) {
        ui::testing::tapBackButton(*navigation);
        ui::testing::pump(20);
    }
    EXPECT_TRUE(navigation && navigation->topViewController().get() == &list);
    return decision;
}

} // namespace businesstest
