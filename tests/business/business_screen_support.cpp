/*
 * Drives the business screens as a user would and reads back what the fake service recorded. On
 * the contact-change form the text fields are set directly, while the city and district go through
 * a tapped row and the pick dialog, and the submit button then sends the whole. The refusal and
 * telephone tables are plain data, with expected results worked out beforehand, that are run
 * through these same steps.
 */
#include "business_screen_support.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include "app/kit/contact_change_controller.h"
#include "app/main_tab_bar_view_controller.h"
#include "app/testing/app_harness.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/itemviews/index_path.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"
#include "platform/views/label.h"
#include "platform/views/text_field.h"
#include "service/json_read.h"

namespace businesstest {

std::string documentMember(const fake::CallRecord &call, const char *key)
{
    Json::Value doc;
    // Unreadable text, a document that is no object, a missing key and a value that is not a
    // string all give "<absent>", while an empty string gives "", so the two can be told apart.
    // isObject comes before isMember, which may only be asked of an object or a null value.
    if (!service::jsonread::parseJson(call.document, doc) || !doc.isObject() || !doc.isMember(key)
        || !doc[key].isString())
        return "<absent>";
    return doc[key].asString();
}

void pushOnTabs(MainTabBarViewController &tabs, const std::shared_ptr<ui::ViewController> &screen)
{
    auto navigation = tabs.navigationController();
    // A failed assertion leaves only this function: the caller runs on unless it checks
    // HasFatalFailure itself.
    ASSERT_TRUE(navigation);
    navigation->pushViewController(screen, false);
    ui::testing::pump();
}

void pushSelectionStandIn(MainTabBarViewController &tabs)
{
    auto standIn = std::make_shared<ui::ViewController>();
    standIn->setTitle(QStringLiteral("选择"));
    pushOnTabs(tabs, standIn);
}

bool backAtTheTabs(MainTabBarViewController &tabs)
{
    return ui::testing::waitUntil([&tabs] { return tabs.navigationController()->viewControllers().size() == 1; });
}

void popToTabs(MainTabBarViewController &tabs)
{
    tabs.navigationController()->popToRootViewControllerAnimated(false);
    ui::testing::pump();
}

bool tapCell(ui::TableView *table, const ui::IndexPath &indexPath)
{
    ui::TableViewCell *cell = table ? table->cellForRowAtIndexPath(indexPath) : nullptr;
    if (!cell)
        return false;
    ui::testing::tap(cell);
    return true;
}

ContactInput validContactInput(const QString &recordMobile)
{
    // The address has 11 characters, one more than the ten at which contactRefusals expects it to
    // pass.
    return {QStringLiteral("示例大道100号2单元"), QStringLiteral("999003"), recordMobile,
        QStringLiteral("new.mail@example.com")};
}

void enterContact(ContactChangeController &screen, const ContactInput &input)
{
    screen.XXDZ->setText(input.address);
    screen.YZBM->setText(input.postcode);
    screen.SJHM->setText(input.mobile);
    screen.DZYX->setText(input.email);
}

namespace {

// Picks the first row whose whole text equals `text`; a part of the text is not enough.
bool choose(ContactChangeController &screen, int row, const QString &text)
{
    auto dialog = openPickDialog(screen, row);
    if (!dialog)
        return false;
    const std::vector<QString> rows = dialog->rowTexts();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] == text) {
            const bool picked = ui::testing::pickTableAlertRow(static_cast<int>(r));
            // Lets the screen take in the pick before the caller reads its labels or opens the
            // next dialog.
            ui::testing::pump();
            return picked;
        }
    }
    // Without a matching row the dialog would stay over the form and get in the way of the next
    // tap.
    dialog->dismiss();
    return false;
}

} // namespace

bool chooseCity(ContactChangeController &screen, const QString &text)
{
    return choose(screen, 0, text);
}

bool chooseDistrict(ContactChangeController &screen, const QString &text)
{
    return choose(screen, 1, text);
}

void submitContact(ContactChangeController &screen)
{
    ui::testing::tapButton(screen.view(), QStringLiteral("提交"));
    ui::testing::ScreenHarness::settle();
}

std::shared_ptr<ui::TableAlert> openPickDialog(ContactChangeController &screen, int row)
{
    if (!tapCell(screen.tableView(), ui::IndexPath::forRow(row, 0)))
        return nullptr;
    // Read straight after the tap with no waiting, so a dialog that opens only later counts as not
    // opened.
    return ui::testing::visibleTableAlert();
}

void expectFreshForm(
    ContactChangeController &screen, const QString &city, const QString &town, const QString &accountMobile)
{
    EXPECT_EQ(screen.XZQH_City->text(), city);
    EXPECT_EQ(screen.XZQH_Town->text(), town);
    EXPECT_EQ(screen.Cur_JZ_SJHM->text(), accountMobile);
    for (ui::TextField *field : {screen.XXDZ, screen.YZBM, screen.SJHM, screen.DZYX}) {
        EXPECT_EQ(field->text(), QString());
        EXPECT_EQ(field->delegate(), &screen);
    }
}

void expectContactRefusals(ContactChangeController &screen, const QString &recordMobile)
{
    // One screen serves all the refusals. enterContact overwrites all four fields each time, so
    // nothing typed for one case reaches the next.
    for (const ContactRefusal &refusal : contactRefusals(recordMobile)) {
        enterContact(screen, refusal.input);
        submitContact(screen);
        EXPECT_EQ(ui::Notice::lastMessage(), refusal.notice) << refusal.name;
        EXPECT_EQ(screen.XXDZ->text(), refusal.input.address) << refusal.name;
    }
}

std::vector<ContactRefusal> contactRefusals(const QString &recordMobile)
{
    const ContactInput valid = validContactInput();
    // Each case starts from a fresh copy of the valid input, whose mobile number is empty, and
    // changes only what its lambda names.
    const auto with = [&valid](auto change) {
        ContactInput input = valid;
        change(input);
        return input;
    };
    const QString address = QStringLiteral("请填写正确的详细地址");
    const QString postcode = QStringLiteral("请填写正确的邮政编码");
    const QString mobile = QStringLiteral("请填写驾驶证登记的手机号码!");
    const QString email = QStringLiteral("请填写正确的电子邮箱");
    // The checks are expected in the order address, postcode, mobile number, e-mail address, and
    // the first to fail gives the notice. A case that shows a value passing therefore breaks the
    // next check on purpose. The two mobile cases next to the record's number, one digit short and
    // one blank longer, expect an exact comparison without trimming.
    return {
        {"empty address", with([](ContactInput &i) { i.address.clear(); }), address},
        {"address of 9 characters", with([](ContactInput &i) { i.address = QStringLiteral("示例路12号楼3单"); }),
            address},
        // Ten characters pass the first check: the empty postcode is refused next.
        {"address of 10 characters", with([](ContactInput &i) {
             i.address = QStringLiteral("示例路12号楼3单元");
             i.postcode.clear();
         }),
            postcode},
        // A postcode of one character passes: the wrong mobile number is refused next.
        {"one-character postcode", with([](ContactInput &i) {
             i.postcode = QStringLiteral("1");
             // Has to differ from recordMobile; if they were equal, the number would be accepted
             // and this notice would not come.
             i.mobile = QStringLiteral("13900000002");
         }),
            mobile},
        {"shorter mobile number", with([&](ContactInput &i) { i.mobile = recordMobile.left(10); }), mobile},
        {"mobile number with a blank", with([&](ContactInput &i) { i.mobile = recordMobile + QLatin1Char(' '); }),
            mobile},
        // The record's number passes: the e-mail address is checked last.
        {"empty e-mail address", with([&](ContactInput &i) {
             i.mobile = recordMobile;
             i.email.clear();
         }),
            email},
        {"e-mail address with a hyphen",
            with([](ContactInput &i) { i.email = QStringLiteral("new-mail@example.com"); }), email},
        {"e-mail domain of one label", with([](ContactInput &i) { i.email = QStringLiteral("mail@example"); }), email},
    };
}

std::vector<TelephoneCase> telephoneCases(
    const std::string &recordMobile, const std::string &accountMobile, const std::string &recordTelephone)
{
    // With telephone T and mobile A on the record and mobile B on the account, the rows send (T,
    // A), (A, A), (B, B) and ("", B). A record without a telephone gets the mobile number being
    // sent in its place; one with a telephone keeps it only while the number is kept.
    return {
        {"number kept, record with a telephone", recordTelephone, false, recordTelephone, recordMobile},
        {"number kept, record without a telephone", "", false, recordMobile, recordMobile},
        {"number changed, record without a telephone", "", true, accountMobile, accountMobile},
        {"number changed, record with a telephone", recordTelephone, true, "", accountMobile},
    };
}

fake::CallRecord submitAccepted(app::testing::AppHarness &app, ContactChangeController &screen, const std::string &jkid)
{
    submitContact(screen);
    EXPECT_EQ(app.alertMessage(), QStringLiteral("变更成功"));
    app.dismissMessages();
    const std::vector<fake::CallRecord> sent = app.callsOf(jkid);
    // An EXPECT, because a function that returns a value cannot use ASSERT. The test goes on, so
    // the size is asked again below to keep front() off an empty vector.
    EXPECT_EQ(sent.size(), 1u);
    return sent.size() == 1 ? sent.front() : fake::CallRecord();
}

} // namespace businesstest
