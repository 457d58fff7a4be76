#pragma once
// The traffic news of one city of the province.

#include <memory>
#include <string>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"
#include "violation/api/traffic_info_parser.h"

// Section 0 is the row of the chosen city, which opens the city picker; each further section is
// one news item of the last load. A pick loads that city's news in the background, also when the
// same city is picked again. One load runs at a time: while it runs the city row and a pick do
// nothing, so the news shown are always those of the city the row names.
class TrafficInfoController : public ui::TableViewController
{
public:
    TrafficInfoController();

    // A new news screen of "Storyboard2" ("sbid_traffic_info"), or null when the scene is missing.
    static std::shared_ptr<TrafficInfoController> create();

    // Opens the pick dialog "请选择所在城市" with the cities of the settings' city table; a pick
    // sets the chosen city, starts its load and redraws the city row at once.
    void showSelectFZJG();
    // Loads the news of the chosen city in the background (nothing while a load runs); on
    // completion the list is replaced (empty after a failure) and a brief notice says when there
    // is no news or why the load failed.
    void QueryInfo();

    // The chosen city's code and name; empty until a city is chosen.
    const std::string &selectedCode() const { return _sel_fzjg; }
    const std::string &selectedName() const { return _sel_fzjg_name; }
    // The last loaded answer.
    const TrafficInfoParser &trafficInfo() const { return _traffic_info_parser; }
    bool isLoading() const { return m_loadGuard.running(); }

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // The city row opens the picker; news rows do nothing.
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

private:
    std::string _sel_fzjg;
    std::string _sel_fzjg_name;
    TrafficInfoParser _traffic_info_parser;
    ActionGuard m_loadGuard;
};
