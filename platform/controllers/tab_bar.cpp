/*
 * Draws a row of equal-width tool buttons from borrowed tab items and reports taps by index.
 * setItems builds the buttons and keeps them parallel to the items, so index i means the same tab
 * in both lists; refresh then copies titles and recoloured pictures onto them. A tap only calls
 * the handler: the selection moves when the owner calls setSelectedIndex.
 */
#include "platform/controllers/tab_bar.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "platform/controllers/tab_bar_item.h"
#include "platform/media/image.h"

namespace ui {
namespace {

const QColor kDefaultTint(0, 122, 255);
const QColor kIdleColour(146, 146, 146);

// The item's picture recoloured in `colour` (tab pictures are drawn as shapes in one colour).
QIcon tintedIcon(const QString &imageName, const QColor &colour)
{
    QImage image = Image::named(imageName).toQImage();
    if (image.isNull()) {
        return {};
    }
    // SourceIn keeps the picture's alpha and replaces its colour, so the image needs a format with
    // an alpha channel first. A half-transparent edge pixel stays half transparent in the new
    // colour.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

TabBar::TabBar(QWidget *parent) : View(parent)
{
    setObjectName(QStringLiteral("tabBar"));
    setBackgroundColor(QColor(247, 247, 247));
}

void TabBar::setTintColor(const QColor &color)
{
    m_tint = color;
    refresh();
}

TabBarItem *TabBar::selectedItem() const
{
    return m_selected >= 0 && m_selected < static_cast<int>(m_items.size()) ? m_items[m_selected] : nullptr;
}

QAbstractButton *TabBar::buttonAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[index] : nullptr;
}

void TabBar::setItems(const std::vector<TabBarItem *> &items)
{
    for (QAbstractButton *button : m_buttons) {
        delete button;
    }
    m_buttons.clear();
    m_items = items;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("tab%1").arg(i));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(26, 26));
        button->setAutoRaise(true);
        // Each button captures its own position, which stays right because every button is rebuilt
        // when the items are replaced.
        const int index = static_cast<int>(i);
        QObject::connect(button, &QToolButton::clicked, this, [this, index] {
            if (m_tapped) {
                m_tapped(index);
            }
        });
        // Qt does not show a child added to a parent that is already visible, so each new button
        // is shown explicitly.
        button->show();
        m_buttons.push_back(button);
    }
    // A selection past the new end falls back to the first tab: index 3 with two items becomes 0.
    // An index of -1 stays -1.
    if (m_selected >= static_cast<int>(m_items.size())) {
        m_selected = m_items.empty() ? -1 : 0;
    }
    layoutButtons();
    refresh();
}

void TabBar::setSelectedIndex(int index)
{
    // An index outside the items clears the selection instead of being clamped to the nearest tab.
    m_selected = index >= 0 && index < static_cast<int>(m_items.size()) ? index : -1;
    refresh();
}

void TabBar::refresh()
{
    const QColor tint = m_tint.isValid() ? m_tint : kDefaultTint;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const bool selected = static_cast<int>(i) == m_selected;
        const QColor colour = selected ? tint : kIdleColour;
        // The cast holds because setItems puts nothing but QToolButton objects in m_buttons.
        QToolButton *button = static_cast<QToolButton *>(m_buttons[i]);
        button->setText(m_items[i]->title());
        button->setIcon(tintedIcon(m_items[i]->imageName(), colour));
        button->setStyleSheet(
            QStringLiteral("QToolButton { border: none; font-size: 10px; color: %1; }").arg(colour.name()));
    }
}

void TabBar::paintEvent(QPaintEvent *event)
{
    // The base paints first, so the hairline in the top pixel row lies over the background.
    View::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(178, 178, 178));
    painter.drawLine(0, 0, width(), 0);
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    layoutButtons();
}

void TabBar::layoutButtons()
{
    if (m_buttons.empty()) {
        return;
    }
    const int count = static_cast<int>(m_buttons.size());
    const int w = width();
    for (int i = 0; i < count; ++i) {
        // Both edges come from the same formula, so neighbours meet without gaps and rounding
        // never adds up. With w = 320 and three buttons the edges are 0, 106, 213 and 320, giving
        // widths of 106, 107 and 107. The buttons start at y = 1 to leave the hairline uncovered.
        const int left = w * i / count;
        const int right = w * (i + 1) / count;
        m_buttons[i]->setGeometry(left, 1, right - left, height() - 1);
    }
}

} // namespace ui
