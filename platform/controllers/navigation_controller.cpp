/*
 * Keeps a stack of controllers and shows the view of the top one below a bar. Each change edits
 * m_stack first and then calls switchVisibleChild, whose callback releases removed controllers and
 * runs showTop to place the views and refresh the bar. Adopted controllers report title and button
 * changes through their navigation item, which leads to updateBar. While the view is not loaded
 * the layout calls do nothing, and viewDidLoad catches up with whatever the stack holds by then.
 */
#include "platform/controllers/navigation_controller.h"

#include <QPushButton>
#include <algorithm>

#include "platform/controllers/container_view.h"
#include "platform/controllers/navigation_bar.h"
#include "platform/overlays/modal_host.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui {

NavigationController::NavigationController() = default;

std::shared_ptr<NavigationController> NavigationController::withRoot(const std::shared_ptr<ViewController> &root)
{
    auto navigation = std::make_shared<NavigationController>();
    if (root) {
        // Done here and not in the constructor, because adopting a controller needs
        // shared_from_this, which works only once make_shared has finished.
        navigation->setViewControllers({root});
    }
    return navigation;
}

NavigationController::~NavigationController()
{
    // Controllers held elsewhere can outlive this stack, so they are disconnected from it.
    for (const auto &controller : m_stack) {
        controller->navigationItem().setChangeHandler({});
    }
}

std::shared_ptr<ViewController> NavigationController::self()
{
    return shared_from_this();
}

View *NavigationController::createView()
{
    auto *view = new ContainerView(QStringLiteral("navigationView"));
    view->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight));
    m_container = view;
    m_bar = new NavigationBar(view);
    // Passes false so that a resize only lays out views and never forces one to load.
    view->setResizeHandler([this] { showTop(false); });
    QObject::connect(m_bar->backButton(), &QPushButton::clicked, view, [this] {
        // Holds a reference until the click is handled, because callbacks run by the pop may drop
        // the last other one.
        auto keep = self();
        popViewControllerAnimated(true);
    });
    QObject::connect(m_bar->rightButton(), &QPushButton::clicked, view, [this] {
        if (const auto top = topViewController()) {
            top->navigationItem().tapRightBarButton();
        }
    });
    return view;
}

void NavigationController::viewDidLoad()
{
    ViewController::viewDidLoad();
    showTop(false);
}

NavigationBar *NavigationController::navigationBar()
{
    view();
    return m_bar;
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    m_barHidden = hidden;
    showTop(false);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::visibleChildren() const
{
    if (m_stack.empty()) {
        return {};
    }
    return {m_stack.back()};
}

std::shared_ptr<ViewController> NavigationController::viewControllerAtIndex(long index) const
{
    // Negative values are rejected before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<long>(m_stack.size())) {
        return nullptr;
    }
    return m_stack[static_cast<std::size_t>(index)];
}

std::shared_ptr<ViewController> NavigationController::topViewController() const
{
    return m_stack.empty() ? nullptr : m_stack.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const
{
    auto top = topViewController();
    if (top && top->presentedViewController()) {
        return top->presentedViewController();
    }
    return top;
}

void NavigationController::adopt(const std::shared_ptr<ViewController> &controller)
{
    controller->setParentViewController(self());
    // The stack owns the controller and the controller owns this handler, so a strong pointer here
    // would form a cycle and neither would be destroyed.
    std::weak_ptr<ViewController> weak = weak_from_this();
    controller->navigationItem().setChangeHandler([weak] {
        if (auto navigation = std::static_pointer_cast<NavigationController>(weak.lock())) {
            navigation->updateBar();
        }
    });
}

void NavigationController::release(const std::shared_ptr<ViewController> &controller)
{
    // The handler goes first, so later changes to the item no longer reach this bar. Clearing the
    // parent lets the controller be pushed again, as pushViewController refuses one that has a
    // parent. Detaching the view keeps it from being deleted along with the container's widgets.
    controller->navigationItem().setChangeHandler({});
    controller->setParentViewController(nullptr);
    if (controller->isViewLoaded()) {
        controller->view()->hide();
        controller->view()->setParent(nullptr);
    }
    releaseLater(controller);
}

void NavigationController::showTop(bool load)
{
    if (!isViewLoaded() || m_container == nullptr) {
        return;
    }
    View *topView = m_container->showOnly(topViewController(), m_stack, load);
    // Only the content area reacts to a hidden bar; the bar keeps its own full height. With a bar
    // of 44 in a container of 480, the content is 436 high at y 44, or 480 high at y 0 when the
    // bar is hidden.
    const int barHeight = m_barHidden ? 0 : metrics::kNavigationBarHeight;
    m_bar->setVisible(!m_barHidden);
    m_bar->setFrame(QRectF(0, 0, m_container->width(), metrics::kNavigationBarHeight));
    m_container->placeContent(QRectF(0, barHeight, m_container->width(), m_container->height() - barHeight), topView);
    updateBar();
}

void NavigationController::updateBar()
{
    if (m_bar == nullptr) {
        return;
    }
    auto top = topViewController();
    QString title;
    QString back;
    QString right;
    if (top) {
        right = top->navigationItem().rightBarButtonTitle();
        // The item's title wins, and the controller's own title is used only when that is empty.
        title = top->navigationItem().title().isEmpty() ? top->title() : top->navigationItem().title();
        // The root has nothing below it, so a back button needs at least two controllers on the
        // stack.
        if (m_stack.size() > 1 && !top->navigationItem().hidesBackButton()) {
            back = QStringLiteral("返回");
        }
    }
    m_bar->showItem(title, back, right);
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController> &controller, bool animated)
{
    if (!controller || controller.get() == this || controller->parentViewController()
        || std::find(m_stack.begin(), m_stack.end(), controller) != m_stack.end()) {
        return;
    }
    auto keep = self();
    // Read before push_back, which changes what topViewController returns.
    const auto previous = topViewController();
    m_stack.push_back(controller);
    adopt(controller);
    // Loading comes before the transition, so viewDidLoad has run when the appearance calls start,
    // and it happens even if this container is not shown.
    controller->loadViewIfNeeded();
    switchVisibleChild(*this, previous, controller, animated, [this] { showTop(true); });
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated)
{
    if (m_stack.size() <= 1) {
        return nullptr;
    }
    auto keep = self();
    const auto popped = m_stack.back();
    // The stack is shortened before the transition, so appearance callbacks and showTop already
    // see the new top.
    m_stack.pop_back();
    switchVisibleChild(*this, popped, m_stack.back(), animated, [this, &popped] {
        release(popped);
        // A container that is neither shown nor appearing leaves the revealed view unloaded until
        // it is needed.
        showTop(isShown() || isAppearing());
    });
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewControllerAnimated(bool animated)
{
    if (m_stack.empty()) {
        return {};
    }
    return popToViewController(m_stack.front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController> &controller, bool animated)
{
    const auto it = std::find(m_stack.begin(), m_stack.end(), controller);
    // The end test must come before `it + 1`, since stepping past the end is undefined. The last
    // part catches the top controller, which has nothing above it.
    if (!controller || it == m_stack.end() || it + 1 == m_stack.end()) {
        return {};
    }
    auto keep = self();
    const auto top = m_stack.back();
    // Copied before the erase destroys the stack's references. Popping to B in A, B, C, D returns
    // C and D; only D and B get appearance calls, as C was already covered.
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, m_stack.end());
    m_stack.erase(it + 1, m_stack.end());
    switchVisibleChild(*this, top, controller, animated, [this, &popped] {
        for (const auto &gone : popped) {
            release(gone);
        }
        showTop(isShown() || isAppearing());
    });
    return popped;
}

void NavigationController::setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers)
{
    const auto previousTop = topViewController();
    std::vector<std::shared_ptr<ViewController>> next;
    for (const auto &controller : controllers) {
        // Nulls, this controller and repeats are dropped, and the first occurrence keeps its
        // place: A, B, A becomes A, B with B on top.
        if (controller && controller.get() != this && std::find(next.begin(), next.end(), controller) == next.end()) {
            next.push_back(controller);
        }
    }
    std::vector<std::shared_ptr<ViewController>> gone;
    for (const auto &old : m_stack) {
        if (std::find(next.begin(), next.end(), old) == next.end()) {
            gone.push_back(old);
        }
    }
    m_stack = next;
    auto keep = self();
    for (const auto &controller : m_stack) {
        // Controllers that stay are adopted again, which just sets the same parent and a fresh
        // handler. New ones get their parent before the transition begins.
        adopt(controller);
    }
    // When the top stays the same, only the callback runs, without appearance calls.
    switchVisibleChild(*this, previousTop, topViewController(), false, [this, &gone] {
        for (const auto &old : gone) {
            release(old);
        }
        showTop(isShown() || isAppearing());
    });
}

} // namespace ui
