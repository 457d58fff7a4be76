#pragma once

#include <memory>
#include <string>

namespace ui {

class ViewController;

// How a segue shows its destination.
enum class SegueKind
{
    Push,                    // pushed on the source's navigation controller
    Present,                 // presented modally over the source
    ReplaceRoot,             // becomes the window's root controller
    ReplaceRootInNavigation, // becomes the root of a new navigation controller, which becomes the window's root
    PopBack,                 // goes back to the nearest controller of the destination scene on the source's stack
    TabRelationship,         // a child tab of a tab bar scene, made when the tab bar is instantiated
    NavigationRoot,          // the root of a navigation controller scene, made when it is instantiated
};

// One transition between two controllers, handed to the source's prepareForSegue before it is
// performed. A plain value holding shared references to both ends.
class Segue
{
public:
    Segue(std::string identifier, SegueKind kind, std::shared_ptr<ViewController> source,
        std::shared_ptr<ViewController> destination);

    // The identifier the segue was performed with, as written in its definition.
    const std::string &identifier() const { return m_identifier; }
    SegueKind kind() const { return m_kind; }
    const std::shared_ptr<ViewController> &source() const { return m_source; }
    // The controller the segue shows; its view is not loaded yet during prepareForSegue (except
    // for PopBack, whose destination is already on the stack).
    const std::shared_ptr<ViewController> &destination() const { return m_destination; }

    // The destination as a given screen class, or null when it is of another class.
    template <class Controller> std::shared_ptr<Controller> destinationAs() const
    {
        return std::dynamic_pointer_cast<Controller>(m_destination);
    }

    // Shows the destination as the kind says. Does nothing when either end is missing or when
    // the source has no navigation controller for a push or a pop back.
    void perform() const;

private:
    std::string m_identifier;
    SegueKind m_kind;
    std::shared_ptr<ViewController> m_source;
    std::shared_ptr<ViewController> m_destination;
};

} // namespace ui
