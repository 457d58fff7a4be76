/*
 * Works the lists through the touch and alert drivers. The edit menu is one shared object that
 * outlives a test, so teardown hides it before pressRow in a later test looks at it.
 */
#include "bound_list_test.h"

#include "platform/overlays/alert_view.h"
#include "platform/overlays/menu_controller.h"
#include "platform/testing/drivers.h"
#include "platform/testing/table_driver.h"

namespace businesstest {

void BoundListTest::TearDown()
{
    ui::MenuController::shared().setMenuVisible(false, false);
}

QString BoundListTest::answerAlert()
{
    ui::AlertView *alert = ui::testing::topAlert();
    if (!alert)
        return QString();
    // Copied before the click, because answering can end the alert the pointer refers to.
    const QString message = alert->message();
    alert->clickButtonAtIndex(0);
    ui::testing::pump();
    return message;
}

bool BoundListTest::pressRow(ui::TableView *table, int row, double seconds)
{
    EXPECT_TRUE(ui::testing::longPressRow(table, ui::IndexPath {0, row}, seconds));
    const ui::MenuController &menu = ui::MenuController::shared();
    return menu.isMenuVisible() && menu.visibleItems().size() == 1
        && menu.visibleItems()[0].title == QStringLiteral("删除");
}

} // namespace businesstest
