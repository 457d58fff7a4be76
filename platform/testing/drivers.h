#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace ui {
class AlertView;
class TextField;
class TextView;
class View;
} // namespace ui

namespace ui::testing {

// Driver helpers: they act as a user would, through real Qt events where the layer reads
// events, and wait on conditions rather than fixed times.

// Runs the event loop until `condition` holds, at most `timeoutMs`; answers whether it held.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 3000);
// Runs the event loop for `milliseconds` (real time, not scaled), then once more for what is
// pending (including views deleted later); 0 handles only what is pending.
void pump(int milliseconds = 0);
// Runs the event loop for `seconds` of nominal (time-scaled) time, then once more: every delay
// of at most `seconds` started before the call has run when it returns, however loaded the
// machine is. Waiting for something to happen goes through waitUntil.
void waitNominal(double seconds);

// A mouse click at `point` of `widget` (its centre by default).
void tap(QWidget *widget);
void tapAt(QWidget *widget, const QPointF &point);
// Presses at `point` of `widget`, holds for `seconds` of nominal time and releases.
void longPress(QWidget *widget, const QPointF &point, double seconds);
// A drag on `widget` from `from` to `to` (widget coordinates) in `steps` moves, then release.
void drag(QWidget *widget, const QPointF &from, const QPointF &to, int steps = 5);
// Clicks the item titled `title` of the edit menu shown, as a user's click on it; false when no
// menu is shown or it has no such item.
bool chooseMenuItem(const QString &title);

// Makes the field first responder as a click into it would.
void focus(TextField *field);
// Types `text` (any script: CJK goes in as committed input-method text) at the cursor.
void type(TextField *field, const QString &text);
void type(TextView *view, const QString &text);
// Presses Return in the field.
void pressReturn(TextField *field);

// The visible alerts, oldest first, and the newest.
std::vector<AlertView *> alerts();
AlertView *topAlert();
// Presses button `index` of the newest alert; false when none is shown.
bool clickAlertButton(int index);

// Texts of the brief notices shown since the test began.
std::vector<QString> notices();

// Shows `widget` (when needed), waits until it is exposed and makes it the active window.
bool showAndActivate(QWidget *widget);
// Saves a picture of `widget` as drawn now (PNG); false when it could not be written.
bool screenshot(QWidget *widget, const QString &path);

} // namespace ui::testing
