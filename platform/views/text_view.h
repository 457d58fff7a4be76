#pragma once

#include <QFont>
#include <QString>

#include "platform/views/view.h"

class QPlainTextEdit;

namespace ui {

// A scrolling text of several lines ("\n" breaks a line). While editable and first responder it
// brings up the keyboard like a text field (will-show, then will-hide when it resigns).
class TextView : public View
{
    Q_OBJECT

public:
    explicit TextView(QWidget *parent = nullptr);
    ~TextView() override;

    // Never null: an empty view gives "".
    QString text() const;
    void setText(const QString &text);

    // Editable by default.
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);

    QFont font() const;
    void setFont(const QFont &font);

    QPlainTextEdit *editor() const { return m_edit; }

    bool canBecomeFirstResponder() const override { return m_editable && isEnabled(); }
    bool takesKeyboard() const override { return true; }

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_edit;
    bool m_editable = true;
};

} // namespace ui
