/*
 * Supplies the screens and the storyboard that platform tests navigate through.
 * registerDemoScenes() ties each controller class to a builder, a configure function or both, and
 * then names the segues between the scenes. Builders create the views and fill the outlets, and
 * the controllers use those outlets later, so a scene's builder has to run before its viewDidLoad.
 * Configure functions touch only titles and bar items, never the view. The recording controllers
 * all write to one log, which shows the order of calls across screens.
 */
#include "demo_scenes.h"

#include "platform/controllers/segue.h"
#include "platform/controllers/storyboard.h"
#include "platform/controllers/tab_bar_item.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/button.h"
#include "platform/views/label.h"
#include "platform/views/view.h"

namespace demo {

// The log is created on first use and handed out by reference, so callers can also empty it.
// Nothing here clears it: entries pile up until a caller does.
std::vector<std::string> &lifecycleLog()
{
    static std::vector<std::string> log;
    return log;
}

namespace {

// Builds entries such as "menu:didLoad" from the controller's name and the event.
void record(const std::string &name, const char *event)
{
    lifecycleLog().push_back(name + ":" + event);
}

// The new label belongs to parent; the returned pointer is for filling an outlet, not for
// deleting.
ui::Label *addLabel(ui::View *parent, const QRectF &frame, const QString &text)
{
    auto *label = new ui::Label(parent);
    label->setFrame(frame);
    label->setText(text);
    return label;
}

} // namespace

// ---- recording ----------------------------------------------------------------------------

void RecordingController::viewDidLoad()
{
    // The base class runs first in each of these overrides, so a log entry means that its part of
    // the step is done.
    ui::ViewController::viewDidLoad();
    ++didLoadCount;
    record(m_name, "didLoad");
}
void RecordingController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    ++willAppearCount;
    record(m_name, "willAppear");
}
void RecordingController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    record(m_name, "didAppear");
}
void RecordingController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    record(m_name, "willDisappear");
}
void RecordingController::viewDidDisappear(bool animated)
{
    ui::ViewController::viewDidDisappear(animated);
    record(m_name, "didDisappear");
}

// ---- detail, self-loading, menu -----------------------------------------------------------

void DetailController::loadItem(const QString &text)
{
    // Notes whether the view existed before the item arrived. The item is only stored, because
    // itemLabel is still null until the builder has run; viewDidLoad copies it to the label.
    viewLoadedAtEntry = isViewLoaded();
    item = text;
}

void DetailController::viewDidLoad()
{
    RecordingController::viewDidLoad();
    // Replaces the design text in every case, so a screen that was given no item shows an empty
    // label.
    itemLabel->setText(item);
}

void SelfLoadingController::loadWithTitle(const QString &title, bool callViewDidLoad)
{
    // Must come first: the builder creates titleLabel while the view loads, and the setText call
    // below would otherwise go through a null pointer.
    loadView();
    setTitle(title);
    titleLabel->setText(title);
    // Lets a test choose whether this entry operation runs viewDidLoad itself. Each run adds one
    // to gesturesAttached, so a value of 2 reveals a second run.
    if (callViewDidLoad) {
        viewDidLoad();
    }
}

void SelfLoadingController::viewDidLoad()
{
    RecordingController::viewDidLoad();
    ++gesturesAttached;
}

void MenuController::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    // Recorded before the identifier is compared, so segues that hand over nothing are listed too,
    // in their original spelling.
    preparedIdentifiers.push_back(segue.identifier());
    lastSender = sender;
    const QString identifier = QString::fromStdString(segue.identifier());
    if (identifier.compare(QLatin1String("showdetail"), Qt::CaseInsensitive) == 0
        || identifier.compare(QLatin1String("presentdetail"), Qt::CaseInsensitive) == 0) {
        // The cast result is tested, so a segue with a matching name but another kind of
        // destination is left alone.
        if (auto detail = segue.destinationAs<DetailController>()) {
            detail->loadItem(nextItem);
        }
    }
}

// ---- tables -------------------------------------------------------------------------------

void StaticTableController::tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // Keeps every tap in order, repeated taps on one row included.
    taps.push_back(indexPath);
}

// The label is created once per cell, not once per row, and starts with its design text.
CardCell::CardCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, "Card_Cell")
{
    payTitle = addLabel(contentView(), QRectF(200, 10, 100, 20), QStringLiteral("无需缴费"));
    payTitle->setObjectName(QStringLiteral("payTitle"));
}

int CardListController::numberOfSectionsInTableView(ui::TableView *)
{
    return 2;
}

int CardListController::tableViewNumberOfRowsInSection(ui::TableView *, int section)
{
    // Section 0 is the single choice row; the cards fill section 1, one per row.
    return section == 0 ? 1 : static_cast<int>(cards.size());
}

ui::TableViewCell *CardListController::tableViewCellForRowAtIndexPath(
    ui::TableView *table, const ui::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        ui::TableViewCell *cell = table->dequeueReusableCellWithIdentifier("rid_select", indexPath);
        cell->textLabel()->setText(QStringLiteral("选择车辆"));
        return cell;
    }
    // The cast is unchecked and holds because buildCards registers "Card_Cell" with a factory that
    // makes CardCell objects. Registering another class under that name would break it.
    auto *cell = static_cast<CardCell *>(table->dequeueReusableCellWithIdentifier("Card_Cell", indexPath));
    // The row can index cards directly because section 1 reports exactly cards.size() rows. After
    // cards changes, the table has to be reloaded before it asks for cells again.
    const Card &card = cards[static_cast<std::size_t>(indexPath.row)];
    cell->textLabel()->setText(card.title);
    if (card.needsPayment) {
        cell->payTitle->setText(QStringLiteral("需要缴费"));
    }
    return cell;
}

double CardListController::tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    return indexPath.section == 0 ? 40 : 120;
}

int SectionListController::numberOfSectionsInTableView(ui::TableView *)
{
    // The choice row's section comes on top of the appointments: the default of 3 gives 4
    // sections, with the appointments numbered 1 to 3.
    return 1 + appointments;
}

int SectionListController::tableViewNumberOfRowsInSection(ui::TableView *, int section)
{
    return section == 0 ? 1 : 5;
}

ui::TableViewCell *SectionListController::tableViewCellForRowAtIndexPath(
    ui::TableView *table, const ui::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        return table->dequeueReusableCellWithIdentifier("SELECT_CELL", indexPath);
    }
    ui::TableViewCell *cell
        = table->dequeueReusableCellWithIdentifier(indexPath.row == 0 ? "TITLE_CELL" : "ROW_CELL", indexPath);
    // The tag carries the section number, so the appointment can be told from the cell alone.
    // Choice cells return above without one.
    cell->setTag(indexPath.section);
    return cell;
}

QString SectionListController::tableViewTitleForFooterInSection(ui::TableView *, int section)
{
    return section == 0 ? QString() : QStringLiteral("---长按解除预约---");
}

void SectionListController::tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // A tap on the choice row leaves the highlighted appointment as it is. It also keeps 0 free to
    // mean that no section is remembered.
    if (indexPath.section != 0) {
        selectSection(indexPath.section);
    }
}

void SectionListController::tableViewDidDeselectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    // The table reports one deselected row; the rest of its section is cleared here so that the
    // highlight goes as a whole.
    cancelSelectSection(indexPath.section);
}

void SectionListController::selectSection(int section)
{
    ui::TableView *table = tableView();
    // The upper bound matters when appointments has shrunk: with section 3 remembered and only 2
    // sections left, asking for its rows would address a section that is gone.
    if (rememberedSection != 0 && rememberedSection < table->numberOfSections()) {
        cancelSelectSection(rememberedSection);
    }
    // Finds the section's rows through its rectangle and selects them one by one. This relies on
    // selectRowAtIndexPath not calling tableViewDidSelectRowAtIndexPath again, which would lead
    // back here without end.
    for (const ui::IndexPath &path : table->indexPathsForRowsInRect(table->rectForSection(section))) {
        table->selectRowAtIndexPath(path, true, ui::TableViewScrollPosition::None);
    }
    rememberedSection = section;
}

void SectionListController::cancelSelectSection(int section)
{
    ui::TableView *table = tableView();
    for (const ui::IndexPath &path : table->indexPathsForRowsInRect(table->rectForSection(section))) {
        table->deselectRowAtIndexPath(path, true);
    }
}

void TabsController::tabBarDidSelectItem(ui::TabBar *, ui::TabBarItem *item)
{
    // Every tag is recorded, also those outside 1 to 5 that leave the title unchanged.
    tappedTags.push_back(item->tag());
    if (item->tag() >= 1 && item->tag() <= 5) {
        navigationItem().setTitle(item->title());
    }
}

// ---- scene builders -----------------------------------------------------------------------

namespace {

void configureMenu(MenuController &menu)
{
    menu.setTitle(QStringLiteral("菜单"));
    // The last argument is the tag that tabBarDidSelectItem tests, so it has to stay within 1 to 5
    // for the title to follow the tab.
    menu.tabBarItem().set(QStringLiteral("菜单"), QStringLiteral("tab_menu.png"), 1);
}

void buildMenu(MenuController &menu)
{
    auto *button = new ui::Button(menu.view());
    button->setFrame(QRectF(20, 20, 280, 44));
    button->setTitle(QStringLiteral("详情"));
    menu.detailButton = button;
    // The button finds its segue by name, so this text must match the one given to defineSegue for
    // "sbid_menu".
    menu.connectSegue(button, "ShowDetail");
}

void buildDetail(DetailController &detail)
{
    detail.setTitle(QStringLiteral("详情"));
    detail.itemLabel = addLabel(detail.view(), QRectF(20, 20, 280, 30), QStringLiteral("设计文字"));
}

void buildSelfLoading(SelfLoadingController &screen)
{
    screen.titleLabel = addLabel(screen.view(), QRectF(20, 20, 280, 30), QString());
}

// The cell gets no parent here; it finds its place when the caller puts it into a section.
ui::TableViewCell *rightDetail(const QString &text, const QString &detail)
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::RightDetail);
    cell->textLabel()->setText(text);
    cell->detailTextLabel()->setText(detail);
    return cell;
}

void configureStatic(StaticTableController &screen)
{
    screen.setTitle(QStringLiteral("个人信息"));
    screen.tabBarItem().set(QStringLiteral("我的"), QStringLiteral("tab_mine.png"), 2);
}

void buildStatic(StaticTableController &screen)
{
    // Made ahead of the section list because it is needed three times: as outlet, as segue source
    // and as a row.
    screen.emailCell = rightDetail(QStringLiteral("电子邮箱"), QString());
    screen.connectSegue(screen.emailCell, "OpenEmail");
    auto *exitCell = rightDetail(QStringLiteral("退出"), QString());
    exitCell->setPreferredHeight(60);
    // Position decides the index path: the sections have 2, 3 and 1 rows, so the e-mail cell is at
    // (1, 1) and the exit cell at (2, 0). Inserting a row before either one shifts it.
    screen.tableView()->setStaticSections({
        {{rightDetail(QStringLiteral("姓名"), QStringLiteral("张三")),
             rightDetail(QStringLiteral("身份证"), QString())},
            {}, {}},
        {{rightDetail(QStringLiteral("手机"), QString()), screen.emailCell,
             rightDetail(QStringLiteral("区县"), QString())},
            {}, QStringLiteral("联系方式")},
        {{exitCell}, {}, {}},
    });
}

void buildCards(CardListController &screen)
{
    // The table calls the factory when it needs a new cell. The cell is given the same identifier
    // as the prototype so that both agree on reuse.
    screen.tableView()->registerPrototype(
        "rid_select", [] { return new ui::TableViewCell(ui::TableViewCellStyle::Default, "rid_select"); });
    screen.tableView()->registerPrototype("Card_Cell", [] { return new CardCell(); });
}

void buildSections(SectionListController &screen)
{
    ui::TableView *table = screen.tableView();
    // selectSection highlights five rows at a time, which single selection would reduce to the
    // last one.
    table->setAllowsMultipleSelection(true);
    for (const char *id : {"SELECT_CELL", "TITLE_CELL", "ROW_CELL"}) {
        // Each factory captures its own copy of the name, since it is called long after this loop
        // has ended.
        const std::string reuse = id;
        table->registerPrototype(
            reuse, [reuse] { return new ui::TableViewCell(ui::TableViewCellStyle::RightDetail, reuse); });
    }
}

void configureTabs(TabsController &tabs)
{
    tabs.navigationItem().setTitle(QStringLiteral("首页"));
}

} // namespace

void registerDemoScenes()
{
    ui::Storyboard &board = ui::Storyboard::named(kStoryboard);
    // Clearing first makes a repeated call start from an empty storyboard instead of adding to the
    // earlier registrations.
    board.clear();
    board.registerScene<MenuController>("sbid_menu", buildMenu, configureMenu);
    board.registerScene<DetailController>("sbid_detail", buildDetail);
    board.registerScene<SelfLoadingController>("sbid_selfloading", buildSelfLoading);
    board.registerScene<StaticTableController>("sbid_static", buildStatic, configureStatic);
    board.registerScene<CardListController>("sbid_cards", buildCards);
    board.registerScene<SectionListController>("sbid_sections", buildSections);
    // The empty braces stand for the builder: the tabs scene makes no views of its own and has
    // only a configure step.
    board.registerScene<TabsController>("sbid_tabs", {}, configureTabs);
    board.setInitialScene("sbid_menu");
    board.defineSegue("sbid_menu", "ShowDetail", ui::SegueKind::Push, "sbid_detail");
    board.defineSegue("sbid_menu", "PresentDetail", ui::SegueKind::Present, "sbid_detail");
    board.defineSegue("sbid_menu", "ReplaceWithTabs", ui::SegueKind::ReplaceRootInNavigation, "sbid_tabs");
    // Leads to the same detail scene as the two menu segues, but StaticTableController does not
    // override prepareForSegue, so no item is handed over on this way.
    board.defineSegue("sbid_static", "OpenEmail", ui::SegueKind::Push, "sbid_detail");
    board.defineSegue("sbid_detail", "BackToMenu", ui::SegueKind::PopBack, "sbid_menu");
    // Both tabs reuse scenes registered above; their titles and tags 1 and 2 come from
    // configureMenu and configureStatic.
    board.defineSegue("sbid_tabs", "tab1", ui::SegueKind::TabRelationship, "sbid_menu");
    board.defineSegue("sbid_tabs", "tab2", ui::SegueKind::TabRelationship, "sbid_static");
}

} // namespace demo
