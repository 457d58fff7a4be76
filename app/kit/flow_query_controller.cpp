/*
 * Turns the answers of a subclass into a table of choice rows and cards, and carries picks and
 * queries back into that table. A tap leads to choiceSelected or cardSelected; showPick serves a
 * choice that needs a list and redraws once the pick is stored. A query goes through runGuarded,
 * and its completion installs the result before showResult redraws and reports. The table is laid
 * out from cardCount, so that count must agree with the result on display at each reload.
 */
#include "app/kit/flow_query_controller.h"

#include "app/kit/exapi.h"
#include "app/kit/select_dialog_controller.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/text.h"
#include "platform/views/label.h"

const QString FlowQueryController::kNothingFound = QStringLiteral("没有查询到信息");

FlowQueryController::FlowQueryController(double cardHeight, FailureShown failureShown)
    : m_cardHeight(cardHeight), m_failureShown(failureShown)
{ }

int FlowQueryController::numberOfSectionsInTableView(ui::TableView *)
{
    return 1 + static_cast<int>(cardCount());
}

int FlowQueryController::tableViewNumberOfRowsInSection(ui::TableView *, int section)
{
    return section == 0 ? 2 : 1;
}

ui::TableViewCell *FlowQueryController::tableViewCellForRowAtIndexPath(
    ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        ui::TableViewCell *cell
            = tableView->dequeueReusableCellWithIdentifier(choiceRowIdentifier(indexPath.row), indexPath);
        const QString text = choiceRowText(indexPath.row);
        if (!text.isEmpty())
            cell->textLabel()->setText(text);
        return cell;
    }
    // Section 0 is taken by the choices, so section 1 shows card 0 and section 3 shows card 2.
    return cardCell(tableView, indexPath, static_cast<std::size_t>(indexPath.section - 1));
}

double FlowQueryController::tableViewHeightForRowAtIndexPath(ui::TableView *, const ui::IndexPath &indexPath)
{
    return indexPath.section == 0 ? kChoiceRowHeight : m_cardHeight;
}

void FlowQueryController::tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath)
{
    // The highlight goes again: a dialog or the next screen is the row's whole answer.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section == 0) {
        choiceSelected(indexPath.row);
        return;
    }
    const auto card = static_cast<std::size_t>(indexPath.section - 1);
    // Keeps cardSelected to indexes below the present cardCount, so subclasses can index their
    // result with it.
    if (card < cardCount())
        cardSelected(card);
}

void FlowQueryController::showPick(
    const QString &title, const QStringList &texts, std::function<void(std::size_t row)> picked)
{
    // The dialog holds the screen only weakly, so an open dialog does not keep a closed screen
    // alive. shared_from_this needs a screen already owned by a shared_ptr, which rules out calls
    // from a constructor.
    std::weak_ptr<FlowQueryController> weak = std::static_pointer_cast<FlowQueryController>(shared_from_this());
    const auto count = static_cast<std::size_t>(texts.size());
    auto dialog = std::make_shared<SelectDialogController>(
        title, texts, [weak, count, picked = std::move(picked)](const ui::IndexPath &indexPath) {
            const auto self = weak.lock();
            // The row is checked against the size of the list the dialog was opened with: three
            // texts let rows 0 to 2 through.
            if (!self || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= count)
                return;
            // The pick is stored before the reload, since the redraw asks choiceRowText for the
            // new text.
            picked(static_cast<std::size_t>(indexPath.row));
            self->tableView()->reloadData();
        });
    dialog->show();
}

bool FlowQueryController::runGuarded(std::function<void()> work, std::function<void()> completion)
{
    // The completion made by runQuery captures a bare this and a reference to a field of the
    // screen; it relies on the owning pointer passed here to keep both valid.
    return runGuardedAsyncThenMain(std::static_pointer_cast<FlowQueryController>(shared_from_this()),
        &FlowQueryController::m_queryGuard, std::move(work), std::move(completion));
}

void FlowQueryController::showResult(bool success, bool nothingFound, const std::string &error)
{
    // Comes before the branches because a failed call has replaced the shown result too, and the
    // cards must follow it.
    tableView()->reloadData();
    if (success) {
        if (nothingFound)
            ui::Notice::showMessage(view(), kNothingFound);
        return;
    }
    if (m_failureShown == FailureShown::MessageBox)
        EXAPI::MessageBox(ui::text::fromUtf8(error));
    else
        ui::Notice::showMessage(view(), ui::text::fromUtf8(error));
}
