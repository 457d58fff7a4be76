#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/navigation_item.h"
#include "platform/controllers/tab_bar_item.h"
#include "platform/views/responder.h"

namespace ui {

class Button;
class NavigationController;
class Segue;
class Storyboard;
class TabBarController;
class TableViewCell;
class View;

// A screen: owns its root view and runs the view lifecycle. Controllers are always held by
// std::shared_ptr (make them with std::make_shared or a storyboard), so work and completions that
// capture one keep it alive after the user has left it. Main thread only.
class ViewController : public Responder, public std::enable_shared_from_this<ViewController>
{
public:
    // Fills a freshly made root view: subviews with their frames and design texts, outlets,
    // actions, storyboard-triggered segues, cell prototypes, delegates.
    using ViewBuilder = std::function<void(ViewController &)>;

    ViewController();
    ~ViewController() override;
    ViewController(const ViewController &) = delete;
    ViewController &operator=(const ViewController &) = delete;

    // ---- view lifecycle -------------------------------------------------------------------------
    // The root view. When it is not loaded yet it is loaded now: loadView, then viewDidLoad.
    // After an explicit loadView it is returned as it is (viewDidLoad then runs when the screen
    // is first shown, unless the screen already called it).
    View *view();
    bool isViewLoaded() const { return !m_view.isNull(); }
    // Makes the root view (createView) and runs the scene's builder on it. Does nothing when the
    // view exists already, so an entry operation may call it and a later push does not load again.
    void loadView();
    // loadView when needed, then viewDidLoad unless it has already run: viewDidLoad runs exactly
    // once however the view is first loaded.
    void loadViewIfNeeded();
    // The builder loadView runs on the new root view.
    void setViewBuilder(ViewBuilder builder) { m_builder = std::move(builder); }

    // Overrides call the base first.
    virtual void viewDidLoad();
    // Called on every appearance, including a reveal by a pop and a return from a presented screen.
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    virtual void didReceiveMemoryWarning() { }
    // Asks the screen to refresh its input views; there is no software keyboard here, so nothing
    // changes.
    void reloadInputViews() { }
    // True between viewDidAppear and the next viewWillDisappear.
    bool isShown() const { return m_appearance == Appearance::Shown; }
    // True between viewWillAppear and viewDidAppear.
    bool isAppearing() const { return m_appearance == Appearance::Appearing; }
    // True once viewDidLoad has run.
    bool viewDidLoadCalled() const { return m_didLoad; }

    // ---- title, items ---------------------------------------------------------------------------
    const QString &title() const { return m_title; }
    // Also sets the navigation item's title and, while it has none, the tab bar item's title.
    void setTitle(const QString &title);
    NavigationItem &navigationItem() { return m_navigationItem; }
    TabBarItem &tabBarItem() { return m_tabBarItem; }

    // ---- containers -----------------------------------------------------------------------------
    // The container holding this controller (navigation or tab bar controller), or null.
    std::shared_ptr<ViewController> parentViewController() const { return m_parent.lock(); }
    // The navigation controller of this controller: its parent when that is one, else the
    // navigation controller of its tab bar parent. Null once the controller is off every stack.
    std::shared_ptr<NavigationController> navigationController() const;
    // The nearest tab bar controller among the ancestors, or null.
    std::shared_ptr<TabBarController> tabBarController() const;
    // The storyboard the controller was instantiated from (null for one made in code) and its
    // scene identifier there.
    Storyboard *storyboard() const { return m_storyboard; }
    const std::string &sceneIdentifier() const { return m_sceneIdentifier; }

    // ---- segues ---------------------------------------------------------------------------------
    // Looks up `identifier` (exactly) among the segues leaving this controller's scene, makes the
    // destination, calls prepareForSegue and then performs the segue. An unknown identifier
    // (including "") is logged on the error stream and does nothing.
    void performSegueWithIdentifier(const std::string &identifier, Responder *sender);
    // Called before a segue is performed; the destination's view is not loaded yet.
    virtual void prepareForSegue(const Segue &segue, Responder *sender);
    // A storyboard-triggered segue: a tap on `control` performs `identifier` with the control as
    // sender, as long as this controller lives.
    void connectSegue(Button *control, const std::string &identifier);
    // A storyboard-triggered segue on a table row: selecting `cell` by a user tap performs
    // `identifier` with the cell as sender (before the table's did-select call).
    void connectSegue(TableViewCell *cell, const std::string &identifier);

    // ---- modal presentation ---------------------------------------------------------------------
    // Shows `controller` over the whole window (its view loads now); this screen disappears until
    // it is dismissed. Does nothing while another controller is presented from this one.
    void presentViewController(
        const std::shared_ptr<ViewController> &controller, bool animated, std::function<void()> completion = {});
    // Dismisses the controller presented from this one, or, when none, this controller from the
    // one that presented it. The completion runs after the dismissal.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const { return m_presented; }
    std::shared_ptr<ViewController> presentingViewController() const { return m_presenting.lock(); }

    // ---- containers' side -----------------------------------------------------------------------
    // Appearance as driven by a container or the window: begin loads the view when needed and
    // calls viewWillAppear / viewWillDisappear, end calls the matching did-call. Calls that
    // repeat the current state are ignored. The calls travel on to the visible children.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition(bool animated);
    // Attaches the controller to the storyboard it was instantiated from.
    void attachToStoryboard(Storyboard *storyboard, const std::string &sceneIdentifier);
    // Sets the container (weakly held); null detaches it.
    void setParentViewController(const std::shared_ptr<ViewController> &parent);

    // Every controller accepts first responder (screens that show the edit menu rely on it).
    bool canBecomeFirstResponder() const override { return true; }
    Responder *nextResponder() const override;

protected:
    // Makes the root view; containers and table and collection controllers make their own kind.
    // The default is a plain white view of the screen size.
    virtual View *createView();
    // The children whose appearance follows this controller's (the top of a stack, the selected tab).
    virtual std::vector<std::shared_ptr<ViewController>> visibleChildren() const { return {}; }
    // Called as the controller starts to appear, before its visible children do: containers load
    // and place the views of those children here.
    virtual void prepareVisibleChildren() { }
    // Called when the title changes; containers refresh what they show.
    virtual void titleChanged() { }

private:
    enum class Appearance
    {
        Hidden,
        Appearing,
        Shown,
        Disappearing
    };

    QPointer<View> m_view;
    ViewBuilder m_builder;
    bool m_didLoad = false;
    Appearance m_appearance = Appearance::Hidden;
    QString m_title;
    NavigationItem m_navigationItem;
    TabBarItem m_tabBarItem;
    std::weak_ptr<ViewController> m_parent;
    Storyboard *m_storyboard = nullptr;
    std::string m_sceneIdentifier;
    std::shared_ptr<ViewController> m_presented;
    std::weak_ptr<ViewController> m_presenting;
};

} // namespace ui
