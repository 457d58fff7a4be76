/*
 * Tracks the first responder in one static pointer, and in a second one the responder taking over
 * while a handover runs. A handover has the old responder resign, then sets the new one and tells
 * it. Named actions are kept per responder; sending one walks up the chain and runs it on the
 * first responder that can perform it.
 */
#include "platform/views/responder.h"

#include "platform/runtime/notification_center.h"

namespace ui {
namespace {

Responder *g_first = nullptr;
Responder *g_incoming = nullptr;

} // namespace

Responder::Responder() = default;

Responder::~Responder()
{
    // The static pointers do not own their responders, so a destroyed one must be taken out here.
    // It gets no resign callback.
    if (g_first == this) {
        g_first = nullptr;
    }
    if (g_incoming == this) {
        g_incoming = nullptr;
    }
    NotificationCenter::defaultCenter().removeObserver(this);
}

Responder *Responder::firstResponder()
{
    return g_first;
}

Responder *Responder::incomingFirstResponder()
{
    return g_incoming;
}

bool Responder::becomeFirstResponder()
{
    if (g_first == this) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    Responder *previous = g_first;
    if (previous != nullptr) {
        // Saved and restored because a resign callback can start another handover inside this one.
        Responder *const outer = g_incoming;
        g_incoming = this;
        const bool resigned = previous->resignFirstResponder();
        g_incoming = outer;
        // The resign callback may have made another responder first. That choice stands, and the
        // answer tells whether it was this one.
        if (!resigned || g_first != nullptr) {
            return g_first == this;
        }
    }
    g_first = this;
    didBecomeFirstResponder();
    // Checked again because the callback above may have given the status away.
    return g_first == this;
}

bool Responder::resignFirstResponder()
{
    if (g_first != this) {
        return true;
    }
    // Cleared before the callback, so the callback already sees this responder as resigned and may
    // appoint another.
    g_first = nullptr;
    didResignFirstResponder();
    return g_first != this;
}

void Responder::registerAction(const std::string &name, Action action)
{
    m_actions[name] = std::move(action);
}

bool Responder::canPerformAction(const std::string &name, Responder *) const
{
    const auto found = m_actions.find(name);
    // An empty function registered under the name counts as not performable, so the search goes on
    // up the chain.
    return found != m_actions.end() && found->second;
}

bool Responder::performAction(const std::string &name, Responder *sender)
{
    const auto found = m_actions.find(name);
    if (found == m_actions.end() || !found->second) {
        return false;
    }
    // A copy: the action may register another one under the same name.
    const Action action = found->second;
    action(sender);
    return true;
}

Responder *Responder::targetForAction(const std::string &name, Responder *sender)
{
    for (Responder *responder = this; responder != nullptr; responder = responder->nextResponder()) {
        if (responder->canPerformAction(name, sender)) {
            return responder;
        }
    }
    return nullptr;
}

bool Responder::sendAction(const std::string &name, Responder *sender)
{
    Responder *target = targetForAction(name, sender);
    return target != nullptr && target->performAction(name, sender);
}

} // namespace ui
