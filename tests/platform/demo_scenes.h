#pragma once

// Small demonstration scenes for the controller, navigation, storyboard and table tests. They
// are built the way the application's scene builders build theirs: a screen class holding the
// logic, a builder function making its views, and registrations in a storyboard.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/tab_bar_controller.h"
#include "platform/controllers/view_controller.h"
#include "platform/itemviews/index_path.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/itemviews/table_view_controller.h"

namespace ui {
class Label;
class Button;
} // namespace ui

namespace demo {

// The storyboard the demo scenes live in.
constexpr const char *kStoryboard = "DemoStoryboard";

// Shared log of lifecycle calls, "<name>:<event>".
std::vector<std::string> &lifecycleLog();

// Counts and logs its lifecycle calls.
class RecordingController : public ui::ViewController
{
public:
    explicit RecordingController(std::string name = "plain") : m_name(std::move(name)) { }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    const std::string &name() const { return m_name; }
    int didLoadCount = 0;
    int willAppearCount = 0;

private:
    std::string m_name;
};

// Shows one item handed over by an entry operation before its view loads.
class DetailController : public RecordingController
{
public:
    DetailController() : RecordingController("detail") { }
    // Entry operation: keeps the item; shown once the view has loaded.
    void loadItem(const QString &item);
    void viewDidLoad() override;

    QString item;
    bool viewLoadedAtEntry = true;
    ui::Label *itemLabel = nullptr; // outlet
};

// An entry operation that loads the view itself: loadView, fields, then viewDidLoad.
class SelfLoadingController : public RecordingController
{
public:
    SelfLoadingController() : RecordingController("selfloading") { }
    void loadWithTitle(const QString &title, bool callViewDidLoad);
    void viewDidLoad() override;

    ui::Label *titleLabel = nullptr; // outlet
    int gesturesAttached = 0;        // what a second viewDidLoad would double
};

// Performs segues and hands data over in prepareForSegue, comparing identifiers without regard
// to case.
class MenuController : public RecordingController
{
public:
    MenuController() : RecordingController("menu") { }
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    QString nextItem = QStringLiteral("第一项");
    std::vector<std::string> preparedIdentifiers;
    ui::Responder *lastSender = nullptr;
    ui::Button *detailButton = nullptr; // outlet; wired to the "ShowDetail" segue
};

// A static table: three sections of pre-built right-detail cells; records (section, row) taps.
class StaticTableController : public ui::TableViewController
{
public:
    StaticTableController() : ui::TableViewController(ui::TableViewStyle::Grouped) { }
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    std::vector<ui::IndexPath> taps;
    ui::TableViewCell *emailCell = nullptr; // outlet at (1, 1)
};

// A prototype cell with one label of its own whose design text is "无需缴费".
class CardCell : public ui::TableViewCell
{
public:
    CardCell();
    ui::Label *payTitle; // outlet
};

struct Card
{
    QString title;
    bool needsPayment = false;
};

// A dynamic table of cards from the prototype "Card_Cell" (40-point first section, 120-point
// cards). The cell step sets the pay title only for cards that need payment, as screens that
// leave the design text in place do.
class CardListController : public ui::TableViewController
{
public:
    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    std::vector<Card> cards;
};

// Appointment sections of five rows each under a choice row; a tap highlights a whole section
// (multiple selection), a tap on a highlighted row takes the section's highlight away.
class SectionListController : public ui::TableViewController
{
public:
    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    QString tableViewTitleForFooterInSection(ui::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    void selectSection(int section);
    void cancelSelectSection(int section);

    int appointments = 3;
    int rememberedSection = 0;
};

// A tab bar whose navigation item shows the tapped tab's title for tags 1 to 5.
class TabsController : public ui::TabBarController
{
public:
    void tabBarDidSelectItem(ui::TabBar *tabBar, ui::TabBarItem *item) override;
    std::vector<int> tappedTags;
};

// Registers the scenes in the demo storyboard (idempotent): "sbid_menu" (initial), "sbid_detail",
// "sbid_selfloading", "sbid_static", "sbid_cards", "sbid_sections", "sbid_tabs" with tabs
// "sbid_menu" (tag 1) and "sbid_static" (tag 2), and the segues "ShowDetail" (push, wired to
// the menu's button), "ReplaceWithTabs" (root in a new navigation controller), "PresentDetail"
// (modal) from the menu, "OpenEmail" (push, wired to the static table's e-mail row) and
// "BackToMenu" (pop back) from the detail.
void registerDemoScenes();

} // namespace demo
