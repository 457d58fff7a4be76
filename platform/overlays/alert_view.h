#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/views/view.h"

class QLabel;
class QPushButton;

namespace ui {

class AlertView;

// Told about an alert's buttons. A delegate that is destroyed first is forgotten by its alerts.
class AlertViewDelegate
{
public:
    virtual ~AlertViewDelegate();
    // The user pressed button `buttonIndex`; the alert is dismissed right after this returns.
    virtual void alertViewClickedButtonAtIndex(AlertView *alertView, int buttonIndex);
    // The alert is closing (by a button or dismissWithClickedButtonIndex).
    virtual void alertViewWillDismissWithButtonIndex(AlertView *alertView, int buttonIndex);
    virtual void alertViewDidDismissWithButtonIndex(AlertView *alertView, int buttonIndex);
};

// A modal-looking message with buttons that never waits: show() puts it over the window and
// returns at once, and the code after it runs on. Several alerts may be up together (the newest
// on top). Button indexes follow the platform's rule: the cancel button, when there is one, is
// index 0 and the other buttons follow in the order given; without a cancel button the first
// other button is index 0. An alert is a view: it can be tagged, take subviews (a spinner), and be
// added into a screen's view, where viewWithTag finds it; it stays shown there until dismissed.
// A shown alert deletes itself after it is dismissed. Main thread only.
class AlertView : public View
{
    Q_OBJECT

public:
    // An empty cancel title means no cancel button; empty other titles are skipped.
    AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
        const QString &cancelButtonTitle, const QStringList &otherButtonTitles);
    ~AlertView() override;

    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    const QString &message() const { return m_message; }
    void setMessage(const QString &message);

    AlertViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlertViewDelegate *delegate) { m_delegate = delegate; }
    // Called after the delegate's clicked call, with the same index (for code without a delegate).
    void setClickHandler(std::function<void(AlertView *, int)> handler) { m_clickHandler = std::move(handler); }

    // Adds a button after the others; answers its index.
    int addButtonWithTitle(const QString &title);
    int numberOfButtons() const { return static_cast<int>(m_buttonTitles.size()); }
    // -1 when there is no cancel button.
    int cancelButtonIndex() const { return m_cancelIndex; }
    // -1 when there is no other button.
    int firstOtherButtonIndex() const;
    // "" for an index out of range.
    QString buttonTitleAtIndex(int index) const;

    // Shows the alert over the window of the active screen and returns at once. Its frame is
    // fixed from now on (a box of 270 points wide centred in the window), so the bounds can be used
    // to place subviews. Showing a shown alert changes nothing.
    void show();
    // True from show() until the alert is dismissed.
    bool isShowing() const { return m_showing; }

    // What a user's press on button `index` does: the delegate's clicked call, the click handler,
    // then the dismissal (will- and did-dismiss). Ignored when not showing or out of range.
    void clickButtonAtIndex(int index);
    // Closes the alert as if by button `index` without the clicked call: will- and did-dismiss.
    void dismissWithClickedButtonIndex(int index, bool animated);

    // Every alert shown and not yet dismissed, oldest first.
    static std::vector<AlertView *> visibleAlerts();
    // The newest visible alert, or null.
    static AlertView *topAlert();
    // Whether a shown alert keeps input away from `widget`: it lies in a shown alert's window and
    // outside every shown alert (a shown alert is modal).
    static bool blocksInputTo(const QWidget *widget);
    // Called by ~AlertViewDelegate.
    static void forgetDelegate(const AlertViewDelegate *delegate);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void build();
    void layoutBox();
    void close(int index);

    QString m_title;
    QString m_message;
    AlertViewDelegate *m_delegate;
    std::function<void(AlertView *, int)> m_clickHandler;
    std::vector<QString> m_buttonTitles;
    int m_cancelIndex = -1;
    bool m_showing = false;
    bool m_dismissed = false;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    std::vector<QPushButton *> m_buttons;
};

} // namespace ui
