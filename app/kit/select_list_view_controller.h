#pragma once
// The pick list: a full screen of texts pushed on the navigation stack.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/itemviews/table_view_controller.h"

// Told of the text chosen in a pick list.
class SelectListDelegate
{
public:
    virtual ~SelectListDelegate() = default;
    virtual void RecvSelectedWithText(const QString &text) = 0;
};

// One section with one row per text ("List_Cell" prototype). A choice asks the choice callback
// first (an answer of no keeps the screen as it is), then tells the delegate and pops the screen.
class SelectListViewController : public ui::TableViewController
{
public:
    // Answers whether the choice of the row at the index path stands.
    using EventBlock = std::function<bool(const ui::IndexPath &)>;

    SelectListViewController();

    // A new pick list from "MainStoryboard", scene "sbid_SelectListView" (null when the scene
    // is not registered).
    static std::shared_ptr<SelectListViewController> create();

    // Sets the title, keeps a copy of the texts as listData and the choice callback (may be empty).
    void loadWithTitle(const QString &title, const QStringList &dataArrayArr, EventBlock eventBlock);
    // Keeps the delegate (held strongly; may be null).
    void setListDelegte(std::shared_ptr<SelectListDelegate> delegate);

    // The texts, one row each.
    QStringList listData;

    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

private:
    EventBlock _eventBlock;
    std::shared_ptr<SelectListDelegate> list_delegate;
};
