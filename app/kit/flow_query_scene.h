#pragma once
// Scene pieces of the business-progress queries: the two choice rows of section 0 (the
// business-type row with the query button) and the application cards of captioned lines.

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>

namespace ui {
class Button;
class Label;
class TableView;
class TableViewCell;
class View;
} // namespace ui

namespace app::scenes::flowquery {

// Title of the query button.
inline const QString kQueryTitle = QStringLiteral("查询");

// The design of a choice row: `caption` on the left, the cell's text label beside it showing
// `designText` until the screen writes the choice there.
struct ChoiceRow
{
    const char *reuseIdentifier;
    QString caption;
    QString designText;
};

// Registers the prototypes of the two choice rows on `table`: `choice` with a disclosure arrow,
// and `typeRow`, the business-type row, ending with the query button; a tap on the button calls
// `onQuery`, a tap elsewhere in the row selects the row.
void registerChoiceRows(
    ui::TableView *table, const ChoiceRow &choice, const ChoiceRow &typeRow, std::function<void(ui::Button *)> onQuery);

// Where a card's lines start, and the height of one.
inline constexpr double kCardTop = 14;
inline constexpr double kCardLine = 21;

// Gives a card cell the grey band that parts it from the card above.
void cardBackground(ui::TableViewCell *cell);
// Line `line` of a card (0 at kCardTop): the caption, and its value label, which is the outlet;
// `heading` sets the value in bold.
ui::Label *cardLine(ui::View *content, int line, const QString &caption, bool heading);

// One line of a card of class Cell: the outlet that gets its value label, and its caption.
template <class Cell> struct CardLine
{
    ui::Label *Cell::*outlet;
    QString caption;
};

// A new card of class Cell with these lines, top down; the first is its heading.
template <class Cell> Cell *makeCard(std::initializer_list<CardLine<Cell>> lines)
{
    auto *cell = new Cell();
    cardBackground(cell);
    int line = 0;
    for (const CardLine<Cell> &l : lines) {
        cell->*(l.outlet) = cardLine(cell->contentView(), line, l.caption, line == 0);
        ++line;
    }
    return cell;
}

} // namespace app::scenes::flowquery
