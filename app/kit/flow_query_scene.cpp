/*
 * Builds the cells of the query screens: two choice rows that share one layout, and cards stacked
 * from captioned lines. registerChoiceRows hands the table factories for the rows, which outlive
 * the call and so carry their own copies of the designs and the tap handler. The space a choice
 * row reserves at its right end has to agree with the frame of the query button. Card positions
 * come from kCardTop and kCardLine alone, so a screen's card height must be chosen to hold its
 * lines.
 */
#include "app/kit/flow_query_scene.h"

#include <QResizeEvent>

#include "app/kit/flow_query_controller.h"
#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
#include "platform/itemviews/table_view.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/views/button.h"
#include "platform/views/font.h"
#include "platform/views/label.h"
#include "platform/views/layout_metrics.h"

namespace app::scenes::flowquery {

namespace {

constexpr double kWidth = ui::metrics::kScreenWidth;
constexpr double kInset = 15;
constexpr double kCaptionWidth = 62;
constexpr double kQueryWidth = 64;
constexpr double kTextSize = 15;
constexpr double kRowHeight = FlowQueryController::kChoiceRowHeight;

// A choice row whose text label sits after a caption and leaves room for what ends the row.
class ChoiceRowCell : public ui::TableViewCell
{
public:
    ChoiceRowCell(const std::string &reuseIdentifier, const QString &caption, double trailing)
        : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), m_trailing(trailing)
    {
        m_caption = addLabel(contentView(), QRectF(kInset, 0, kCaptionWidth, kRowHeight), caption, kTextSize - 1,
            kHintText, Qt::AlignLeft | Qt::AlignVCenter);
        textLabel()->setFont(ui::systemFont(kTextSize - 1));
        textLabel()->setTextColor(Qt::black);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class handles the resize first, so that the frames set below have the last
        // word.
        ui::TableViewCell::resizeEvent(event);
        const double x = kInset + kCaptionWidth;
        // With 320 points of content and the 79 reserved for the button (64 + 15), the text starts
        // at 77, is 160 wide and ends at 237, 4 points short of the button at 241.
        const double width = contentView()->width() - x - m_trailing - 4;
        m_caption->setFrame(QRectF(kInset, 0, kCaptionWidth, height()));
        textLabel()->setFrame(QRectF(x, 0, width, height()));
    }

private:
    double m_trailing;
    ui::Label *m_caption;
};

// The cell of a choice row; `trailing` points at the row's right end are left to the query button.
ChoiceRowCell *makeChoiceRow(const ChoiceRow &design, double trailing)
{
    auto *cell = new ChoiceRowCell(design.reuseIdentifier, design.caption, trailing);
    cell->textLabel()->setText(design.designText);
    return cell;
}

} // namespace

void registerChoiceRows(
    ui::TableView *table, const ChoiceRow &choice, const ChoiceRow &typeRow, std::function<void(ui::Button *)> onQuery)
{
    // The design is captured by copy, but its reuseIdentifier is a bare pointer, so that text must
    // outlive the table, as a string literal does.
    table->registerPrototype(choice.reuseIdentifier, [choice] {
        ChoiceRowCell *cell = makeChoiceRow(choice, 0);
        cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
        return cell;
    });
    table->registerPrototype(typeRow.reuseIdentifier, [typeRow, onQuery] {
        ChoiceRowCell *cell = makeChoiceRow(typeRow, kQueryWidth + kInset);
        // The 5 points above and the 10 taken off the height centre a 30-point button in the
        // 40-point row.
        ui::Button *query = form::actionButton(cell->contentView(), kQueryTitle, true,
            QRectF(kWidth - kInset - kQueryWidth, 5, kQueryWidth, kRowHeight - 10), onQuery);
        query->setFont(ui::boldSystemFont(14));
        return cell;
    });
}

void cardBackground(ui::TableViewCell *cell)
{
    cell->setAccessoryType(ui::TableViewCellAccessory::None);
    // The band ends at 8 and the first line starts at kCardTop, 14, which leaves 6 points between
    // them.
    auto *band = new ui::View(QRectF(0, 0, kWidth, 8));
    band->setBackgroundColor(kScreenBackground);
    cell->contentView()->addSubview(band);
}

ui::Label *cardLine(ui::View *content, int line, const QString &caption, bool heading)
{
    const double y = kCardTop + line * kCardLine;
    addLabel(content, QRectF(kInset, y, kCaptionWidth, kCardLine), caption, 13, kHintText, Qt::AlignLeft);
    // The value begins where the caption ends and stops kInset short of the right edge: from 77 to
    // 305 on a width of 320.
    return addLabel(content, QRectF(kInset + kCaptionWidth, y, kWidth - 2 * kInset - kCaptionWidth, kCardLine),
        QString(), heading ? 15 : 14, Qt::black, Qt::AlignLeft, heading);
}

} // namespace app::scenes::flowquery
