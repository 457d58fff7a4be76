#pragma once

namespace ui {

class ViewController;

// A test's line to the running application process, for tests that start the real executable
// (offscreen, where no one can press the window's close button). It is open only when the
// environment variable TRAFFIC_TEST_CONTROL_FD names an open file descriptor the process
// inherited (one end of a socket pair or a pipe); without it nothing here does anything.
//
// On it the application writes one line "shown <scene identifier>" each time a storyboard screen
// has appeared in the application's window and the window has been painted with it, and reads
// lines: "close" closes the application's window as its close button does. Other lines are
// ignored. Main thread only.
class ControlChannel
{
public:
    static constexpr const char *kEnvironmentVariable = "TRAFFIC_TEST_CONTROL_FD";

    // Opens the channel when the environment names one (the application's launch calls it).
    static void openFromEnvironment();
    static bool isOpen();
    // Told by a controller that has just appeared; reports it once the window has been painted.
    static void screenShown(ViewController &controller);
};

} // namespace ui
