/*
 * Provides the steps that walks through the licence and vehicle tabs share. payFromTheCard and
 * expectRealNameGate check as they go and stop at a missing step, while the free steps for dialogs
 * and forms return what was picked, read or opened and leave the judgement to the test. Form text
 * goes in through typeInto, and the steps that tap a button let the application catch up before
 * they report the result.
 */
#include "walk_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "app/kit/contact_change_controller.h"
#include "business_screen_support.h"
#include "business_screen_test.h"
#include "business_steps.h"
#include "fakeservice/fake_service.h"
#include "fakeservice/world.h"
#include "licence/drv_license_select_controller.h"
#include "platform/itemviews/collection_view_controller.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/alert_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/views/text_field.h"
#include "vehicle/select_vehicle_info_controller.h"
#include "violation/payment_controller.h"
#include "violation_road.h"

namespace businesstest {

namespace {

using ui::testing::ScreenHarness;

// The web engine's first page and a loaded machine can hold a call back for a while.
constexpr int kAnswerTimeoutMs = 10000;

} // namespace

void WalkSteps::shot(const char *name)
{
    // The prefix is joined without a separator, so it has to bring its own: "walk_" and "menu"
    // give "walk_menu".
    app.screenshot(m_shotPrefix + QString::fromLatin1(name));
}

void WalkSteps::payFromTheCard(FlowQueryController &screen, int section, const Fee &fee)
{
    tapCard(screen, section);
    auto payment = app.waitForScreen<PaymentController>();
    ASSERT_TRUE(payment);
    expectFeePayment(*payment, fee.details, fee.amount, fee.jylx, fee.id);
    // A table name cannot be a bound SQL parameter, so fee.flows is put into the statement's text,
    // while the application's id is bound.
    const auto paid
        = [&] { return app.fake().world().value("SELECT JFBJ FROM " + fee.flows + " WHERE ID = ?1", {fee.id}) == "1"; };
    // The payment adds its own step names after an underscore: prefix "walk_" leads to
    // "walk_fee_payment", "walk_fee_bank" and "walk_fee_bank_paid".
    ASSERT_TRUE(payThroughTheWebView(app, *payment, paid, (m_shotPrefix + QStringLiteral("fee")).toStdString()));
    ASSERT_TRUE(backTo(screen));
    // The cards still come from the query made before the payment, so the screen asks again.
    query(screen);
}

void expectRealNameGate(ui::CollectionViewController &menu, ui::NavigationController &navigation,
    const std::vector<const char *> &scenes, const QString &notice)
{
    for (std::size_t item = 0; item < scenes.size(); ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        auto opened = tapMenuItem(menu, navigation, static_cast<int>(item));
        // With scenes {nullptr, "X"}, item 0 must stay closed and show the notice, and item 1 must
        // open scene X without one.
        if (!scenes[item]) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(ui::Notice::lastMessage(), notice);
            continue;
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->sceneIdentifier(), scenes[item]);
        EXPECT_TRUE(ui::Notice::messages().empty());
        // The next item can only be tapped with the menu on top again, so a failed return ends the
        // whole check.
        ASSERT_TRUE(backTo(menu));
    }
}

QString answerMessageBox()
{
    ScreenHarness::settle();
    if (!ui::testing::waitUntil([] { return ui::AlertView::topAlert() != nullptr; }, kAnswerTimeoutMs))
        return QString();
    // The text is read while the box still stands, because pressing the button answers it.
    const QString message = ScreenHarness::alertMessage();
    ui::testing::clickAlertButton(0);
    ui::testing::pump();
    return message;
}

void typeInto(ui::TextField *field, const QString &text)
{
    if (!field)
        return;
    ui::testing::focus(field);
    // Emptied first, so that the typed text does not join what the field held before.
    field->setText(QString());
    ui::testing::type(field, text);
}

bool fillContactChange(
    ContactChangeController &screen, const QString &city, const QString &district, const ContactInput &input)
{
    // The city comes first, and if it cannot be chosen the district is not tried and no field is
    // typed into.
    if (!chooseCity(screen, city) || !chooseDistrict(screen, district))
        return false;
    typeInto(screen.XXDZ, input.address);
    typeInto(screen.YZBM, input.postcode);
    typeInto(screen.SJHM, input.mobile);
    typeInto(screen.DZYX, input.email);
    return true;
}

bool chooseLicence(DrvLicenseSelectController &select, int row)
{
    ui::testing::tapButton(select.view(), QStringLiteral("选择驾驶证"));
    // Picking is tried only when a dialog shows, so a missing dialog gives false here.
    const bool picked = ui::testing::visibleTableAlert() && ui::testing::pickTableAlertRow(row);
    ui::testing::pump();
    return picked;
}

std::shared_ptr<ui::ViewController> nextWithArchiveNumber(DrvLicenseSelectController &select, const QString &archive)
{
    typeInto(select.DABH, archive);
    ui::testing::tapButton(select.view(), QStringLiteral("下一步"));
    ui::testing::pump();
    return ScreenHarness::applicationTop();
}

bool chooseVehicle(SelectVehicleInfoController &select, int row)
{
    ui::testing::tap(select.selectVehicle);
    const bool picked = ui::testing::visibleTableAlert() && ui::testing::pickTableAlertRow(row);
    ui::testing::pump();
    return picked;
}

std::shared_ptr<ui::ViewController> nextWithOwnership(
    SelectVehicleInfoController &select, const QString &engineTail, const QString &owner)
{
    typeInto(select.FDJHM, engineTail);
    typeInto(select.SFZMHM, owner);
    ui::testing::tapButton(select.view(), QStringLiteral("下一步"));
    // Settles instead of only pumping, because the ownership check has to come back before the top
    // screen is the final one.
    ScreenHarness::settle();
    return ScreenHarness::applicationTop();
}

} // namespace businesstest
