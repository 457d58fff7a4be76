/*
 * Connects the main event loop to an inherited descriptor, for reporting shown screens and taking
 * a close command. openFromEnvironment() must succeed first: it stores the descriptor and a
 * notifier, which calls readCommands() whenever input arrives. In the other direction,
 * screenShown() queues a report that writeLine() sends after a repaint. Both directions share one
 * Channel, which has no lock because its users stay on the main thread.
 */
#include "platform/runtime/control_channel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtDebug>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/controllers/view_controller.h"
#include "platform/runtime/application.h"
#include "platform/runtime/dispatch.h"
#include "platform/views/view.h"

namespace ui {
namespace {

struct Channel
{
    // Negative means closed; isOpen() and writeLine() rely on this.
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    // Input received after the last newline, kept until the rest of its line arrives.
    QByteArray pending;
};

Channel &channel()
{
    static auto *open = new Channel();
    return *open;
}

void writeLine(const QByteArray &line)
{
    const int fd = channel().fd;
    if (fd < 0) {
        return;
    }
    const QByteArray bytes = line + '\n';
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A test that has gone away must not end the application with SIGPIPE, nor one that
        // stopped reading hold it up (the descriptor does not block).
        ssize_t sent = ::send(
            fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL | MSG_DONTWAIT);
        // send() works only on sockets; a pipe fails with ENOTSOCK and is written with write()
        // instead.
        if (sent < 0 && errno == ENOTSOCK) {
            sent = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        }
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        // A full buffer also ends here: the rest of the line is dropped rather than waited for.
        if (sent <= 0) {
            return;
        }
        done += sent;
    }
}

void obey(const QByteArray &command)
{
    if (command == "close") {
        if (View *window = Application::window()) {
            window->close();
        }
    }
}

void readCommands()
{
    Channel &open = channel();
    char buffer[256];
    const ssize_t got = ::read(open.fd, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (got <= 0) {
        // The test closed its end: nothing more will come.
        open.notifier->setEnabled(false);
        return;
    }
    open.pending.append(buffer, got);
    // One read may hold several commands or part of one: "clo" stays pending until "se\n"
    // completes it.
    for (qsizetype end = open.pending.indexOf('\n'); end >= 0; end = open.pending.indexOf('\n')) {
        const QByteArray command = open.pending.left(end).trimmed();
        open.pending.remove(0, end + 1);
        obey(command);
    }
}

} // namespace

void ControlChannel::openFromEnvironment()
{
    Channel &open = channel();
    if (open.fd >= 0 || qEnvironmentVariableIsEmpty(kEnvironmentVariable) || QCoreApplication::instance() == nullptr) {
        return;
    }
    bool number = false;
    const int fd = qEnvironmentVariableIntValue(kEnvironmentVariable, &number);
    // F_GETFD fails on a descriptor that is not open, so this checks the number and fetches the
    // flags kept below.
    const int flags = number && fd >= 0 ? ::fcntl(fd, F_GETFD) : -1;
    if (flags < 0) {
        qWarning().noquote() << kEnvironmentVariable << "names no open file descriptor; no control channel";
        return;
    }
    // Kept from the processes the application may start; never blocks the main thread.
    ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    open.fd = fd;
    // The application object is the parent, so it deletes the notifier when it is destroyed.
    open.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(open.notifier, &QSocketNotifier::activated, open.notifier, [] { readCommands(); });
}

bool ControlChannel::isOpen()
{
    return channel().fd >= 0;
}

void ControlChannel::screenShown(ViewController &controller)
{
    if (!isOpen() || controller.sceneIdentifier().empty() || !controller.isViewLoaded()) {
        return;
    }
    View *window = Application::window();
    // Screens hosted outside the application's window are not reported.
    if (window == nullptr || controller.view()->window() != window) {
        return;
    }
    // Reported from the event loop, once the appearance is complete and the window is painted.
    std::weak_ptr<ViewController> weak = controller.weak_from_this();
    // The text is built now, while the controller is certainly alive; the weak pointer keeps the
    // queued report from prolonging its life.
    const QByteArray line = QByteArrayLiteral("shown ") + QByteArray::fromStdString(controller.sceneIdentifier());
    dispatch::asyncMain([weak, line] {
        const auto shown = weak.lock();
        View *window = Application::window();
        // Checked again because the screen may have been released or hidden, or the window closed,
        // before the event loop got here.
        if (!shown || !shown->isShown() || window == nullptr || !window->isVisible()) {
            return;
        }
        // repaint() paints before returning, unlike update(), so the line goes out after the
        // painting.
        window->repaint();
        writeLine(line);
    });
}

} // namespace ui
