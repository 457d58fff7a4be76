#pragma once

#include <functional>
#include <map>
#include <string>

namespace ui {

// An object in the responder chain: views, screens and the application. One responder at a
// time is the first responder (the text field being edited, a pressed cell). Actions are
// dispatched by name ("item_DeleteAction:") from the first responder up the chain to the first
// responder that can perform them. Main thread only.
class Responder
{
public:
    // An action handler; `sender` is what triggered it (a menu, a button), possibly null.
    using Action = std::function<void(Responder *sender)>;

    Responder();
    virtual ~Responder();
    Responder(const Responder &) = delete;
    Responder &operator=(const Responder &) = delete;

    // The current first responder, or null.
    static Responder *firstResponder();
    // While becomeFirstResponder hands over from one responder to another: the one taking over
    // (so that the one resigning can tell whether the keyboard stays). Null otherwise.
    static Responder *incomingFirstResponder();

    // Whether this responder may become first responder; no by default.
    virtual bool canBecomeFirstResponder() const { return false; }
    // Makes this the first responder: the current one resigns first (when it refuses, nothing
    // changes and the answer is false). True when this is the first responder afterwards.
    virtual bool becomeFirstResponder();
    // Gives up first responder. True when this is no longer first responder afterwards
    // (also when it was not).
    virtual bool resignFirstResponder();
    bool isFirstResponder() const { return firstResponder() == this; }

    // The next responder up the chain (a view's superview or its screen, a screen's container);
    // null at the end.
    virtual Responder *nextResponder() const { return nullptr; }

    // Registers what this responder does for the action `name`; replaces an earlier one.
    void registerAction(const std::string &name, Action action);
    // Whether this responder itself performs `name` (registered actions by default).
    virtual bool canPerformAction(const std::string &name, Responder *sender) const;
    // Performs `name` on this responder; false when it cannot.
    virtual bool performAction(const std::string &name, Responder *sender);
    // The first responder from this one up the chain that can perform `name`, or null.
    Responder *targetForAction(const std::string &name, Responder *sender);
    // Sends `name` up the chain from this responder; false when no responder performed it.
    bool sendAction(const std::string &name, Responder *sender);

    // Whether this responder brings up the keyboard while it is first responder (text inputs).
    virtual bool takesKeyboard() const { return false; }

protected:
    // Told after this responder became first responder, and after it stopped being it.
    virtual void didBecomeFirstResponder() { }
    virtual void didResignFirstResponder() { }

private:
    std::map<std::string, Action> m_actions;
};

} // namespace ui
