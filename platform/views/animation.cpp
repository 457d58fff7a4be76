/*
 * Keeps a stack of open animation blocks and a log of committed ones, both in one process-wide
 * state. The setters change the top block; commit pops it, logs it and starts a timer for its
 * handler.
 */
#include "platform/views/animation.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/runtime/time_scale.h"

namespace ui {
namespace {

struct OpenBlock
{
    QString name;
    double duration = Animation::kDefaultDuration;
    std::function<void()> didStop;
};

struct AnimationState
{
    std::vector<OpenBlock> open;
    std::vector<Animation::Record> log;
};

AnimationState &state()
{
    static AnimationState animations;
    return animations;
}

} // namespace

void Animation::begin(const QString &name)
{
    state().open.push_back(OpenBlock {name, kDefaultDuration, {}});
}

void Animation::setDuration(double seconds)
{
    if (!state().open.empty()) {
        // Negative values become 0, and so does NaN, as it compares false.
        state().open.back().duration = seconds > 0 ? seconds : 0;
    }
}

void Animation::setDidStop(std::function<void()> handler)
{
    if (!state().open.empty()) {
        state().open.back().didStop = std::move(handler);
    }
}

void Animation::commit()
{
    AnimationState &animations = state();
    if (animations.open.empty()) {
        return;
    }
    OpenBlock block = std::move(animations.open.back());
    animations.open.pop_back();
    animations.log.push_back(Record {block.name, block.duration});
    // The log keeps nominal seconds, while the timer below uses the milliseconds returned here.
    const int ms = Time::record(QStringLiteral("animation"), block.duration);
    // Without an application object the handler is dropped, though the block is already logged.
    if (block.didStop && QCoreApplication::instance() != nullptr) {
        QTimer::singleShot(ms, QCoreApplication::instance(), std::move(block.didStop));
    }
}

bool Animation::isOpen()
{
    return !state().open.empty();
}

const std::vector<Animation::Record> &Animation::log()
{
    return state().log;
}

void Animation::clearLog()
{
    state().log.clear();
}

} // namespace ui
