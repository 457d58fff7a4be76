#pragma once

#include <QString>
#include <vector>

namespace ui {

// The clock scale of every delay the layer waits for (delayed calls, sleeps, long-press
// durations, notice lifetimes, animation did-stops). 1 in the application; tests set a small
// scale to run the delays fast and read the nominal values back from the log. Thread-safe.
class Time
{
public:
    // One wait as asked for, before scaling.
    struct Delay
    {
        QString kind;   // "after", "sleep", "animation", "longPress", "notice"
        double seconds; // nominal
    };

    static double scale();
    // A scale <= 0 is refused (the old scale stays).
    static void setScale(double scale);
    // `seconds` after scaling, in whole milliseconds (at least 0).
    static int scaledMilliseconds(double seconds);

    // Records a wait and answers its scaled milliseconds.
    static int record(const QString &kind, double seconds);
    // Every wait recorded since the last clearLog, oldest first.
    static std::vector<Delay> log();
    // The nominal seconds of the recorded waits of one kind, oldest first.
    static std::vector<double> nominalDelays(const QString &kind);
    static void clearLog();
};

} // namespace ui
