/*
 * Builds a table row out of a content view with two labels, and paints the background, separator
 * line and accessory mark on the cell itself. Setters store the new state and call update(), so
 * the drawing happens later in paintEvent. The label frames come from layoutLabels, which runs at
 * construction, on a resize, on an accessory change and, for RightDetail, from paintEvent once the
 * caption differs from the one last laid out.
 */
#include "platform/itemviews/table_view_cell.h"

#include <QFontMetricsF>
#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "platform/controllers/view_controller.h"
#include "platform/views/label.h"

namespace ui {
namespace {

const QColor kSelectedBackground(217, 217, 217);
const QColor kSeparator(200, 199, 204);
const QColor kDetailText(142, 142, 147);
constexpr int kInset = 15;
constexpr int kAccessoryWidth = 28;

} // namespace

// Members are initialised in declaration order, so m_content must stay declared before the labels,
// which take it as their parent.
TableViewCell::TableViewCell(TableViewCellStyle style, const std::string &reuseIdentifier)
    : m_style(style),
      m_reuseIdentifier(reuseIdentifier),
      m_content(new View(this)),
      m_textLabel(new Label(m_content)),
      m_detailLabel(new Label(m_content))
{
    setObjectName(QStringLiteral("tableViewCell"));
    m_content->setObjectName(QStringLiteral("contentView"));
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
    m_detailLabel->setTextColor(kDetailText);
    if (style == TableViewCellStyle::RightDetail) {
        m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_detailLabel->setVisible(style != TableViewCellStyle::Default);
    // A starting size, set before layoutLabels because that reads width() and height().
    setFrame(QRectF(0, 0, 320, 44));
    layoutLabels();
}

TableViewCell::~TableViewCell() = default;

void TableViewCell::setSelected(bool selected, bool)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    update();
}

// The accessory changes both the width left for the labels and what is painted, hence a layout and
// a repaint.
void TableViewCell::setAccessoryType(TableViewCellAccessory accessory)
{
    m_accessory = accessory;
    layoutLabels();
    update();
}

void TableViewCell::prepareForReuse()
{
    // The call is virtual, so a subclass's setSelected runs here even when the cell was not
    // selected.
    setSelected(false, false);
}

void TableViewCell::setSegueTrigger(std::weak_ptr<ViewController> performer, const std::string &identifier)
{
    m_seguePerformer = std::move(performer);
    m_segueIdentifier = identifier;
}

bool TableViewCell::fireSegueTrigger()
{
    if (m_segueIdentifier.empty()) {
        return false;
    }
    // The cell holds its controller weakly; the locked pointer keeps it alive until the segue call
    // returns.
    auto performer = m_seguePerformer.lock();
    if (!performer) {
        return false;
    }
    performer->performSegueWithIdentifier(m_segueIdentifier, this);
    return true;
}

void TableViewCell::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    layoutLabels();
}

void TableViewCell::layoutLabels()
{
    // Remembered so that paintEvent can tell when the caption has changed since this layout.
    m_laidOutCaption = m_textLabel->text();
    const int w = width();
    const int h = height();
    const int accessory = m_accessory == TableViewCellAccessory::None ? 0 : kAccessoryWidth;
    m_content->setFrame(QRectF(0, 0, w - accessory, h));
    // A 320 wide cell with an accessory gives a 292 wide content view and 320 - 28 - 30 = 262 for
    // the labels; without one, 290.
    const int inner = w - accessory - 2 * kInset;
    switch (m_style) {
    case TableViewCellStyle::Default:
        m_textLabel->setFrame(QRectF(kInset, 0, inner, h));
        break;
    case TableViewCellStyle::RightDetail: {
        // The caption takes the width its text needs (at most 60%); the value gets the rest.
        const double gap = 8;
        const double needed = QFontMetricsF(m_textLabel->font()).horizontalAdvance(m_textLabel->text()) + gap;
        // The gap is part of the caption's share and so separates the two texts. With inner 290
        // the cap is 174: a caption needing 200 gets 174 and the value 116.
        const double caption = std::min(needed, inner * 0.6);
        m_textLabel->setFrame(QRectF(kInset, 0, caption, h));
        m_detailLabel->setFrame(QRectF(kInset + caption, 0, inner - caption, h));
        break;
    }
    case TableViewCellStyle::Subtitle:
        // The two frames overlap slightly: at height 44 the text spans 0 to 26.4 and the detail
        // 24.2 to 41.8.
        m_textLabel->setFrame(QRectF(kInset, 0, inner, h * 0.6));
        m_detailLabel->setFrame(QRectF(kInset, h * 0.55, inner, h * 0.4));
        break;
    }
}

void TableViewCell::paintEvent(QPaintEvent *)
{
    // A caption set after the last layout changes how the row's width is shared.
    if (m_style == TableViewCellStyle::RightDetail && m_textLabel->text() != m_laidOutCaption)
        layoutLabels();
    QPainter painter(this);
    painter.fillRect(rect(), m_selected ? kSelectedBackground : QColor(Qt::white));
    painter.setPen(kSeparator);
    painter.drawLine(kInset, height() - 1, width(), height() - 1);
    if (m_accessory == TableViewCellAccessory::DisclosureIndicator) {
        painter.setPen(QPen(kDetailText, 2));
        // Both marks fall in the strip the content view leaves free: at width 320 it starts at
        // 292, the chevron spans 302 to 307 and the checkmark 298 to 310.
        const int x = width() - 18;
        const int y = height() / 2;
        painter.drawLine(x, y - 5, x + 5, y);
        painter.drawLine(x + 5, y, x, y + 5);
    } else if (m_accessory == TableViewCellAccessory::Checkmark) {
        painter.setPen(QPen(QColor(0, 122, 255), 2));
        const int x = width() - 22;
        const int y = height() / 2;
        painter.drawLine(x, y, x + 4, y + 4);
        painter.drawLine(x + 4, y + 4, x + 12, y - 5);
    }
}

} // namespace ui
