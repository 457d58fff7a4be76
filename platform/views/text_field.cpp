#include "platform/views/text_field.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSet>

#include "platform/views/font.h"
#include "platform/views/keyboard.h"

namespace ui {
namespace {

constexpr double kFontSize = 15;
constexpr int kSidePadding = 6;

// Every live field, so a delegate that goes away can be forgotten by all of them.
QSet<TextField *> &liveFields()
{
    static QSet<TextField *> fields;
    return fields;
}

} // namespace

TextFieldDelegate::~TextFieldDelegate()
{
    TextField::forgetDelegate(this);
}
void TextFieldDelegate::textFieldDidBeginEditing(TextField *) { }
bool TextFieldDelegate::textFieldShouldReturn(TextField *)
{
    return true;
}
void TextFieldDelegate::textFieldDidEndEditing(TextField *) { }

TextField::TextField(QWidget *parent) : View(parent), m_edit(new QLineEdit(this))
{
    liveFields().insert(this);
    m_edit->setObjectName(QStringLiteral("textFieldEditor"));
    m_edit->setFont(systemFont(kFontSize));
    m_edit->setFrame(false);
    m_edit->setTextMargins(kSidePadding, 0, kSidePadding, 0);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (m_delegate != nullptr) {
            m_delegate->textFieldShouldReturn(this);
        }
    });
    applyBorder();
    m_edit->show();
}

TextField::~TextField()
{
    liveFields().remove(this);
    if (isFirstResponder()) {
        // The screen is going away with its fields: nobody is left to tell.
        Keyboard::reset();
    }
}

void TextField::forgetDelegate(const TextFieldDelegate *delegate)
{
    for (TextField *field : liveFields()) {
        if (field->m_delegate == delegate) {
            field->m_delegate = nullptr;
        }
    }
}

QString TextField::text() const
{
    const QString text = m_edit->text();
    return text.isNull() ? QStringLiteral("") : text;
}

void TextField::setText(const QString &text)
{
    m_edit->setText(text.isNull() ? QString() : text);
    // A text put in by the program is read from its start, as a field the user is not editing shows it.
    if (!m_edit->hasFocus())
        m_edit->setCursorPosition(0);
}

QString TextField::placeholder() const
{
    return m_edit->placeholderText();
}
void TextField::setPlaceholder(const QString &placeholder)
{
    m_edit->setPlaceholderText(placeholder);
}

bool TextField::isSecureTextEntry() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}
void TextField::setSecureTextEntry(bool secure)
{
    m_edit->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

QFont TextField::font() const
{
    return m_edit->font();
}
void TextField::setFont(const QFont &font)
{
    m_edit->setFont(font);
}

QColor TextField::textColor() const
{
    return m_edit->palette().color(QPalette::Text);
}
void TextField::setTextColor(const QColor &color)
{
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Text, color);
    m_edit->setPalette(palette);
}

Qt::Alignment TextField::textAlignment() const
{
    return m_edit->alignment() & Qt::AlignHorizontal_Mask;
}
void TextField::setTextAlignment(Qt::Alignment alignment)
{
    m_edit->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TextField::setBorderStyle(TextBorderStyle style)
{
    m_border = style;
    applyBorder();
}

void TextField::applyBorder()
{
    if (m_border == TextBorderStyle::RoundedRect) {
        m_edit->setStyleSheet(
            QStringLiteral("QLineEdit { background: white; border: 1px solid #c8c7cc; border-radius: 5px; }"
                           "QLineEdit:focus { border-color: #007aff; }"));
    } else {
        m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    }
}

void TextField::setEnabled(bool enabled)
{
    if (!enabled && isFirstResponder()) {
        resignFirstResponder();
    }
    QWidget::setEnabled(enabled);
}

bool TextField::canBecomeFirstResponder() const
{
    return isEnabled();
}

void TextField::didBecomeFirstResponder()
{
    // The delegate records the focus before the keyboard notification asks for it.
    if (!m_edit->hasFocus()) {
        m_edit->setFocus(Qt::OtherFocusReason);
    }
    if (m_delegate != nullptr) {
        m_delegate->textFieldDidBeginEditing(this);
    }
    if (isFirstResponder()) {
        Keyboard::inputDidBegin(m_edit);
    }
}

void TextField::didResignFirstResponder()
{
    if (m_delegate != nullptr) {
        m_delegate->textFieldDidEndEditing(this);
    }
    Keyboard::inputDidEnd(m_edit);
}

bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    // A click (or any focus the user gives) starts editing as becoming first responder does.
    // Losing Qt focus alone (another window, a menu) does not end editing, as on the phone.
    if (watched == m_edit && event->type() == QEvent::FocusIn && !isFirstResponder()) {
        becomeFirstResponder();
    }
    return View::eventFilter(watched, event);
}

void TextField::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    m_edit->setGeometry(rect());
}

} // namespace ui
