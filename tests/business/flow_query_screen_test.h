#pragma once
// The business-progress query screens' tests: the application launched and logged in, the web
// engine off, and the steps of a user on a query screen.

#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "app/kit/flow_query_controller.h"
#include "business_screen_support.h"
#include "business_screen_test.h"
#include "business_steps.h"
#include "platform/itemviews/table_view.h"
#include "platform/views/label.h"

class PaymentController;

namespace businesstest {

// The steps of a user on a query screen, for the query screens' tests and the walks through the
// menus.
class FlowQuerySteps
{
protected:
    // Taps choice row `row`; the dialog it opens, as shown.
    static ShownDialog tapChoice(FlowQueryController &screen, int row);
    // Taps choice row `row` and picks row `pick` of its dialog.
    static void choose(FlowQueryController &screen, int row, int pick);
    // Taps the query button and waits until the query's completion has run.
    static void query(FlowQueryController &screen);
    // The text label of choice row `row`.
    static QString rowText(FlowQueryController &screen, int row);
    // Taps the card in `section` like a user.
    static void tapCard(FlowQueryController &screen, int section);

    // The card in `section` as a Cell (null when it is none).
    template <class Cell> static Cell *cardCell(FlowQueryController &screen, int section)
    {
        return dynamic_cast<Cell *>(screen.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, section)));
    }
    // Label `outlet` of the card in `section`.
    template <class Cell> static QString card(FlowQueryController &screen, int section, ui::Label *Cell::*outlet)
    {
        Cell *cell = cardCell<Cell>(screen, section);
        return cell && cell->*outlet ? (cell->*outlet)->text() : QStringLiteral("<no card>");
    }
    // Each outlet of the card in `section` shows its text.
    template <class Cell>
    static void expectCard(
        FlowQueryController &screen, int section, const std::vector<std::pair<ui::Label * Cell::*, QString>> &texts)
    {
        for (const auto &[outlet, text] : texts)
            EXPECT_EQ(card(screen, section, outlet), text);
    }
    // Label `outlet` of every card, top down.
    template <class Cell> static std::vector<QString> cards(FlowQueryController &screen, ui::Label *Cell::*outlet)
    {
        std::vector<QString> shown;
        for (int section = 1; section < screen.tableView()->numberOfSections(); ++section)
            shown.push_back(card(screen, section, outlet));
        return shown;
    }

    // The payment screen shows `details` and `amount`, offers one method, and orders payment of
    // business type jylx (authority 岵A) for the application `id`.
    static void expectFeePayment(PaymentController &payment, const QString &details, const QString &amount,
        const std::string &jylx, const std::string &id);
};

class FlowQueryScreenTest : public BusinessScreenTest, protected FlowQuerySteps
{
protected:
    // Taps the query button twice in a row: the second tap comes while the first query runs and
    // is ignored, so interface jkid is called once.
    void expectSecondTapIgnored(FlowQueryController &screen, const std::string &jkid);
    // A refusal of interface jkid with `message`: the next query empties the cards.
    void expectRefusalEmptiesTheCards(FlowQueryController &screen, const std::string &jkid, const QString &message);
    // Pays on the payment screen by its one method: the order (U002), the bank page paid, then
    // back on `screen`.
    void payAndReturn(PaymentController &payment, ui::ViewController &screen);

    WebEngineOff webEngineOff;
};

} // namespace businesstest
