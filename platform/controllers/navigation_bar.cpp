/*
 * Draws a bar with a centred title and two flat buttons, and hides a button that has no text. The
 * owner passes all the strings through showItem and connects to the buttons itself, as clicks are
 * not handled here. The getters read the widgets back, so there is no second copy of the state to
 * keep in step.
 */
#include "platform/controllers/navigation_bar.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ui {

NavigationBar::NavigationBar(QWidget *parent)
    : View(parent), m_title(new QLabel(this)), m_back(new QPushButton(this)), m_right(new QPushButton(this))
{
    setObjectName(QStringLiteral("navigationBar"));
    m_title->setObjectName(QStringLiteral("navigationTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPointSizeF(13.5);
    font.setBold(true);
    m_title->setFont(font);
    m_back->setObjectName(QStringLiteral("navigationBackButton"));
    m_back->setFlat(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setStyleSheet(QStringLiteral(
        "QPushButton { color: #007aff; border: none; text-align: left; padding-left: 6px; font-size: 16px; }"));
    // Both buttons stay hidden until showItem supplies a text for them.
    m_back->hide();
    m_right->setObjectName(QStringLiteral("navigationRightButton"));
    m_right->setFlat(true);
    m_right->setCursor(Qt::PointingHandCursor);
    m_right->setStyleSheet(QStringLiteral(
        "QPushButton { color: #007aff; border: none; text-align: right; padding-right: 10px; font-size: 16px; }"));
    m_right->hide();
    applyLook();
}

void NavigationBar::setTranslucent(bool translucent)
{
    m_translucent = translucent;
    applyLook();
}

void NavigationBar::applyLook()
{
    // Both looks use the same grey; alpha 235 of 255 makes the translucent one about 92% opaque.
    setBackgroundColor(m_translucent ? QColor(247, 247, 247, 235) : QColor(247, 247, 247));
    update();
}

QString NavigationBar::titleText() const
{
    return m_title->text();
}
bool NavigationBar::isBackButtonShown() const
{
    // isHidden looks at the button's own flag, so the answer holds even while the bar or its
    // window is off screen, where isVisible would be false.
    return !m_back->isHidden();
}
QString NavigationBar::backButtonTitle() const
{
    // Drops the two-character prefix added by showItem, so "‹ Home" gives "Home". Hiding the
    // button keeps its old text, so isBackButtonShown tells whether this title is current.
    return m_back->text().mid(2);
}

bool NavigationBar::isRightButtonShown() const
{
    return !m_right->isHidden();
}
QString NavigationBar::rightButtonTitle() const
{
    return m_right->text();
}

void NavigationBar::showItem(const QString &title, const QString &backTitle, const QString &rightTitle)
{
    m_title->setText(title);
    if (backTitle.isEmpty()) {
        m_back->hide();
    } else {
        m_back->setText(QStringLiteral("\u2039 ") + backTitle);
        m_back->show();
    }
    m_right->setText(rightTitle);
    m_right->setVisible(!rightTitle.isEmpty());
}

void NavigationBar::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(178, 178, 178));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

void NavigationBar::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_back->setGeometry(0, 0, 76, h);
    m_right->setGeometry(w - 76, 0, 76, h);
    // Equal margins of 80 keep the title centred whichever buttons are shown. At a width of 320
    // the buttons cover 0 to 76 and 244 to 320, and the title covers 80 to 240. It ends one pixel
    // early, above the separator line.
    m_title->setGeometry(80, 0, w - 160, h - 1);
}

} // namespace ui
