/*
 * Makes the rows and single controls of form screens from one set of measures, so that captions,
 * fields, chosen values and buttons line up. Field and choice rows start from captionCell and add
 * their control to the content view, while the card functions place the same kinds of control on a
 * panel outside a table. Outlets are filled through reference parameters before the call returns,
 * so a controller can use them once its row is made. Tap handlers are passed down to actionButton,
 * which attaches them.
 */
#include "app/kit/form_rows.h"

#include "app/kit/right_detail_cell.h"
#include "app/kit/scene_style.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/text_field.h"

namespace app::scenes::form {

namespace {

constexpr double kRowHeight = ui::metrics::kDefaultRowHeight;
constexpr double kWidth = ui::metrics::kScreenWidth;
// Left edge of the value column; a caption has to end before it.
constexpr double kValueX = 100;
// A borderless text field draws its text this far in from its frame; chosen values line up with it.
constexpr double kTextInset = 8;
constexpr double kRightMargin = 15;
constexpr double kFieldHeight = 30;
constexpr double kTextSize = 15;
const QColor kDesignText(199, 199, 205);

double valueWidth()
{
    // On a width of 320 this gives 320 - 100 - 15 = 205.
    return kWidth - kValueX - kRightMargin;
}

ui::TableViewCell *captionCell(const QString &caption)
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(ui::systemFont(kTextSize));
    return cell;
}

} // namespace

ui::TableViewCell *fieldCell(const QString &caption, const QString &placeholder, ui::TextField *&outlet,
    ui::TextFieldDelegate *delegate, bool secure, double fieldWidth)
{
    ui::TableViewCell *cell = captionCell(caption);
    // A fieldWidth of 0 or less means the whole value column; a positive one leaves room for
    // something beside the field, such as a trailingButton. The y term centres the field in the
    // row: 7 for a row of 44.
    outlet = cardField(cell->contentView(),
        QRectF(kValueX, (kRowHeight - kFieldHeight) / 2, fieldWidth > 0 ? fieldWidth : valueWidth(), kFieldHeight),
        placeholder, secure);
    outlet->setDelegate(delegate);
    return cell;
}

ui::TableViewCell *choiceCell(const QString &caption, const QString &designText, ui::Label *&outlet)
{
    ui::TableViewCell *cell = captionCell(caption);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    // On a width of 320 the text runs from 108 for 205 - 8 - 20 = 177 points, to 285; the extra 20
    // keep it clear of the disclosure arrow.
    outlet = addLabel(cell->contentView(), QRectF(kValueX + kTextInset, 0, valueWidth() - kTextInset - 20, kRowHeight),
        designText, kTextSize, kDesignText, Qt::AlignLeft);
    return cell;
}

RightDetailCell *detailCell(const QString &caption, RightDetailCell *&outlet, bool tappable)
{
    auto *cell = new RightDetailCell();
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(ui::systemFont(kTextSize));
    // Values such as an 18-digit identity number or an e-mail address fit beside the caption
    // at the captions' size.
    cell->detailTextLabel()->setFont(ui::systemFont(kTextSize));
    if (tappable)
        cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    // The outlet is the cell itself and not a label, so a screen writes the value through
    // detailTextLabel().
    outlet = cell;
    return cell;
}

ui::TableViewCell *buttonCell(const QString &title, bool prominent, std::function<void(ui::Button *)> onTap)
{
    auto *cell = new ui::TableViewCell(ui::TableViewCellStyle::Default);
    // The 60 points are the 44-point button with 8 above and 8 below. A plain button fills its row
    // instead, so a tap anywhere on the row's content hits it.
    cell->setPreferredHeight(prominent ? 60 : kRowHeight);
    actionButton(cell->contentView(), title, prominent,
        prominent ? QRectF(15, 8, kWidth - 30, 44) : QRectF(0, 0, kWidth, kRowHeight), std::move(onTap));
    return cell;
}

ui::Button *trailingButton(
    ui::TableViewCell *cell, const QString &title, double width, std::function<void(ui::Button *)> onTap)
{
    // The button ends at the right margin: at a width of 90 on a 320-point screen it starts at
    // 215, so a field in the same row, starting at 100, must be less than 115 wide.
    ui::Button *button = actionButton(cell->contentView(), title, true,
        QRectF(kWidth - kRightMargin - width, (kRowHeight - kFieldHeight) / 2, width, kFieldHeight), std::move(onTap));
    button->setFont(ui::systemFont(13));
    return button;
}

// Also recolours root, not just the new panel. Positions given to the other card functions are
// relative to the panel returned here.
ui::View *groupedCard(ui::View *root, double y, double height)
{
    root->setBackgroundColor(kScreenBackground);
    return addPanel(root, QRectF(0, y, kWidth, height));
}

void separatorLine(ui::View *card, double y)
{
    // Inset on the left only: the line runs from 15 to the right edge.
    addSeparator(card, QRectF(15, y, kWidth - 15, 1));
}

// The label is a full row high, so y is the top of its row and not of the text: row n of a card
// starts at n * kRowHeight.
ui::Label *cardCaption(ui::View *card, const QString &text, double x, double y, double width)
{
    return addLabel(card, QRectF(x, y, width, kRowHeight), text, kTextSize, Qt::black, Qt::AlignLeft);
}

// Sets no delegate; fieldCell adds one to its field, and a caller using this directly has to do so
// itself if the field needs one.
ui::TextField *cardField(ui::View *card, const QRectF &frame, const QString &placeholder, bool secure)
{
    auto *field = new ui::TextField();
    field->setFrame(frame);
    field->setBorderStyle(ui::TextBorderStyle::None);
    field->setFont(ui::systemFont(kTextSize));
    field->setPlaceholder(placeholder);
    field->setSecureTextEntry(secure);
    card->addSubview(field);
    return field;
}

ui::Button *actionButton(ui::View *parent, const QString &title, bool prominent, const QRectF &frame,
    std::function<void(ui::Button *)> onTap)
{
    ui::Button *button = prominent ? addMainButton(parent, frame, title) : addTextButton(parent, frame, title);
    button->addTapHandler(std::move(onTap));
    return button;
}

void cancelAndConfirmButtons(ui::View *root, double y, const QString &confirmTitle,
    std::function<void(ui::Button *)> onCancel, std::function<void(ui::Button *)> onConfirm)
{
    // The frames are fixed for a 320-point width: 15 to 115, a gap of 10, then 125 to 305, leaving
    // 15 at the right.
    actionButton(root, QStringLiteral("取消"), false, QRectF(15, y, 100, 44), std::move(onCancel));
    actionButton(root, confirmTitle, true, QRectF(125, y, 180, 44), std::move(onConfirm));
}

} // namespace app::scenes::form
