#pragma once

#include "platform/controllers/view_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/scroll_view.h"

namespace ui {

// A screen whose view is a table, and which is the table's data source, delegate and scroll
// delegate. The default data source and heights serve the table's static content (the cells a
// scene builder handed to setStaticSections), so a static screen only overrides the did-select
// call. The table reloads on the controller's first appearance.
class TableViewController : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public ScrollViewDelegate
{
public:
    explicit TableViewController(TableViewStyle style = TableViewStyle::Plain);
    ~TableViewController() override;

    // The table (the controller's view), loaded on first use.
    TableView *tableView();

    void viewWillAppear(bool animated) override;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int tableViewNumberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    QString tableViewTitleForHeaderInSection(TableView *tableView, int section) override;
    QString tableViewTitleForFooterInSection(TableView *tableView, int section) override;
    // A static cell's preferred height when it has one, else the table's row height.
    double tableViewHeightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    View *createView() override;

private:
    TableViewStyle m_style;
    bool m_appeared = false;
};

} // namespace ui
