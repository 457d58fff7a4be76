#pragma once

#include <memory>
#include <vector>

#include "platform/controllers/view_controller.h"

namespace ui {

class ContainerView;
class NavigationBar;

// A stack of controllers under a navigation bar. Only the top controller's view is shown.
// Pushes load the pushed view synchronously; pops that cannot happen do nothing. A controller
// taken off the stack is released once control is back in the event loop (so a screen may pop
// itself from its own handler) and reports no navigation controller afterwards.
class NavigationController : public ViewController
{
public:
    NavigationController();
    // A new navigation controller with `root` as its only controller.
    static std::shared_ptr<NavigationController> withRoot(const std::shared_ptr<ViewController> &root);
    ~NavigationController() override;

    // Pushes `controller` and shows it; its view is loaded (and viewDidLoad run once) before this
    // returns. Ignored for null, for a controller already on this stack and for one held by
    // another container.
    void pushViewController(const std::shared_ptr<ViewController> &controller, bool animated);
    // Pops the top controller and reveals the one below (which gets viewWillAppear). Returns the
    // popped controller, or null when only the root is left.
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    // Pops every controller above the root; returns them, lowest first (empty when none).
    std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);
    // Pops every controller above `controller`; returns them, lowest first. Nothing happens (and
    // the result is empty) when `controller` is null or not on this stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(
        const std::shared_ptr<ViewController> &controller, bool animated);
    // Replaces the whole stack (the last one is the top). The navigation controller must already
    // be held by a std::shared_ptr.
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers);

    // The stack, root first.
    std::vector<std::shared_ptr<ViewController>> viewControllers() const { return m_stack; }
    // The controller at `index` of the stack, or null outside it (so "count - 3" on a short stack
    // gives null, which popToViewController ignores).
    std::shared_ptr<ViewController> viewControllerAtIndex(long index) const;
    std::shared_ptr<ViewController> topViewController() const;
    // The top controller, or the controller it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    NavigationBar *navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden);

    void viewDidLoad() override;

protected:
    View *createView() override;
    std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;
    void prepareVisibleChildren() override { showTop(true); }

private:
    void adopt(const std::shared_ptr<ViewController> &controller);
    void release(const std::shared_ptr<ViewController> &controller);
    // Places the top controller's view; `load` also loads it when it is not loaded yet.
    void showTop(bool load);
    void updateBar();
    std::shared_ptr<ViewController> self();

    std::vector<std::shared_ptr<ViewController>> m_stack;
    ContainerView *m_container = nullptr;
    NavigationBar *m_bar = nullptr;
    bool m_barHidden = false;
};

} // namespace ui
