/*
 * Runs a screen's life: building its view once, passing appearance changes down to visible
 * children, performing segues and presenting other screens. Loading goes through loadViewIfNeeded,
 * whether a caller asks for the view or an appearance begins. Appearance is a small state machine
 * driven by begin and end calls in pairs, and the modal code drives the same pair on both screens
 * involved. Ownership runs downwards: a presenter holds the presented controller strongly, while
 * links to a parent or presenter are weak.
 */
#include "platform/controllers/view_controller.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

#include "platform/controllers/navigation_controller.h"
#include "platform/controllers/segue.h"
#include "platform/controllers/storyboard.h"
#include "platform/controllers/tab_bar_controller.h"
#include "platform/itemviews/table_view_cell.h"
#include "platform/overlays/modal_host.h"
#include "platform/runtime/control_channel.h"
#include "platform/views/button.h"
#include "platform/views/layout_metrics.h"
#include "platform/views/view.h"

namespace ui {

ViewController::ViewController() = default;

ViewController::~ViewController()
{
    // Without a view there is nothing to release; the QPointer is also null when the view was
    // deleted elsewhere.
    if (m_view.isNull()) {
        return;
    }
    // The view may still be inside the handler that released the controller: delete it from the
    // event loop. Off the main thread only deleteLater is safe at all.
    View *view = m_view.data();
    // The view may outlive this controller until the event loop deletes it: it must not lead the
    // responder chain (a menu action from a cell inside it) to a controller that is gone.
    view->setViewController(nullptr);
    // Widgets may be touched only on the application's thread. There the view vanishes and leaves
    // its parent at once, although its deletion waits for the event loop.
    if (QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        view->hide();
        view->setParent(nullptr);
    }
    view->deleteLater();
}

View *ViewController::view()
{
    if (m_view.isNull()) {
        loadViewIfNeeded();
    }
    return m_view.data();
}

void ViewController::loadView()
{
    if (!m_view.isNull()) {
        return;
    }
    // m_view is set before the builder runs, so a builder that calls view() gets this view back
    // and does not start a second load.
    m_view = createView();
    m_view->setViewController(this);
    if (m_builder) {
        // The copy keeps the running function alive even if the builder replaces m_builder through
        // setViewBuilder.
        const ViewBuilder builder = m_builder;
        builder(*this);
    }
}

void ViewController::loadViewIfNeeded()
{
    loadView();
    if (!m_didLoad) {
        // The flag is set before the call, so a viewDidLoad that reaches this method again does
        // not run twice. If the view is deleted elsewhere, a later call builds a new one but does
        // not repeat viewDidLoad.
        m_didLoad = true;
        viewDidLoad();
    }
}

View *ViewController::createView()
{
    auto *root = new View();
    root->setFrame(QRectF(0, 0, metrics::kScreenWidth, metrics::kScreenHeight - metrics::kNavigationBarHeight));
    root->setBackgroundColor(Qt::white);
    return root;
}

void ViewController::viewDidLoad()
{
    // This covers a screen that calls viewDidLoad itself after loadView: loadViewIfNeeded then
    // sees the flag and skips the call.
    m_didLoad = true;
}
void ViewController::viewWillAppear(bool) { }
void ViewController::viewDidAppear(bool) { }
void ViewController::viewWillDisappear(bool) { }
void ViewController::viewDidDisappear(bool) { }

void ViewController::setTitle(const QString &title)
{
    m_title = title;
    m_navigationItem.setTitle(title);
    // Only an empty tab title is filled in. After setTitle("A") and setTitle("B") on a new
    // controller the navigation item reads B, but the tab still reads A.
    if (m_tabBarItem.title().isEmpty()) {
        m_tabBarItem.setTitle(title);
    }
    titleChanged();
}

std::shared_ptr<NavigationController> ViewController::navigationController() const
{
    const auto parent = m_parent.lock();
    if (!parent) {
        return nullptr;
    }
    if (auto navigation = std::dynamic_pointer_cast<NavigationController>(parent)) {
        return navigation;
    }
    // The search climbs through any kind of container, so a child of a tab bar controller finds
    // the stack that holds the tab bar controller.
    return parent->navigationController();
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const
{
    // The walk starts at the parent, so a tab bar controller never returns itself.
    for (auto parent = m_parent.lock(); parent; parent = parent->m_parent.lock()) {
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(parent)) {
            return tabs;
        }
    }
    return nullptr;
}

void ViewController::attachToStoryboard(Storyboard *storyboard, const std::string &sceneIdentifier)
{
    m_storyboard = storyboard;
    m_sceneIdentifier = sceneIdentifier;
}

void ViewController::setParentViewController(const std::shared_ptr<ViewController> &parent)
{
    // The container owns its children, so a strong pointer back would keep both alive for good.
    m_parent = parent;
}

Responder *ViewController::nextResponder() const
{
    // Events climb to the container first; only a controller without a parent passes them to the
    // screen that presented it. The raw pointer does not keep its target alive.
    if (auto parent = m_parent.lock()) {
        return parent.get();
    }
    if (auto presenting = m_presenting.lock()) {
        return presenting.get();
    }
    return nullptr;
}

// ---- segues ---------------------------------------------------------------------------------

void ViewController::performSegueWithIdentifier(const std::string &identifier, Responder *sender)
{
    const Storyboard::SegueDefinition *found
        = m_storyboard != nullptr ? m_storyboard->segueDefinition(m_sceneIdentifier, identifier) : nullptr;
    // Relationship segues describe how containers are filled when they are instantiated, so they
    // are refused here like an unknown identifier.
    if (found == nullptr || found->kind == SegueKind::TabRelationship || found->kind == SegueKind::NavigationRoot) {
        qWarning().noquote() << "segue" << QString::fromStdString(identifier) << "is not defined for scene"
                             << QString::fromStdString(m_sceneIdentifier) << "- nothing performed";
        return;
    }
    // A copy is used from here on, because the pointer refers to the storyboard's own data, which
    // a scene factory or prepareForSegue could change by defining segues.
    const Storyboard::SegueDefinition definition = *found;
    auto self = shared_from_this();
    std::shared_ptr<ViewController> destination;
    if (definition.kind == SegueKind::PopBack) {
        if (auto navigation = navigationController()) {
            const auto stack = navigation->viewControllers();
            // The search runs from the end of the stack and skips this controller, so the nearest
            // match wins: with scenes {A, B, A, C} and C performing a pop to A, the third entry is
            // chosen.
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if ((*it).get() != this && (*it)->sceneIdentifier() == definition.destination) {
                    destination = *it;
                    break;
                }
            }
        }
        if (!destination) {
            qWarning().noquote() << "segue" << QString::fromStdString(identifier) << "finds no"
                                 << QString::fromStdString(definition.destination)
                                 << "on the stack - nothing performed";
            return;
        }
    } else {
        destination = m_storyboard->instantiateViewControllerWithIdentifier(definition.destination);
        if (!destination) {
            return;
        }
    }
    const Segue segue(definition.identifier, definition.kind, self, destination);
    // The destination gets its data before perform can show it, so its viewDidLoad can rely on
    // what prepareForSegue has set.
    prepareForSegue(segue, sender);
    segue.perform();
}

void ViewController::prepareForSegue(const Segue &, Responder *) { }

void ViewController::connectSegue(Button *control, const std::string &identifier)
{
    if (control == nullptr) {
        return;
    }
    // The control may belong to this controller's own view, so the handler must not own the
    // controller. weak_from_this is empty until a std::shared_ptr owns the object, so a segue
    // connected in a constructor would never fire.
    std::weak_ptr<ViewController> weak = weak_from_this();
    control->addTapHandler([weak, identifier](Button *sender) {
        if (auto self = weak.lock()) {
            self->performSegueWithIdentifier(identifier, sender);
        }
    });
}

void ViewController::connectSegue(TableViewCell *cell, const std::string &identifier)
{
    if (cell == nullptr) {
        return;
    }
    cell->setSegueTrigger(weak_from_this(), identifier);
}

// ---- modal presentation ---------------------------------------------------------------------

void ViewController::presentViewController(
    const std::shared_ptr<ViewController> &controller, bool animated, std::function<void()> completion)
{
    // Refused calls return silently and their completion does not run. A controller already
    // presented by another screen is refused too.
    if (!controller || controller.get() == this || m_presented || controller->m_presenting.lock()) {
        return;
    }
    auto self = shared_from_this();
    m_presented = controller;
    controller->m_presenting = self;
    QWidget *host = modalHostFor(m_view.data());
    controller->loadViewIfNeeded();
    // Both will-calls come before the overlay is shown and both did-calls after it, so each screen
    // can prepare before the change and react once it is done.
    beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    showOverlay(controller->view(), host);
    controller->endAppearanceTransition(animated);
    endAppearanceTransition(animated);
    if (completion) {
        completion();
    }
}

void ViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    std::shared_ptr<ViewController> presenter;
    std::shared_ptr<ViewController> presented;
    // A controller that is presenting dismisses its own presented screen first. If A presents B
    // and B presents C, a call on B removes C, and a second call on B removes B.
    if (m_presented) {
        presenter = shared_from_this();
        presented = m_presented;
    } else if (auto presenting = m_presenting.lock()) {
        presenter = presenting;
        presented = shared_from_this();
    } else {
        return;
    }
    presented->beginAppearanceTransition(false, animated);
    presenter->beginAppearanceTransition(true, animated);
    // The pointer is read directly because view() would build a view if there were none.
    hideOverlay(presented->m_view.data());
    // The local shared pointers keep both controllers alive through the did-calls and the
    // completion, although the links between them are cut here.
    presenter->m_presented.reset();
    presented->m_presenting.reset();
    presented->endAppearanceTransition(animated);
    presenter->endAppearanceTransition(animated);
    releaseLater(presented);
    if (completion) {
        completion();
    }
}

// ---- appearance -----------------------------------------------------------------------------

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        // Only a repeat is ignored. A controller that is still disappearing may turn round and
        // appear again.
        if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Shown) {
            return;
        }
        // The view is loaded before the state changes, so isAppearing() is still false inside
        // viewDidLoad.
        loadViewIfNeeded();
        m_appearance = Appearance::Appearing;
        viewWillAppear(animated);
        // Containers load and place child views here, before the loop below tells those children
        // that they will appear.
        prepareVisibleChildren();
    } else {
        if (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Hidden) {
            return;
        }
        m_appearance = Appearance::Disappearing;
        viewWillDisappear(animated);
    }
    // The list is a separate copy, so a callback that changes the children does not disturb the
    // loop.
    for (const auto &child : visibleChildren()) {
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition(bool animated)
{
    // The state alone decides which did-call runs. If a disappearance begins before an appearance
    // has ended, the next end call runs viewDidDisappear, and viewDidAppear is skipped.
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Shown;
        viewDidAppear(animated);
        ControlChannel::screenShown(*this);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Hidden;
        viewDidDisappear(animated);
    } else {
        // An end call without a matching begin stops here and does not reach the children.
        return;
    }
    for (const auto &child : visibleChildren()) {
        child->endAppearanceTransition(animated);
    }
}

} // namespace ui
