// fakeservice: the local stand-in of the web service, for the demo.
//
//   fakeservice [--settings FILE] [--listen HOST:PORT] [--world FILE] [--log FILE]
//
// --settings  the settings file (else TRAFFIC_SETTINGS, else the user's configuration folder)
// --listen    where to serve (default: host and port of the settings' service endpoint)
// --world     the world database; created with the demo world when missing
//             (default: <XDG data home>/traffic-client/fake-world.db3)
// --log       append the call log to FILE, readable by its owner only (default: the error
//             stream); notes such as SMS codes also go to the error stream
// Serves until interrupted (SIGINT or SIGTERM).

#include "fakeservice/fake_service.h"
#include "fakeservice/request.h"
#include "fakeservice/service_log.h"
#include "fakeservice/world.h"
#include "service/settings.h"

#include <json/value.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void usage()
{
    std::fprintf(stderr, "usage: fakeservice [--settings FILE] [--listen HOST:PORT] [--world FILE] [--log FILE]\n");
}

std::string defaultWorldPath()
{
    std::string base;
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    const std::string dir = base + "/traffic-client";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    ::chmod(dir.c_str(), 0700);
    return dir + "/fake-world.db3";
}

// Splits "HOST:PORT" (the port after the last colon); false when the port is not a number.
bool splitListen(const std::string &text, std::string &host, int &port)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        return false;
    char *end = nullptr;
    const long value = std::strtol(text.c_str() + colon + 1, &end, 10);
    if (*end != '\0' || value < 0 || value > 65535)
        return false;
    host = text.substr(0, colon);
    port = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::string listen, worldPath, logPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--settings" && hasValue)
            ++i; // read by Settings::locate
        else if (arg == "--listen" && hasValue)
            listen = argv[++i];
        else if (arg == "--world" && hasValue)
            worldPath = argv[++i];
        else if (arg == "--log" && hasValue)
            logPath = argv[++i];
        else {
            usage();
            return 2;
        }
    }

    Settings settings;
    std::string error;
    if (!Settings::loadFile(Settings::locate(argc, argv), settings, error)) {
        std::fprintf(stderr, "fakeservice: %s\n", error.c_str());
        return 1;
    }
    std::string host = settings.serviceHost();
    int port = settings.servicePort();
    if (!listen.empty() && !splitListen(listen, host, port)) {
        std::fprintf(stderr, "fakeservice: --listen expects HOST:PORT\n");
        return 2;
    }
    if (worldPath.empty())
        worldPath = defaultWorldPath();
    if (!std::filesystem::exists(worldPath)) {
        if (!fake::World::createFresh(worldPath, &error)) {
            std::fprintf(stderr, "fakeservice: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "fakeservice: created the demo world in %s\n", worldPath.c_str());
    }

    FILE *log = stderr;
    if (!logPath.empty()) {
        log = fake::openLogFile(logPath, error);
        if (!log) {
            std::fprintf(stderr, "fakeservice: %s\n", error.c_str());
            return 1;
        }
    }

    // SIGINT and SIGTERM are taken by sigwait below; blocked before any thread starts, so the
    // service thread never receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    fake::FakeService service;
    service.setLogSink([log](fake::FakeService::LogKind kind, const std::string &line) {
        std::fprintf(log, "%s\n", line.c_str());
        std::fflush(log);
        Json::Value note;
        if (kind == fake::FakeService::LogKind::Note && log != stderr && fake::parseJsonObject(line, note))
            std::fprintf(stderr, "fakeservice: %s\n", note["note"].asString().c_str());
    });
    if (!service.startOn(settings, worldPath, host, port)) {
        std::fprintf(stderr, "fakeservice: %s\n", service.lastError().c_str());
        return 1;
    }
    std::fprintf(stderr, "fakeservice: serving %s (world %s)\n", service.endpoint().c_str(), worldPath.c_str());

    int received = 0;
    sigwait(&stopSignals, &received);
    service.stop();
    std::fprintf(stderr, "fakeservice: stopped\n");
    if (log != stderr)
        std::fclose(log);
    return 0;
}
