// Linked into a program beside its own main(): when the program's first window has painted, prints
// the time since PROBE_START_NS (CLOCK_REALTIME nanoseconds taken just before the program was
// started) and the resident memory, then, after PROBE_IDLE_MS (1000) of idling, the resident
// memory again and whether the web engine is mapped; then ends the process. Used by
// startup_benchmark.sh to time the application's start against a bare window.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!m_seen && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            m_seen = true;
            // Reported once this paint has been handled and flushed.
            QTimer::singleShot(0, [] {
                const long long start = std::atoll(qgetenv("PROBE_START_NS").constData());
                std::printf("first-paint-ms %.1f\nfirst-paint-rss-kb %ld\n", (nowNs() - start) / 1e6, residentKb());
                std::fflush(stdout);
                const int idle
                    = qEnvironmentVariableIsSet("PROBE_IDLE_MS") ? qEnvironmentVariableIntValue("PROBE_IDLE_MS") : 1000;
                QTimer::singleShot(idle, [] {
                    std::printf("idle-rss-kb %ld\nweb-engine-mapped %d\n", residentKb(), webEngineMapped() ? 1 : 0);
                    std::fflush(stdout);
                    ::_exit(0);
                });
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
