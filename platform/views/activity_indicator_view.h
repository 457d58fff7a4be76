#pragma once

#include "platform/views/view.h"

class QTimer;

namespace ui {

// The platform's style values: 0 large white, 1 white, 2 grey.
enum class ActivityIndicatorStyle
{
    WhiteLarge = 0,
    White = 1,
    Gray = 2
};

// A spinning wheel. Made stopped; while hidesWhenStopped (the default) it is hidden whenever it
// is not animating.
class ActivityIndicatorView : public View
{
    Q_OBJECT

public:
    // A view of the style's size (37 x 37 large, 20 x 20 otherwise) at the origin.
    explicit ActivityIndicatorView(
        ActivityIndicatorStyle style = ActivityIndicatorStyle::White, QWidget *parent = nullptr);

    ActivityIndicatorStyle style() const { return m_style; }
    void setStyle(ActivityIndicatorStyle style);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ActivityIndicatorStyle m_style;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
    int m_phase = 0;
    QTimer *m_timer;
};

} // namespace ui
