#pragma once
// Going back more than one screen.

namespace ui {
class NavigationController;
}

namespace app {

// Goes back, animated, to the screen at index count - 3 of the stack: below the screen on top
// and the one under it (on the usual road the business menu, below a selection screen and the
// business screen). On a stack of fewer than three screens goes back to the root.
void popToThirdFromTop(ui::NavigationController &navigation);

} // namespace app
