#pragma once
// Scene pieces of the business-progress queries: the two choice rows of section 0 (the second
// with the query button) and the captioned lines of the application cards.

#include <QString>

#include <functional>
#include <string>

namespace ui {
class Button;
class Label;
class TableViewCell;
class View;
} // namespace ui

namespace app::scenes::flowquery {

// Title of the query button.
inline const QString kQueryTitle = QStringLiteral("查询");

// A choice row: `caption` on the left, the cell's text label beside it showing `designText` until
// the screen writes the choice there, and a disclosure arrow.
ui::TableViewCell *choiceRow(const std::string &reuseIdentifier, const QString &caption, const QString &designText);
// The same with the query button at the row's right end in place of the arrow; a tap on the
// button calls `onQuery` (a tap elsewhere in the row selects the row).
ui::TableViewCell *choiceRowWithQuery(const std::string &reuseIdentifier, const QString &caption,
    const QString &designText, std::function<void(ui::Button *)> onQuery);

// Gives a card cell the grey band that parts it from the card above; its lines start at kCardTop.
void cardBackground(ui::TableViewCell *cell);
inline constexpr double kCardTop = 14;
// Height of one line of a card.
inline constexpr double kCardLine = 21;
// Line `line` of a card (0 at kCardTop): the caption, and its value label, which is the outlet.
ui::Label *cardLine(ui::View *content, int line, const QString &caption);

} // namespace app::scenes::flowquery
