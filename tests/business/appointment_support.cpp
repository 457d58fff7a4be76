/*
 * Fixes the state the appointment screens are tested in and walks to them. Rows go straight into
 * the world's appointments table, a screen is pushed on the tab bar's own navigation controller,
 * and the dialog it opens is waited for. The fixture holds the clock after the base fixture has
 * launched and logged in, so the login runs on the earlier clock and the test body on the held
 * one.
 */
#include "appointment_support.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <vector>

#include "app/main_tab_bar_view_controller.h"
#include "fakeservice/fake_service.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/table_alert.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/drivers.h"
#include "platform/testing/screen_harness.h"

namespace businesstest {

void holdServiceClock(fake::FakeService &fake)
{
    const std::time_t now = QDateTime(QDate(2030, 3, 10), QTime(10, 0)).toSecsSinceEpoch();
    fake.setClock([now] { return now; });
}

void addAppointment(fake::World &world, const std::map<std::string, std::string> &fields)
{
    std::map<std::string, std::string> row {{"CZIP", "127.0.0.1"}, {"CZSJ", "2030-03-10 09:00:00"},
        {"C_JLZT", "已预约"}, {"C_SJLY", "手机客户端"}, {"JLZT", "1"}, {"QDBJ", "0"}, {"SFZMHM", "990102199001011234"},
        {"SJHM", "13900000001"}, {"SJLY", "04"}, {"XM", "张三"}, {"YHDH", "demo01"}};
    // Given fields replace defaults of the same key and add columns for new ones: {"QDBJ", "1"}
    // overwrites "0", while LX joins the ten defaults.
    for (const auto &field : fields)
        row[field.first] = field.second;
    std::string columns;
    std::string values;
    std::vector<std::string> params;
    for (const auto &field : row) {
        columns += (columns.empty() ? "" : ", ") + field.first;
        params.push_back(field.second);
        // The value is pushed first, so size() is the 1-based number of its placeholder: three
        // fields give "?1, ?2, ?3", in the order of the columns.
        values += (values.empty() ? "?" : ", ?") + std::to_string(params.size());
    }
    world.execute("INSERT INTO appointments (" + columns + ") VALUES (" + values + ")", params);
}

bool pushOnTabs(MainTabBarViewController &tabs, const std::shared_ptr<ui::ViewController> &screen, int standIns)
{
    auto navigation = tabs.navigationController();
    if (!navigation || !screen)
        return false;
    for (int i = 0; i < standIns; ++i)
        navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    navigation->pushViewController(screen, true);
    ui::testing::pump(50);
    return navigation->topViewController() == screen;
}

std::shared_ptr<ui::TableAlert> openedDialog()
{
    ui::testing::ScreenHarness::settle();
    // The wait's result is not needed: after a timeout the read below gives null.
    ui::testing::waitUntil([] { return ui::testing::visibleTableAlert() != nullptr; }, 2000);
    return ui::testing::visibleTableAlert();
}

void AppointmentScreenTest::SetUp()
{
    BusinessScreenTest::SetUp();
    if (HasFatalFailure())
        return;
    holdServiceClock(app.fake());
    ui::MenuController::shared().setMenuVisible(false, false);
}

void AppointmentScreenTest::TearDown()
{
    ui::MenuController::shared().setMenuVisible(false, false);
    BusinessScreenTest::TearDown();
}

} // namespace businesstest
