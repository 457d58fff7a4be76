#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace ui {

// View animations in the platform's old block form. Values set between begin and commit take
// effect at once (frames, insets, rotations, texts read back new right after the statement);
// what the animation adds is its record and its did-stop handler, which runs on the main thread
// after the (time-scaled) duration. Blocks may nest; the innermost block's settings apply to it.
// Main thread only.
class Animation
{
public:
    // One committed animation as the log keeps it.
    struct Record
    {
        QString name;    // "" for an unnamed block
        double duration; // seconds, nominal (before the test time scale)
        bool operator==(const Record &other) const { return name == other.name && duration == other.duration; }
    };

    static constexpr double kDefaultDuration = 0.2;

    // Opens a block named `name` (may be empty).
    static void begin(const QString &name = QString());
    // Duration of the open block in seconds (0.2 unless set).
    static void setDuration(double seconds);
    // Runs `handler` once the open block's duration has passed after its commit.
    static void setDidStop(std::function<void()> handler);
    // Closes the open block: records it and schedules its did-stop handler. Without an open block
    // nothing happens.
    static void commit();
    // Whether a block is open.
    static bool isOpen();

    // Every block committed since the last clearLog, oldest first.
    static const std::vector<Record> &log();
    static void clearLog();
};

} // namespace ui
