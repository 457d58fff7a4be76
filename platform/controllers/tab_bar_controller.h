#pragma once

#include <memory>
#include <vector>

#include "platform/controllers/view_controller.h"

namespace ui {

class ContainerView;
class TabBar;

// Child controllers behind a tab bar; the selected child's view fills the space above the bar.
// Each child's tabBarItem gives its button. The tab bar controller reports the navigation
// controller it sits in to its children, so their pushes go onto that stack.
class TabBarController : public ViewController
{
public:
    TabBarController();
    ~TabBarController() override;

    // Replaces the children (the controller must be held by a std::shared_ptr). The first one is
    // selected when the selection falls outside the new list.
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers);
    std::vector<std::shared_ptr<ViewController>> viewControllers() const { return m_children; }

    int selectedIndex() const { return m_selected; }
    std::shared_ptr<ViewController> selectedViewController() const;
    // Selects a child from code: the children appear and disappear, but tabBarDidSelectItem is
    // not called (that is for user taps only).
    void setSelectedIndex(int index);

    TabBar *tabBar();

    // A user tapped `item` (after the selection has moved to it). Override to react; the base
    // does nothing.
    virtual void tabBarDidSelectItem(TabBar *tabBar, TabBarItem *item);

protected:
    View *createView() override;
    void viewDidLoad() override;
    std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;
    void prepareVisibleChildren() override { showSelected(true); }

private:
    void select(int index);
    // Places the selected child's view; `load` also loads it when it is not loaded yet.
    void showSelected(bool load);
    void userTapped(int index);
    void refreshItems();

    std::vector<std::shared_ptr<ViewController>> m_children;
    int m_selected = -1;
    ContainerView *m_container = nullptr;
    TabBar *m_bar = nullptr;
};

} // namespace ui
