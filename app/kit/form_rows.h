#pragma once
// Building blocks of the scenes' static tables and plain forms: rows with a caption on the left and a
// text field, a chosen value or a detail text on the right, and rows holding one button.

#include <QString>

#include <functional>
#include <memory>

#include <QRectF>

class RightDetailCell;

namespace ui {
class Button;
class Label;
class TableViewCell;
class TextField;
class TextFieldDelegate;
class View;
} // namespace ui

namespace app::scenes::form {

// A row "caption | text field"; the field (placeholder shown while empty, dots for a secure
// field) goes into `outlet` with `delegate` as its delegate. `fieldWidth` 0 fills the row.
ui::TableViewCell *fieldCell(const QString &caption, const QString &placeholder, ui::TextField *&outlet,
    ui::TextFieldDelegate *delegate, bool secure = false, double fieldWidth = 0);

// A row "caption | chosen value >": the value label, showing `designText` in grey until code
// sets it, goes into `outlet`.
ui::TableViewCell *choiceCell(const QString &caption, const QString &designText, ui::Label *&outlet);

// A right-detail row with the caption, into `outlet`; `tappable` adds the disclosure arrow.
RightDetailCell *detailCell(const QString &caption, RightDetailCell *&outlet, bool tappable);

// A row holding one button across its width; a tap calls `onTap` with the button.
ui::TableViewCell *buttonCell(const QString &title, bool prominent, std::function<void(ui::Button *)> onTap);

// A button inside `cell`'s content at the row's right end (e.g. "获取验证码").
ui::Button *trailingButton(
    ui::TableViewCell *cell, const QString &title, double width, std::function<void(ui::Button *)> onTap);

// ---- plain screens (not tables) ------------------------------------------------------------

// Gives `root` the grouped-table grey and adds a white card of the screen's width at y.
ui::View *groupedCard(ui::View *root, double y, double height);
// A thin separator line across `card` at y, from the left inset to the right edge.
void separatorLine(ui::View *card, double y);
// A caption label of one 44-point row of a card.
ui::Label *cardCaption(ui::View *card, const QString &text, double x, double y, double width);
// A borderless text field in a card row.
ui::TextField *cardField(ui::View *card, const QRectF &frame, const QString &placeholder, bool secure);
// A button at `frame` in `parent`; prominent buttons are filled.
ui::Button *actionButton(ui::View *parent, const QString &title, bool prominent, const QRectF &frame,
    std::function<void(ui::Button *)> onTap);

// The pair of buttons under an edit card: "取消" on the left, the filled confirm button beside it.
void cancelAndConfirmButtons(ui::View *root, double y, const QString &confirmTitle,
    std::function<void(ui::Button *)> onCancel, std::function<void(ui::Button *)> onConfirm);

} // namespace app::scenes::form
