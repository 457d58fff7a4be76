/*
 * Draws a text on one shortened line or wrapped over several, and measures it with the same font
 * to size the frame. Setters store a value and ask for a repaint without touching the frame, so
 * call sizeToFit after them when the frame should follow.
 */
#include "platform/views/label.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/views/font.h"

namespace ui {
namespace {

constexpr double kDefaultFontSize = 17;

} // namespace

Label::Label(QWidget *parent) : View(parent), m_font(systemFont(kDefaultFontSize))
{
    setUserInteractionEnabled(false);
}

Label::Label(const QString &text, QWidget *parent) : Label(parent)
{
    m_text = text;
}

void Label::setText(const QString &text)
{
    m_text = text;
    update();
}

void Label::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void Label::setFont(const QFont &font)
{
    m_font = font;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    // Vertical bits are dropped. If nothing is left, painting falls back to left alignment.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setNumberOfLines(int lines)
{
    m_lines = std::max(0, lines);
    update();
}

void Label::sizeToFit()
{
    const QFontMetricsF metrics(m_font);
    QRectF fitted = frame();
    if (m_lines == 1) {
        fitted.setSize(QSizeF(metrics.horizontalAdvance(m_text), metrics.height()));
    } else {
        // A frame without width gives no wrapping width, so 320 stands in. The width can shrink to
        // the widest line: a 100-wide frame whose widest line is 80 ends 80 wide, and the next
        // call wraps at 80.
        const double width = fitted.width() > 0 ? fitted.width() : 320;
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, m_text);
        fitted.setSize(needed.size());
    }
    setFrame(fitted);
}

void Label::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    if (m_text.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    const QRectF area = rect();
    const Qt::Alignment horizontal = m_alignment == Qt::Alignment() ? Qt::AlignLeft : m_alignment;
    if (m_lines == 1) {
        // Only the drawn string is shortened; the full text is kept, so a wider view shows more of
        // it.
        const QString shown = QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, area.width());
        painter.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    } else {
        painter.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextWordWrap), m_text);
    }
}

} // namespace ui
