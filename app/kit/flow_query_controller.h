#pragma once
// The screen shape the business-progress queries share: a table whose section 0 holds two choice
// rows and whose every further section is the card of one application the last query found.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "app/kit/action_guard.h"
#include "platform/itemviews/table_view_controller.h"

// A subclass says how many cards there are, fills the rows and answers the taps; the base lays the
// table out (two 40-point choice rows, one card of the subclass's height per section, no titles),
// runs one query at a time and tells the user how a query ended. Main thread only.
class FlowQueryController : public ui::TableViewController
{
public:
    // Height of the two choice rows of section 0.
    static constexpr double kChoiceRowHeight = 40.0;
    // The notice of a query that succeeded and found nothing.
    static const QString kNothingFound;

    // How a failed query shows the API object's error text.
    enum class FailureShown
    {
        MessageBox,
        Notice
    };

    // 1 + the number of cards.
    int numberOfSectionsInTableView(ui::TableView *tableView) override;
    // Two choice rows in section 0, one card in every further section.
    int tableViewNumberOfRowsInSection(ui::TableView *tableView, int section) override;
    ui::TableViewCell *tableViewCellForRowAtIndexPath(
        ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;
    // Row 0 or 1 of section 0 makes that choice; a card row acts on its card (section k: card k - 1).
    void tableViewDidSelectRowAtIndexPath(ui::TableView *tableView, const ui::IndexPath &indexPath) override;

    // True while a query's call runs.
    bool queryRunning() const { return m_queryGuard.running(); }

protected:
    FlowQueryController(double cardHeight, FailureShown failureShown);

    virtual std::size_t cardCount() const = 0;
    // The reuse identifier of choice row 0 or 1, and what its text label shows ("" keeps the
    // row's design text).
    virtual const char *choiceRowIdentifier(int row) const = 0;
    virtual QString choiceRowText(int row) const = 0;
    // The cell showing card `card`.
    virtual ui::TableViewCell *cardCell(ui::TableView *tableView, const ui::IndexPath &indexPath, std::size_t card) = 0;
    virtual void choiceSelected(int row) = 0;
    virtual void cardSelected(std::size_t card) = 0;

    // Shows the pick dialog `title` listing `texts` (an empty list gives an empty dialog); a pick
    // calls `picked` with its row, and only while the screen lives (so `picked` may use the screen
    // without holding it), then redraws the table. Cancelling calls nothing.
    void showPick(const QString &title, const QStringList &texts, std::function<void(std::size_t row)> picked);

    // Runs one query: `call` on a new API object on the global queue; then, on the main thread,
    // what it returned replaces `shown` (a field of the screen, which lives until then) whole, the
    // table is redrawn, and the user is told how it ended: nothing more when it found something,
    // the notice kNothingFound when it succeeded and `nothingFound` says so of the result, the API
    // object's error text when it failed (by the screen's FailureShown). A query asked for while
    // one runs is ignored: false, nothing sent.
    template <class Api, class Parser>
    bool runQuery(std::function<Parser(Api &)> call, Parser &shown, bool (*nothingFound)(const Parser &))
    {
        auto api = std::make_shared<Api>();
        auto result = std::make_shared<Parser>();
        return runGuarded([api, result, call] { *result = call(*api); },
            [this, api, result, &shown, nothingFound] {
                shown = std::move(*result);
                showResult(api->_success, nothingFound(shown), api->error);
            });
    }

private:
    bool runGuarded(std::function<void()> work, std::function<void()> completion);
    // Redraws the table from the result just installed, then tells how the query ended.
    void showResult(bool success, bool nothingFound, const std::string &error);

    double m_cardHeight;
    FailureShown m_failureShown;
    ActionGuard m_queryGuard;
};
