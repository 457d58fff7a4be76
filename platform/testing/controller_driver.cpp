/*
 * Puts a controller tree in a test window, finds the controller in front and clicks bar buttons.
 * The walk down the tree and the stack lookup only read the controllers, while the three tap
 * functions share one helper that turns down a missing or hidden button and otherwise clicks it
 * through tap. Their answer says that a click was sent, not what it led to.
 */
#include "platform/testing/controller_driver.h"

#include <QAbstractButton>
#include <QPushButton>

#include "platform/controllers/navigation_bar.h"
#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/tab_bar.h"
#include "platform/controllers/tab_bar_controller.h"
#include "platform/controllers/window_root.h"
#include "platform/testing/drivers.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui::testing {

QWidget *showInWindow(const std::shared_ptr<ViewController> &root)
{
    auto *window = new View();
    window->setObjectName(QStringLiteral("testWindow"));
    window->resize(metrics::kScreenWidth, metrics::kScreenHeight);
    setWindowRootViewController(window, root);
    showAndActivate(window);
    return window;
}

std::shared_ptr<ViewController> topViewController(const std::shared_ptr<ViewController> &root)
{
    std::shared_ptr<ViewController> current = root;
    while (current) {
        // A presented controller covers its presenter, so it is followed before a container's own
        // children. With tabs holding a navigation stack whose top A alone reports a presented B,
        // the walk goes tabs, stack, A, B.
        if (auto presented = current->presentedViewController()) {
            current = presented;
        } else if (auto navigation = std::dynamic_pointer_cast<NavigationController>(current)) {
            auto top = navigation->topViewController();
            if (!top) {
                // An empty container is itself the answer, so a non-null root never gives null.
                return current;
            }
            current = top;
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(current)) {
            auto selected = tabs->selectedViewController();
            if (!selected) {
                return current;
            }
            current = selected;
        } else {
            return current;
        }
    }
    // Reached only for a null root, because current is only ever replaced by a non-null
    // controller.
    return current;
}

std::vector<std::shared_ptr<ViewController>> navigationStack(const ViewController &controller)
{
    if (auto navigation = controller.navigationController()) {
        return navigation->viewControllers();
    }
    return {};
}

namespace {

bool clickIfShown(QAbstractButton *button)
{
    // isVisible is also false while a parent widget is hidden, so the bar must be on screen for a
    // click to be sent.
    if (button == nullptr || !button->isVisible()) {
        return false;
    }
    tap(button);
    return true;
}

} // namespace

bool tapBackButton(NavigationController &navigation)
{
    return clickIfShown(navigation.navigationBar()->backButton());
}

bool tapRightBarButton(NavigationController &navigation)
{
    return clickIfShown(navigation.navigationBar()->rightButton());
}

bool tapTab(TabBarController &tabs, int index)
{
    return clickIfShown(tabs.tabBar()->buttonAt(index));
}

} // namespace ui::testing
