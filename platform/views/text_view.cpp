/*
 * Wraps a QPlainTextEdit that fills the view and ties its Qt focus to the responder chain. The
 * event filter turns focus on the editor into becomeFirstResponder, and the responder callbacks
 * then report the start and end of input to Keyboard.
 */
#include "platform/views/text_view.h"

#include <QEvent>
#include <QPlainTextEdit>

#include "platform/views/font.h"
#include "platform/views/keyboard.h"

namespace ui {

TextView::TextView(QWidget *parent) : View(parent), m_edit(new QPlainTextEdit(this))
{
    m_edit->setObjectName(QStringLiteral("textViewEditor"));
    m_edit->setFont(systemFont(14));
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    m_edit->show();
}

TextView::~TextView()
{
    if (isFirstResponder()) {
        Keyboard::reset(); // going away while editing: nobody is left to tell
    }
}

QString TextView::text() const
{
    const QString text = m_edit->toPlainText();
    return text.isNull() ? QStringLiteral("") : text;
}

void TextView::setText(const QString &text)
{
    m_edit->setPlainText(text);
}

void TextView::setEditable(bool editable)
{
    // Stored before resigning, so canBecomeFirstResponder already refuses while the view gives up
    // its role.
    m_editable = editable;
    m_edit->setReadOnly(!editable);
    if (!editable && isFirstResponder()) {
        resignFirstResponder();
    }
}

QFont TextView::font() const
{
    return m_edit->font();
}
void TextView::setFont(const QFont &font)
{
    m_edit->setFont(font);
}

void TextView::didBecomeFirstResponder()
{
    Keyboard::inputDidBegin(m_edit);
}

void TextView::didResignFirstResponder()
{
    Keyboard::inputDidEnd(m_edit);
}

bool TextView::eventFilter(QObject *watched, QEvent *event)
{
    // A read-only editor can still receive Qt focus, so m_editable is checked to keep the keyboard
    // away. The last test avoids starting again when focus returns during editing.
    if (watched == m_edit && event->type() == QEvent::FocusIn && m_editable && !isFirstResponder()) {
        becomeFirstResponder();
    }
    return View::eventFilter(watched, event);
}

void TextView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    m_edit->setGeometry(rect());
}

} // namespace ui
