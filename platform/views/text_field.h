#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/views/view.h"

class QLineEdit;

namespace ui {

class TextField;

// Told about one text field's editing. The screen that holds the fields usually is the delegate.
// A delegate that is destroyed first is forgotten by its fields.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate();
    // The field became first responder; the keyboard-will-show notification follows.
    virtual void textFieldDidBeginEditing(TextField *textField);
    // The Return key was pressed. The answer is not acted on (the screen resigns the field itself).
    virtual bool textFieldShouldReturn(TextField *textField);
    // The field stopped being first responder.
    virtual void textFieldDidEndEditing(TextField *textField);
};

enum class TextBorderStyle
{
    None,
    RoundedRect
};

// A one-line text input. Its text is never null: an empty field gives "". Becoming first
// responder (by code or by a click) starts editing: the delegate's did-begin-editing, then the
// keyboard-will-show notification. Resigning sends did-end-editing, then keyboard-will-hide unless
// another text input is taking over. Return calls the delegate's should-return.
class TextField : public View
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);
    ~TextField() override;

    QString text() const;
    // Sets the text as code does (no delegate calls). A null text clears the field.
    void setText(const QString &text);

    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);

    // Secure entry shows dots in place of the characters (passwords).
    bool isSecureTextEntry() const;
    void setSecureTextEntry(bool secure);

    TextFieldDelegate *delegate() const { return m_delegate; }
    void setDelegate(TextFieldDelegate *delegate) { m_delegate = delegate; }

    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    Qt::Alignment textAlignment() const;
    void setTextAlignment(Qt::Alignment alignment);
    TextBorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(TextBorderStyle style);

    // A disabled field takes no focus and cannot become first responder.
    bool isEnabled() const { return QWidget::isEnabled(); }
    void setEnabled(bool enabled);

    bool isEditing() const { return isFirstResponder(); }
    // The Qt editor inside (test drivers type into it).
    QLineEdit *lineEdit() const { return m_edit; }

    bool canBecomeFirstResponder() const override;
    bool takesKeyboard() const override { return true; }

    // Called by the delegate-forgetting logic of TextFieldDelegate.
    static void forgetDelegate(const TextFieldDelegate *delegate);

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyBorder();

    QLineEdit *m_edit;
    TextFieldDelegate *m_delegate = nullptr;
    TextBorderStyle m_border = TextBorderStyle::RoundedRect;
};

} // namespace ui
