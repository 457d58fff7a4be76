#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/views/view.h"

namespace ui {

// A read-only text. It keeps the text it was given (a scene's design text stays until code sets
// another). Black, 17-point system font, left-aligned and vertically centred, one line
// (truncated at the end) unless numberOfLines says otherwise. Takes no touches by default.
class Label : public View
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    Label(const QString &text, QWidget *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    // Horizontal part as set (Qt::AlignLeft, AlignHCenter, AlignRight); always centred vertically.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // 1 by default; 0 means as many lines as the text needs (wrapping at word boundaries).
    int numberOfLines() const { return m_lines; }
    void setNumberOfLines(int lines);

    // Resizes the frame (keeping its origin) to fit the text on the current width rules.
    void sizeToFit();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_textColor = Qt::black;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_lines = 1;
};

} // namespace ui
