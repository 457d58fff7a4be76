/*
 * Shows a copied list of texts in a one-section table and turns a tap into a choice. The texts,
 * the callback and the delegate are set after create() and should be in place before the table
 * shows, since setting them does not reload it. A tap passes through the callback, the delegate
 * and the pop in that order, and the callback can stop it.
 */
#include "app/kit/select_list_view_controller.h"

#include "app/kit/list_cell.h"
#include "app/kit/storyboard_ids.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/storyboard.h"
#include "platform/views/label.h"

SelectListViewController::SelectListViewController() : ui::TableViewController(ui::TableViewStyle::Plain) { }

std::shared_ptr<SelectListViewController> SelectListViewController::create()
{
    // The cast also gives null when the scene holds another class, so callers must test the
    // result.
    return std::dynamic_pointer_cast<SelectListViewController>(
        ui::Storyboard::named(app::scenes::kMainStoryboard)
            .instantiateViewControllerWithIdentifier(app::scenes::kSelectList));
}

void SelectListViewController::loadWithTitle(
    const QString &title, const QStringList &dataArrayArr, EventBlock eventBlock)
{
    setTitle(title);
    listData = dataArrayArr;
    _eventBlock = std::move(eventBlock);
}

void SelectListViewController::setListDelegte(std::shared_ptr<SelectListDelegate> delegate)
{
    list_delegate = std::move(delegate);
}

int SelectListViewController::numberOfSectionsInTableView(ui::TableView *)
{
    return 1;
}

int SelectListViewController::tableViewNumberOfRowsInSection(ui::TableView *, int)
{
    return static_cast<int>(listData.size());
}

ui::TableViewCell *SelectListViewController::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    ui::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(List_Cell::kReuseIdentifier, indexPath);
    if (auto *row = dynamic_cast<List_Cell *>(cell)) {
        if (indexPath.row >= 0 && indexPath.row < listData.size())
            row->title->setText(listData.at(indexPath.row));
    }
    return cell;
}

double SelectListViewController::tableViewHeightForRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &)
{
    // Rows take the table's own height, so changing rowHeight on the table changes all of them.
    return tableView->rowHeight();
}

void SelectListViewController::tableViewDidSelectRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= listData.size())
        return;
    // Copied before the callback runs, because listData is public and the callback may replace it;
    // the delegate still gets the text that was tapped.
    const QString text = listData.at(indexPath.row);
    // A missing callback counts as a yes. On a no, the delegate hears nothing and the screen
    // stays.
    if (_eventBlock && !_eventBlock(indexPath))
        return;
    if (list_delegate)
        list_delegate->RecvSelectedWithText(text);
    // Outside a navigation stack the delegate has still been told, but nothing is popped.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
