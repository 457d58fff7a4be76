/*
 * Goes back two screens at once, or to the root: with five screens the target is index 2, with two
 * the root.
 */
#include "app/kit/navigation_steps.h"

#include "platform/controllers/navigation_controller.h"

namespace app {

void popToThirdFromTop(ui::NavigationController &navigation)
{
    const auto count = static_cast<long>(navigation.viewControllers().size());
    if (count >= 3)
        navigation.popToViewController(navigation.viewControllerAtIndex(count - 3), true);
    else
        navigation.popToRootViewControllerAnimated(true);
}

} // namespace app
