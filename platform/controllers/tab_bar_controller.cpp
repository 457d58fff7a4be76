/*
 * Keeps a list of child controllers and a selected index in step with a tab bar and a container
 * view. Taps and setSelectedIndex both go through select, which hands the switch to
 * switchVisibleChild and moves the index in its callback. refreshItems brings the bar up to date
 * with the children, while showSelected places the bar and the selected view. Children can be set
 * before the view exists: both helpers return early then, and viewDidLoad runs them again.
 */
#include "platform/controllers/tab_bar_controller.h"

#include <algorithm>

#include "platform/controllers/container_view.h"
#include "platform/controllers/tab_bar.h"
#include "platform/overlays/modal_host.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui {

TabBarController::TabBarController() = default;

TabBarController::~TabBarController()
{
    // Children can outlive this controller, so their items must stop reporting to it.
    for (const auto &child : m_children) {
        child->tabBarItem().setChangeHandler({});
    }
}

View *TabBarController::createView()
{
    auto *view = new ContainerView(QStringLiteral("tabBarView"));
    view->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight - metrics::kNavigationBarHeight));
    m_container = view;
    m_bar = new TabBar(view);
    // A resize only places what is loaded; it passes false so that layout alone never asks for a
    // child's view to be loaded.
    view->setResizeHandler([this] { showSelected(false); });
    m_bar->setTapHandler([this](int index) { userTapped(index); });
    return view;
}

void TabBarController::viewDidLoad()
{
    ViewController::viewDidLoad();
    refreshItems();
    showSelected(false);
}

TabBar *TabBarController::tabBar()
{
    // The bar is made in createView, so the view is loaded first to give m_bar a value.
    view();
    return m_bar;
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const
{
    return m_selected >= 0 && m_selected < static_cast<int>(m_children.size()) ? m_children[m_selected] : nullptr;
}

std::vector<std::shared_ptr<ViewController>> TabBarController::visibleChildren() const
{
    if (auto selected = selectedViewController()) {
        return {selected};
    }
    return {};
}

void TabBarController::setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers)
{
    // The children need a shared pointer to their parent, so shared_from_this requires that a
    // std::shared_ptr already owns this controller.
    auto self = shared_from_this();
    const auto previous = selectedViewController();
    for (const auto &old : m_children) {
        if (std::find(controllers.begin(), controllers.end(), old) == controllers.end()) {
            old->tabBarItem().setChangeHandler({});
            old->setParentViewController(nullptr);
            // The loaded check comes first because view() would otherwise build a view just to
            // hide it.
            if (old->isViewLoaded()) {
                old->view()->hide();
                old->view()->setParent(nullptr);
            }
            if (old == previous && isShown()) {
                old->beginAppearanceTransition(false, false);
                old->endAppearanceTransition(false);
            }
            releaseLater(old);
        }
    }
    m_children.clear();
    for (const auto &child : controllers) {
        // Null entries, this controller itself and repeats are dropped, so later children move
        // down: {A, null, B} gives B index 1.
        if (!child || child.get() == this
            || std::find(m_children.begin(), m_children.end(), child) != m_children.end()) {
            continue;
        }
        child->setParentViewController(self);
        // The handler is stored inside a child that this controller owns, so a strong pointer here
        // would form a cycle that keeps both alive.
        std::weak_ptr<ViewController> weak = self;
        child->tabBarItem().setChangeHandler([weak] {
            if (auto tabs = std::static_pointer_cast<TabBarController>(weak.lock())) {
                tabs->refreshItems();
            }
        });
        m_children.push_back(child);
    }
    // The index is kept, not the controller: with index 1 selected, replacing {A, B} by {C, D}
    // selects D.
    if (m_selected < 0 || m_selected >= static_cast<int>(m_children.size())) {
        m_selected = m_children.empty() ? -1 : 0;
    }
    refreshItems();
    const auto current = selectedViewController();
    if (current != previous && current && isShown()) {
        // The new child's view is loaded and told it will appear before it is placed, and told it
        // did appear afterwards.
        current->beginAppearanceTransition(true, false);
        showSelected(true);
        current->endAppearanceTransition(false);
    } else {
        showSelected(isShown() || isAppearing());
    }
}

void TabBarController::setSelectedIndex(int index)
{
    select(index);
}

void TabBarController::select(int index)
{
    // Choosing the current tab again changes nothing, so no appearance calls are made for it.
    if (index < 0 || index >= static_cast<int>(m_children.size()) || index == m_selected) {
        return;
    }
    auto self = shared_from_this();
    const auto from = selectedViewController();
    const auto to = m_children[index];
    switchVisibleChild(*this, from, to, false, [this, index] {
        m_selected = index;
        showSelected(isShown() || isAppearing());
    });
}

void TabBarController::userTapped(int index)
{
    if (index < 0 || index >= static_cast<int>(m_children.size())) {
        return;
    }
    auto self = shared_from_this();
    // The selection moves first, so an override of tabBarDidSelectItem sees the new child as
    // selected. The call is made even when the tapped tab was already selected.
    select(index);
    tabBarDidSelectItem(m_bar, &m_children[index]->tabBarItem());
}

void TabBarController::tabBarDidSelectItem(TabBar *, TabBarItem *) { }

void TabBarController::refreshItems()
{
    if (m_bar == nullptr) {
        return;
    }
    std::vector<TabBarItem *> items;
    for (const auto &child : m_children) {
        items.push_back(&child->tabBarItem());
    }
    // Buttons are rebuilt only when the item pointers differ. After a mere title or picture change
    // the list is equal, and setSelectedIndex redraws the existing buttons through its own
    // refresh.
    if (items != m_bar->items()) {
        m_bar->setItems(items);
    }
    m_bar->setSelectedIndex(m_selected);
}

void TabBarController::showSelected(bool load)
{
    if (m_container == nullptr || !isViewLoaded()) {
        return;
    }
    View *selectedView = m_container->showOnly(selectedViewController(), m_children, load);
    // The content gets the height left above the bar, so the two rectangles meet at barTop and do
    // not overlap.
    const double barTop = m_container->height() - metrics::kTabBarHeight;
    m_bar->setFrame(QRectF(0, barTop, m_container->width(), metrics::kTabBarHeight));
    m_container->placeContent(QRectF(0, 0, m_container->width(), barTop), selectedView);
    m_bar->setSelectedIndex(m_selected);
}

} // namespace ui
