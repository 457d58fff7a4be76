/*
 * Shows violations page by page, queried either by licence or by plate. Each loadNetPage overload
 * stores its query values and a type flag, from which refresh repeats the same kind of query for
 * the next page. Every appearance empties the list and starts again at page 1, so rows loaded
 * earlier are replaced. Selecting an unpaid violation copies it and opens processing or payment,
 * and the copy is handed over while the segue is prepared.
 */
#include "violation/illegal_info_controller.h"

#include <algorithm>

#include "platform/controllers/segue.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"
#include "violation/illegal_info_cell.h"
#include "violation/illegal_info_texts.h"
#include "violation/illegal_process_controller.h"
#include "violation/payment_controller.h"
#include "violation/scenes/violation_scene_ids.h"

IllegalInfoController::IllegalInfoController() = default;

// Must count before inserting, as it adds the page's rows to those already held. With a total of
// 23, pages of 10, 10 and 3 rows give 10, 20 and 23, and only the last clears hasMore. A negative
// total counts as 0, since the cast would otherwise make it huge.
void IllegalInfoController::appendPage(const IllegalInfoParser &page)
{
    // A failed query gives no rows and a total of 0, which ends the paging as well.
    if (_vcDataItems.size() + page.vc_info.size() >= static_cast<std::size_t>(std::max(page.total, 0)))
        hasMore = false;
    _vcDataItems.insert(_vcDataItems.end(), page.vc_info.begin(), page.vc_info.end());
}

void IllegalInfoController::loadNetPage(int page, const std::string &fzjg, const std::string &jszh)
{
    // Comes first because viewDidLoad sets the page index to 1 and would overwrite the page stored
    // below.
    loadViewIfNeeded();
    _query_fzjg = fzjg;
    _query_jszh = jszh;
    _pageIndex = page;
    appendPage(_api.queryByLicence(page, fzjg, jszh));
    _infoType = 0;
    setTitle(QStringLiteral("交通违法信息"));
}

void IllegalInfoController::loadNetPage(
    int page, const std::string &fzjg, const std::string &hphm, const std::string &hpzl)
{
    loadViewIfNeeded();
    _query_fzjg = fzjg;
    _query_hphm = hphm;
    _query_hpzl = hpzl;
    _pageIndex = page;
    appendPage(_api.queryByPlate(page, fzjg, hphm, hpzl));
    // Makes refresh choose the plate query and its stored values from now on.
    _infoType = 1;
    setTitle(QStringLiteral("非现场违法信息"));
}

void IllegalInfoController::refresh()
{
    // Taken before loading, which appends to the same list; 10 rows shown and 3 more read insert
    // sections 10 to 12.
    const std::size_t shown = _vcDataItems.size();
    if (_infoType == 0)
        loadNetPage(_pageIndex, _query_fzjg, _query_jszh);
    else
        loadNetPage(_pageIndex, _query_fzjg, _query_hphm, _query_hpzl);
    // Moves on only after the load, which stores the page it was given: once page 1 is read, the
    // next refresh asks for page 2.
    ++_pageIndex;
    // A further page only adds sections under the rows shown, which keep their cells; the first
    // page replaces whatever the table showed.
    if (shown > 0)
        tableView()->insertSections(static_cast<int>(shown), static_cast<int>(_vcDataItems.size() - shown));
    else
        tableView()->reloadData();
    stopLoading();
}

void IllegalInfoController::viewDidLoad()
{
    PullRefreshTableViewController::viewDidLoad();
    _pageIndex = 1;
}

void IllegalInfoController::viewWillAppear(bool animated)
{
    PullRefreshTableViewController::viewWillAppear(animated);
    hasMore = true;
    // Has to be empty before refresh, which reloads the whole table only when no rows were held
    // and otherwise inserts sections.
    _vcDataItems.clear();
    _pageIndex = 1;
    refresh();
}

int IllegalInfoController::numberOfSectionsInTableView(ui::TableView *)
{
    // One section per violation with a single row in it, so the section number, not the row,
    // indexes the list.
    return static_cast<int>(_vcDataItems.size());
}

int IllegalInfoController::tableViewNumberOfRowsInSection(ui::TableView *, int)
{
    return 1;
}

ui::TableViewCell *IllegalInfoController::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    ui::TableViewCell *cell
        = tableView->dequeueReusableCellWithIdentifier(IllegalInfo_Cell::kReuseIdentifier, indexPath);
    auto *row = dynamic_cast<IllegalInfo_Cell *>(cell);
    const auto index = static_cast<std::size_t>(indexPath.section);
    if (!row || indexPath.section < 0 || index >= _vcDataItems.size())
        return cell;
    const IllegalInfoNode &node = _vcDataItems[index];
    // Skips labels that are still null, so a cell without one of the outlets can be filled all the
    // same.
    const auto set = [](ui::Label *label, const QString &text) {
        if (label)
            label->setText(text);
    };
    set(row->HPHM, QString::fromStdString(node.HPHM));
    set(row->JSZH, QString::fromStdString(node.JSZH));
    set(row->WFDZ, QString::fromStdString(node.WFDZ));
    set(row->WFSJ, QString::fromStdString(node.WFSJ));
    set(row->WFXW, QString::fromStdString(node.C_WFXW));
    set(row->FKJE, violation::fineText(node));
    set(row->JKBJ, violation::stateText(node));
    return cell;
}

void IllegalInfoController::tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    const auto index = static_cast<std::size_t>(indexPath.section);
    if (indexPath.section < 0 || index >= _vcDataItems.size())
        return;
    // A copy outlives the clearing of the list on the next appearance, and lets prepareForSegue
    // change the authority without touching the listed record.
    _sel_illegal_node = _vcDataItems[index];
    if (_sel_illegal_node.JKBJ == "1") {
        ui::Notice::showMessage(view(), QStringLiteral("已经交款"));
        return;
    }
    // An empty processing time means the violation must be processed first; one already processed
    // goes straight to payment.
    performSegueWithIdentifier(_sel_illegal_node.CLSJ.empty() ? violation::scenes::kIllegalInfoToProcess
                                                              : violation::scenes::kIllegalInfoToPayment,
        this);
}

void IllegalInfoController::prepareForSegue(const ui::Segue &segue, ui::Responder *sender)
{
    PullRefreshTableViewController::prepareForSegue(segue, sender);
    if (ui::text::equalsIgnoringCase(segue.identifier(), std::string(violation::scenes::kIllegalInfoToPayment))) {
        // The next screen gets the authority the query was made with, whatever the record itself
        // carried.
        _sel_illegal_node.FZJG = _query_fzjg;
        if (auto payment = segue.destinationAs<PaymentController>())
            payment->loadPayInfo(_sel_illegal_node);
    } else if (ui::text::equalsIgnoringCase(
                   segue.identifier(), std::string(violation::scenes::kIllegalInfoToProcess))) {
        _sel_illegal_node.FZJG = _query_fzjg;
        if (auto process = segue.destinationAs<IllegalProcessController>())
            process->loadIllegalInfo(_sel_illegal_node);
    }
}
