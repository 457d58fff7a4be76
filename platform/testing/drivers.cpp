#include "platform/testing/drivers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/overlays/alert_view.h"
#include "platform/overlays/menu_controller.h"
#include "platform/overlays/notice.h"
#include "platform/runtime/time_scale.h"
#include "platform/views/text_field.h"
#include "platform/views/text_view.h"

namespace ui::testing {
namespace {

// Commits `text` into an editor as an input method does (works for every script).
void commitText(QWidget *editor, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(editor, &event);
}

} // namespace

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void pump(int milliseconds)
{
    if (milliseconds > 0) {
        QTest::qWait(milliseconds);
    }
    // A last round once the time is up, however late it came: whatever fell due by now (a timer
    // that expired during the final pause of the wait) runs before the caller looks.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void waitNominal(double seconds)
{
    pump(std::max(1, Time::scaledMilliseconds(seconds)));
}

void tap(QWidget *widget)
{
    if (widget != nullptr) {
        tapAt(widget, QRectF(widget->rect()).center());
    }
}

void tapAt(QWidget *widget, const QPointF &point)
{
    if (widget == nullptr) {
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

void longPress(QWidget *widget, const QPointF &point, double seconds)
{
    if (widget == nullptr) {
        return;
    }
    const std::size_t logged = Time::log().size();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    // The shortest press a recogniser the press started waits for, if any.
    double minimum = -1;
    const std::vector<Time::Delay> delays = Time::log();
    for (std::size_t i = logged; i < delays.size(); ++i) {
        if (delays[i].kind == QLatin1String("longPress") && (minimum < 0 || delays[i].seconds < minimum)) {
            minimum = delays[i].seconds;
        }
    }
    // The outcome follows the nominal times alone, however late the machine runs: a press shorter
    // than the recogniser's minimum holds without running the event loop, so its timer cannot fire
    // before the release; a press as long or longer lets every timer that has fallen due fire.
    if (minimum >= 0 && seconds < minimum) {
        QTest::qSleep(std::max(1, Time::scaledMilliseconds(seconds)));
    } else {
        waitNominal(seconds);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

void drag(QWidget *widget, const QPointF &from, const QPointF &to, int steps)
{
    if (widget == nullptr) {
        return;
    }
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    const int count = std::max(1, steps);
    for (int i = 1; i <= count; ++i) {
        const QPointF at = from + (to - from) * (static_cast<double>(i) / count);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to.toPoint());
}

bool chooseMenuItem(const QString &title)
{
    QMenu *menu = MenuController::shared().menuWidget();
    if (menu == nullptr) {
        return false;
    }
    const QList<QAction *> actions = menu->actions();
    const auto found
        = std::find_if(actions.begin(), actions.end(), [&title](QAction *action) { return action->text() == title; });
    if (found == actions.end()) {
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*found).center());
    pump();
    return true;
}

void focus(TextField *field)
{
    if (field != nullptr) {
        field->becomeFirstResponder();
    }
}

void type(TextField *field, const QString &text)
{
    if (field != nullptr) {
        commitText(field->lineEdit(), text);
    }
}

void type(TextView *view, const QString &text)
{
    if (view != nullptr) {
        commitText(view->editor(), text);
    }
}

void pressReturn(TextField *field)
{
    if (field != nullptr) {
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }
}

std::vector<AlertView *> alerts()
{
    return AlertView::visibleAlerts();
}

AlertView *topAlert()
{
    return AlertView::topAlert();
}

bool clickAlertButton(int index)
{
    AlertView *alert = AlertView::topAlert();
    if (alert == nullptr) {
        return false;
    }
    alert->clickButtonAtIndex(index);
    return true;
}

std::vector<QString> notices()
{
    return Notice::messages();
}

bool showAndActivate(QWidget *widget)
{
    if (widget == nullptr) {
        return false;
    }
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget)) {
        return false;
    }
    widget->activateWindow();
    return QTest::qWaitForWindowActive(widget);
}

bool screenshot(QWidget *widget, const QString &path)
{
    if (widget == nullptr) {
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return widget->grab().save(path, "PNG");
}

} // namespace ui::testing
