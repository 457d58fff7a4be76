#pragma once
// The violations of one driving licence, or the unpaid violations of one vehicle, page by page.

#include <string>
#include <vector>

#include "app/kit/pull_refresh_table_view_controller.h"
#include "violation/api/illegal_info_api.h"
#include "violation/api/illegal_info_node.h"

// One section per loaded violation, one row each. Every appearance starts the list over with
// page 1; pulling up appends the next page until the service has no more. An unpaid, unprocessed
// violation opens processing, an unpaid processed one opens payment; the violation handed on
// carries the issuing authority of this list's query. Page queries block the main thread.
class IllegalInfoController : public PullRefreshTableViewController
{
public:
    IllegalInfoController();

    // Loads the view if needed, then page `page` of the violations of licence number `jszh`
    // (header authority `fzjg`) and appends it; the title becomes "交通违法信息". A failed query
    // appends nothing and ends the paging.
    void loadNetPage(int page, const std::string &fzjg, const std::string &jszh);
    // The same for the unpaid violations of plate `hphm` of plate type `hpzl`; the title becomes
    // "非现场违法信息".
    void loadNetPage(int page, const std::string &fzjg, const std::string &hphm, const std::string &hpzl);

    // Loads page pageIndex() of the current query, advances the page, redraws and ends the load.
    void refresh() override;

    void viewDidLoad() override;
    // Empties the list, allows paging again and loads page 1.
    void viewWillAppear(bool animated) override;
    void prepareForSegue(const ui::Segue &segue, ui::Responder *sender) override;

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // A paid violation ("JKBJ" "1") shows "已经交款"; otherwise processing or payment opens.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    const std::vector<IllegalInfoNode> &items() const { return _vcDataItems; }
    const IllegalInfoNode &selectedNode() const { return _sel_illegal_node; }
    int pageIndex() const { return _pageIndex; }
    int infoType() const { return _infoType; }

private:
    // Appends a loaded page and ends the paging once every matching violation is here.
    void appendPage(const IllegalInfoParser &page);

    IllegalInfo_API _api;
    std::vector<IllegalInfoNode> _vcDataItems;
    IllegalInfoNode _sel_illegal_node;
    std::string _query_fzjg;
    std::string _query_jszh;
    std::string _query_hphm;
    std::string _query_hpzl;
    int _pageIndex = 1;
    int _infoType = 0;
};
