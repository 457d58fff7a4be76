/*
 * Brings the application up against the fake service and drives the violation list for the tests.
 * The base set-up registers the scenes, which has to precede the launch; the screen set-up then
 * logs in and fills tabs, on which the opening helpers rely. A list is made from its scene, told
 * what to load and only then pushed, so its appearance loads page 1 a second time. Copies of
 * violations go straight into the fake's world, where only later loads find them.
 */
#include "violation_screen_fixture.h"

#include <algorithm>
#include <vector>

#include "app/kit/storyboard_ids.h"
#include "app/scenes/app_scenes.h"
#include "fakeservice/world.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/itemviews/table_view.h"
#include "platform/overlays/notice.h"
#include "platform/testing/drivers.h"
#include "violation/illegal_info_controller.h"
#include "violation/scenes/violation_scenes.h"

namespace violationtest {

void ViolationAppTest::SetUp()
{
    ASSERT_TRUE(app.ok()) << app.error();
    addSceneRegistrar(&registerViolationScenes);
    // The history is shared by the whole process, so notices of an earlier test would otherwise
    // show up in the checks.
    ui::Notice::clearHistory();
}

void ViolationScreenTest::SetUp()
{
    ViolationAppTest::SetUp();
    if (HasFatalFailure())
        return;
    tabs = app.launchAndLogin(QStringLiteral("demo01"), QStringLiteral("demo123"));
    ASSERT_TRUE(tabs);
    ui::Notice::clearHistory();
}

std::shared_ptr<IllegalInfoController> ViolationScreenTest::makeList()
{
    return std::dynamic_pointer_cast<IllegalInfoController>(
        ui::Storyboard::named(app::scenes::kMainStoryboard)
            .instantiateViewControllerWithIdentifier(app::scenes::kViolationList));
}

std::shared_ptr<IllegalInfoController> ViolationScreenTest::push(std::shared_ptr<IllegalInfoController> list)
{
    if (!list || !tabs->navigationController())
        return nullptr;
    tabs->navigationController()->pushViewController(list, true);
    ui::testing::pump(50);
    return app.waitForScreen<IllegalInfoController>();
}

std::shared_ptr<IllegalInfoController> ViolationScreenTest::openLicenceList(
    const std::string &jszh, const std::string &fzjg)
{
    auto list = makeList();
    if (!list)
        return nullptr;
    list->loadNetPage(1, fzjg, jszh);
    return push(list);
}

std::shared_ptr<IllegalInfoController> ViolationScreenTest::openPlateList(
    const std::string &hphm, const std::string &hpzl)
{
    auto list = makeList();
    if (!list)
        return nullptr;
    // The fourth argument, the plate type, makes this a plate query; the plate takes the place of
    // the licence number.
    list->loadNetPage(1, kAuthority, hphm, hpzl);
    return push(list);
}

void ViolationScreenTest::pullUp(IllegalInfoController &list)
{
    ui::TableView *table = list.tableView();
    table->beginDragging();
    // The offset lies 60 beyond the end of the list and its footer. With content 1000, inset 50
    // and height 600 it is 510; a short list of 300 would give -190, so at least 60 is pulled.
    const double y = table->contentSize().height() + table->contentInset().bottom - table->bounds().height() + 60;
    table->setContentOffset(QPointF(0, std::max(y, 60.0)));
    table->endDragging();
    ui::testing::pump(50);
    // The footer settles after its animation.
    ui::testing::waitUntil([&] { return !list.isLoading(); });
}

void ViolationScreenTest::copyViolation(
    const std::string &model, const std::string &prefix, int count, const std::string &jszh)
{
    const auto rows = app.fake().world().query("SELECT * FROM violations WHERE XH = ?1", {model});
    ASSERT_EQ(rows.size(), 1u);
    for (int i = 1; i <= count; ++i) {
        fake::Row row = rows.front();
        row["XH"] = prefix + std::to_string(i);
        row["JSZH"] = jszh;
        std::string columns;
        std::string marks;
        std::vector<std::string> values;
        for (const auto &[column, value] : row) {
            columns += (columns.empty() ? "" : ", ") + column;
            values.push_back(value);
            // Marks are numbered from the values already stored, so ?1 belongs to the first column
            // whatever the order of the row.
            marks += (marks.empty() ? "?" : ", ?") + std::to_string(values.size());
        }
        app.fake().world().execute("INSERT INTO violations (" + columns + ") VALUES (" + marks + ")", values);
    }
}

void ViolationScreenTest::tapRow(IllegalInfoController &list, int section)
{
    list.tableView()->userTapRowAtIndexPath(ui::IndexPath::forRow(0, section));
    ui::testing::pump(50);
}

} // namespace violationtest
