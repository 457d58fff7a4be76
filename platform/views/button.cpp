/*
 * Draws a push button and turns mouse input into taps. Press and move events keep m_highlighted in
 * step with the pointer, and a release inside goes on to sendTap, which runs the handlers. The
 * enabled, highlighted and selected flags are folded into one state that picks the title and its
 * colour at paint time, so the setters only store a value and request a repaint.
 */
#include "platform/views/button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/views/font.h"

namespace ui {
namespace {

const QColor kTint(0, 122, 255);
const QColor kDisabledTitle(160, 160, 165);
constexpr double kTitleSize = 15;
constexpr double kCornerRadius = 6;

} // namespace

Button::Button(QWidget *parent) : Button(ButtonType::System, parent) { }

Button::Button(ButtonType type, QWidget *parent) : View(parent), m_type(type), m_font(systemFont(kTitleSize))
{
    setCursor(Qt::PointingHandCursor);
    if (type == ButtonType::Rounded) {
        m_font.setBold(true);
    }
}

void Button::setTitle(const QString &title, ControlState state)
{
    m_titles[state] = title;
    update();
}

QString Button::title(ControlState state) const
{
    const auto found = m_titles.find(state);
    // An empty title that was set still counts as found and hides the normal one.
    if (found != m_titles.end()) {
        return found->second;
    }
    const auto normal = m_titles.find(ControlState::Normal);
    return normal != m_titles.end() ? normal->second : QString();
}

QString Button::currentTitle() const
{
    return title(currentState());
}

void Button::setTitleColor(const QColor &color, ControlState state)
{
    m_titleColors[state] = color;
    update();
}

QColor Button::titleColor(ControlState state) const
{
    const auto found = m_titleColors.find(state);
    if (found != m_titleColors.end()) {
        return found->second;
    }
    // Answered before the normal colour is looked up, so a custom normal colour does not carry
    // over to a disabled button.
    if (state == ControlState::Disabled) {
        return kDisabledTitle;
    }
    const auto normal = m_titleColors.find(ControlState::Normal);
    if (normal != m_titleColors.end()) {
        return normal->second;
    }
    return m_type == ButtonType::Rounded ? QColor(Qt::white) : kTint;
}

void Button::setFont(const QFont &font)
{
    m_font = font;
    update();
}

void Button::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (!enabled) {
        // Drops a press in progress, so the release that follows is no tap.
        m_highlighted = false;
    }
    update();
}

void Button::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void Button::addTapHandler(TapHandler handler)
{
    if (handler) {
        m_handlers.push_back(std::move(handler));
    }
}

bool Button::sendTap()
{
    if (!isEnabled() || isHidden() || !isUserInteractionEnabled()) {
        return false;
    }
    // Copies: a handler may add handlers or end the screen that owns this button.
    const std::vector<TapHandler> handlers = m_handlers;
    for (const TapHandler &handler : handlers) {
        handler(this);
    }
    // Answers from the local copy, so no member is read after the handlers have run.
    return !handlers.empty();
}

ControlState Button::currentState() const
{
    // The order sets the precedence: a selected button shows Highlighted while pressed, and a
    // disabled one shows Disabled whatever its other flags.
    if (!isEnabled()) {
        return ControlState::Disabled;
    }
    if (m_highlighted) {
        return ControlState::Highlighted;
    }
    if (m_selected) {
        return ControlState::Selected;
    }
    return ControlState::Normal;
}

void Button::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ControlState state = currentState();
    if (m_type == ButtonType::Rounded) {
        QColor fill = isEnabled() ? kTint : QColor(180, 200, 230);
        if (m_highlighted) {
            fill = fill.darker(125);
        }
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        painter.fillPath(path, fill);
    }
    QColor colour = titleColor(state);
    // Applied after the lookup, so it also fades a colour set for Highlighted. Rounded shows the
    // press in its fill instead.
    if (m_highlighted && m_type == ButtonType::System) {
        colour.setAlpha(110);
    }
    painter.setPen(colour);
    painter.setFont(m_font);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, title(state));
}

void Button::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        m_highlighted = true;
        update();
    }
    event->accept();
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Qt keeps sending moves to the pressed widget when the pointer leaves it, so dragging off
        // clears the highlight and dragging back restores it.
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != m_highlighted) {
            m_highlighted = inside && isEnabled();
            update();
        }
    }
    event->accept();
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before the highlight is cleared below, as a tap needs it still set.
    const bool tapped
        = m_highlighted && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_highlighted = false;
    update();
    event->accept();
    // Comes last because a handler may end this button; the flag, the repaint and the event are
    // settled by then.
    if (tapped) {
        sendTap();
    }
}

void Button::changeEvent(QEvent *event)
{
    // A parent widget can change the enabled state too, without passing through
    // Button::setEnabled.
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
    View::changeEvent(event);
}

} // namespace ui
