#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "platform/views/view.h"

namespace ui {

// The states a control's titles and colours are given for.
enum class ControlState
{
    Normal,
    Highlighted,
    Disabled,
    Selected
};

// Looks of a button: System draws a tinted title on no background; Rounded draws a white title
// on a filled, rounded tint (the app's main actions).
enum class ButtonType
{
    System,
    Rounded
};

// A push button. A tap (press and release inside) while enabled calls the tap handlers in the
// order they were added, with the button as sender.
class Button : public View
{
    Q_OBJECT

public:
    using TapHandler = std::function<void(Button *sender)>;

    explicit Button(QWidget *parent = nullptr);
    Button(ButtonType type, QWidget *parent);

    ButtonType buttonType() const { return m_type; }

    // The title for `state`. A state without its own title shows the normal one.
    void setTitle(const QString &title, ControlState state = ControlState::Normal);
    // The title set for exactly `state`; for other states than Normal, the normal title when that
    // state has none (as the platform answers).
    QString title(ControlState state = ControlState::Normal) const;
    // The title shown now.
    QString currentTitle() const;

    void setTitleColor(const QColor &color, ControlState state = ControlState::Normal);
    QColor titleColor(ControlState state = ControlState::Normal) const;

    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    // Enabled by default. A disabled button ignores taps and is drawn greyed.
    bool isEnabled() const { return QWidget::isEnabled(); }
    void setEnabled(bool enabled);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }

    void addTapHandler(TapHandler handler);
    // What a user's tap does: the handlers run when the button is enabled and shown to the user
    // (not hidden); answers whether they ran.
    bool sendTap();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ControlState currentState() const;

    ButtonType m_type = ButtonType::System;
    std::map<ControlState, QString> m_titles;
    std::map<ControlState, QColor> m_titleColors;
    QFont m_font;
    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<TapHandler> m_handlers;
};

} // namespace ui
