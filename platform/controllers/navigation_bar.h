#pragma once

#include <QString>

#include "platform/views/view.h"

class QLabel;
class QPushButton;

namespace ui {

// The bar at the top of a navigation controller: the top controller's title in the middle, when
// there is a screen to go back to a back button on the left, and the top item's own button (when
// it has one) on the right.
class NavigationBar : public View
{
public:
    explicit NavigationBar(QWidget *parent = nullptr);

    // An opaque bar (false) is drawn in solid colour; a translucent one (the default) lets the
    // background shine through.
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);

    QString titleText() const;
    bool isBackButtonShown() const;
    QString backButtonTitle() const;
    // The back button itself (tests click it like a user).
    QPushButton *backButton() const { return m_back; }

    bool isRightButtonShown() const;
    QString rightButtonTitle() const;
    // The right button itself (tests click it like a user).
    QPushButton *rightButton() const { return m_right; }

    // Shows `title`; when `backTitle` is not empty the back button with that text, and when
    // `rightTitle` is not empty the right button with that text.
    void showItem(const QString &title, const QString &backTitle, const QString &rightTitle = QString());

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLook();

    QLabel *m_title;
    QPushButton *m_back;
    QPushButton *m_right;
    bool m_translucent = true;
};

} // namespace ui
