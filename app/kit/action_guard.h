#pragma once
// One call at a time for an action of a screen.
//
// A screen's API object serves one call at a time, and a second tap while the call runs would
// send the request twice. A screen keeps one guard per action (or one for all of its calls):
//
//     if (!m_submitGuard.begin()) return;        // a call of this action still runs: ignore
//     runAsyncThenMain(work, [self, ...] { self->m_submitGuard.end(); ... });
//
// or, the same in one call, runGuardedAsyncThenMain(m_submitGuard, work, completion). A guard is
// used on the main thread only.

#include "app/kit/exapi.h"

#include <functional>
#include <memory>

class ActionGuard
{
public:
    // True, and the action counts as running, unless it runs already (then false: ignore it).
    bool begin()
    {
        if (m_running)
            return false;
        m_running = true;
        return true;
    }
    // The action's call has finished.
    void end() { m_running = false; }
    bool running() const { return m_running; }

private:
    bool m_running = false;
};

// Runs work then completion as runAsyncThenMain does, unless guard's action runs already (then
// nothing, and false). The guard is released just before completion runs; owner keeps the guard
// alive until then (the screen that holds it).
template <class Owner>
bool runGuardedAsyncThenMain(const std::shared_ptr<Owner> &owner, ActionGuard Owner::*guard, std::function<void()> work,
    std::function<void()> completion)
{
    if (!((*owner).*guard).begin())
        return false;
    runAsyncThenMain(std::move(work), [owner, guard, completion = std::move(completion)] {
        ((*owner).*guard).end();
        completion();
    });
    return true;
}
