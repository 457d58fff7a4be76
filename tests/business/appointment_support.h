#pragma once
// Test support for the appointment screens of both businesses: a fixed day for the fake service's
// time slots, appointments added to its world, the screens pushed as the selections push them and
// the pick dialogs they open.

#include <QString>

#include <map>
#include <memory>
#include <string>

#include "business_screen_test.h"

namespace fake {
class FakeService;
class World;
} // namespace fake

namespace ui {
class TableAlert;
class ViewController;
} // namespace ui

class MainTabBarViewController;

namespace businesstest {

// The rows of the two places of 岵A in the place dialogs.
inline const QString kP001Row
    = QStringLiteral("澜阳市车管所中城业务大厅\n澜垣省澜阳市中城区示例路100号\n联系电话:0999-1230001");
inline const QString kP002Row
    = QStringLiteral("澜阳市车管所东城服务站\n澜垣省澜阳市东城区示例巷50号\n联系电话:0999-1230002");

// The fake's clock is held at 2030-03-10 10:00 local time: its slots are offered on these two days.
// (The demo world's own appointments stay on the day after the world was made, before them.)
inline constexpr char kDay1[] = "2030-03-11";
inline constexpr char kDay2[] = "2030-03-12";
void holdServiceClock(fake::FakeService &fake);

// Adds an appointment to the world as the handset makes it for demo01 (张三): `fields` name at
// least LX, YWBLDD, C_YWBLDD, YYRQ, YYCC and C_YYCC; the others default to a booking of demo01.
void addAppointment(fake::World &world, const std::map<std::string, std::string> &fields);

// Pushes `screen` on the tab bar's navigation controller as a selection pushes it, above
// `standIns` plain screens standing in for the menus' selections; false when it did not show.
bool pushOnTabs(MainTabBarViewController &tabs, const std::shared_ptr<ui::ViewController> &screen, int standIns = 0);

// Lets the screens' background work come back, then the pick dialog it opened (null when none
// is shown).
std::shared_ptr<ui::TableAlert> openedDialog();

// The application launched and logged in, with the service's clock held (holdServiceClock) and the
// edit menu hidden before and after each test.
class AppointmentScreenTest : public BusinessScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace businesstest
