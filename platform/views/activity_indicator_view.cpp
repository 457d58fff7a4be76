/*
 * Draws a wheel of fading spokes and turns it one spoke per timer tick. The tick advances m_phase
 * and asks for a repaint, and paintEvent derives each spoke's opacity from that phase. Starting
 * and stopping only switch the timer and the visibility, so a restarted wheel goes on from the
 * spoke where it stopped.
 */
#include "platform/views/activity_indicator_view.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace ui {
namespace {

constexpr int kSpokes = 12;
// Twelve steps of 80 ms make one turn in 0.96 s.
constexpr int kStepMs = 80;

double sideOf(ActivityIndicatorStyle style)
{
    return style == ActivityIndicatorStyle::WhiteLarge ? 37 : 20;
}

} // namespace

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorStyle style, QWidget *parent)
    : View(parent), m_style(style), m_timer(new QTimer(this))
{
    setUserInteractionEnabled(false);
    setFrame(QRectF(0, 0, sideOf(style), sideOf(style)));
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % kSpokes;
        update();
    });
    setHidden(true);
}

void ActivityIndicatorView::setStyle(ActivityIndicatorStyle style)
{
    m_style = style;
    update();
}

void ActivityIndicatorView::startAnimating()
{
    m_animating = true;
    m_timer->start();
    setHidden(false);
}

void ActivityIndicatorView::stopAnimating()
{
    m_animating = false;
    m_timer->stop();
    if (m_hidesWhenStopped) {
        setHidden(true);
    }
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    // While the wheel turns, the new value waits for the next stopAnimating.
    if (!m_animating) {
        setHidden(hides);
    }
}

void ActivityIndicatorView::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = m_style == ActivityIndicatorStyle::Gray ? QColor(110, 110, 115) : QColor(Qt::white);
    // Sized from the widget rather than the style, so the wheel scales with its frame.
    const double side = std::min(width(), height());
    const double outer = side / 2;
    const double inner = outer * 0.45;
    const double thickness = std::max(1.5, side / 12);
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kSpokes; ++i) {
        QColor colour = base;
        // Steps since the phase was at spoke i; adding kSpokes keeps the operand of % from going
        // negative. With m_phase 2, spoke 2 has age 0 and alpha 1, while spoke 3 has age 11 and
        // alpha 0.3125.
        const int age = (m_phase - i + kSpokes) % kSpokes;
        colour.setAlphaF(1.0 - 0.75 * age / kSpokes);
        painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
        const double angle = 2 * M_PI * i / kSpokes;
        painter.drawLine(QPointF(inner * std::sin(angle), -inner * std::cos(angle)),
            QPointF(outer * std::sin(angle), -outer * std::cos(angle)));
    }
}

} // namespace ui
