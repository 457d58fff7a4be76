#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/views/view.h"

namespace ui {

class ViewController;

// The root view of a container controller (navigation, tab bar): a clipping content area that
// holds the visible child's view at (0, 0), beside the container's bar.
class ContainerView : public View
{
public:
    explicit ContainerView(const QString &name);

    View *content() const { return m_content; }
    // Shows the view of `visible` in the content area (loading it first when `load`) and hides the
    // views of the other `children`. Answers the view shown, or null when it is not loaded.
    View *showOnly(const std::shared_ptr<ViewController> &visible,
        const std::vector<std::shared_ptr<ViewController>> &children, bool load);
    // Puts the content area at `frame` and makes `child` (when given) fill it.
    void placeContent(const QRectF &frame, View *child);
    // Called after every resize (the container lays its bar and child out again).
    void setResizeHandler(std::function<void()> handler) { m_resized = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    View *m_content;
    std::function<void()> m_resized;
};

// Changes a container's visible child from `from` to `to` inside the appearance calls the
// container's own state allows: full transitions while it is shown, only the start of the new
// child's appearance while the container itself is appearing (its own end call completes it),
// none while it is hidden. `swap` changes the views in the middle.
void switchVisibleChild(const ViewController &container, const std::shared_ptr<ViewController> &from,
    const std::shared_ptr<ViewController> &to, bool animated, const std::function<void()> &swap);

} // namespace ui
