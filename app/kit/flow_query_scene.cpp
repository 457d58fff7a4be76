#include "app/kit/flow_query_scene.h"

#include <QResizeEvent>

#include "app/kit/flow_query_controller.h"
#include "app/kit/form_rows.h"
#include "app/kit/scene_style.h"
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
        ui::TableViewCell::resizeEvent(event);
        const double x = kInset + kCaptionWidth;
        const double width = contentView()->width() - x - m_trailing - 4;
        m_caption->setFrame(QRectF(kInset, 0, kCaptionWidth, height()));
        textLabel()->setFrame(QRectF(x, 0, width, height()));
    }

private:
    double m_trailing;
    ui::Label *m_caption;
};

} // namespace

ui::TableViewCell *choiceRow(const std::string &reuseIdentifier, const QString &caption, const QString &designText)
{
    auto *cell = new ChoiceRowCell(reuseIdentifier, caption, 0);
    cell->textLabel()->setText(designText);
    cell->setAccessoryType(ui::TableViewCellAccessory::DisclosureIndicator);
    return cell;
}

ui::TableViewCell *choiceRowWithQuery(const std::string &reuseIdentifier, const QString &caption,
    const QString &designText, std::function<void(ui::Button *)> onQuery)
{
    auto *cell = new ChoiceRowCell(reuseIdentifier, caption, kQueryWidth + kInset);
    cell->textLabel()->setText(designText);
    ui::Button *query = form::actionButton(cell->contentView(), kQueryTitle, true,
        QRectF(kWidth - kInset - kQueryWidth, 5, kQueryWidth, kRowHeight - 10), std::move(onQuery));
    query->setFont(ui::boldSystemFont(14));
    return cell;
}

void cardBackground(ui::TableViewCell *cell)
{
    cell->setAccessoryType(ui::TableViewCellAccessory::None);
    auto *band = new ui::View(QRectF(0, 0, kWidth, 8));
    band->setBackgroundColor(kScreenBackground);
    cell->contentView()->addSubview(band);
}

ui::Label *cardLine(ui::View *content, int line, const QString &caption)
{
    const double y = kCardTop + line * kCardLine;
    addLabel(content, QRectF(kInset, y, kCaptionWidth, kCardLine), caption, 13, kHintText, Qt::AlignLeft);
    return addLabel(content, QRectF(kInset + kCaptionWidth, y, kWidth - 2 * kInset - kCaptionWidth, kCardLine),
        QString(), 14, Qt::black, Qt::AlignLeft);
}

} // namespace app::scenes::flowquery
