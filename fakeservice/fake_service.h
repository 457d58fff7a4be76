#pragma once
// A local stand-in of the traffic-police web service: a real SOAP 1.1 server, built from the same
// service definition as the client, that decrypts and checks every call and answers it from a
// world database. Runs in a background thread; tests start it in-process on an ephemeral port.
//
// Each call is checked in this order and refused with {"Code":"-1","Message":...} when a check
// fails: system category "04", the interface serial number, a decryptable header carrying the
// service account's name and password, a decryptable JSON document, a known interface identifier
// and the operation that interface is sent by. A scripted reply or an injected fault for the
// identifier replaces the whole answer, checks included.

#include "fakeservice/call_record.h"
#include "fakeservice/fault.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Settings;

namespace fake {

class World;

class FakeService
{
public:
    FakeService();
    // Stops the service when it still runs.
    ~FakeService();
    FakeService(const FakeService &) = delete;
    FakeService &operator=(const FakeService &) = delete;

    // Opens the world database at worldDbPath and serves on 127.0.0.1:port (0 picks a free port)
    // until stop. False, with the reason in lastError(), when it already runs, the settings lack
    // what the checks need, or the world or the port cannot be opened.
    bool start(const Settings &settings, const std::string &worldDbPath, int port = 0);
    // Same on the given host (an address or name the server binds to).
    bool startOn(const Settings &settings, const std::string &worldDbPath, const std::string &host, int port);
    // Stops serving and closes the world; returns within a few seconds even when a call is being
    // answered (a pending delay is cut short). Safe to call when not running.
    void stop();
    bool running() const;
    const std::string &lastError() const;

    // The port served on (0 when not running).
    int port() const;
    // http://127.0.0.1:<port> followed by the service path of the settings.
    std::string endpoint() const;

    // Every call received since start (or clearCalls), oldest first. A call is recorded before its
    // answer is sent, so it is here once the client's call has returned.
    std::vector<CallRecord> calls() const;
    void clearCalls();

    // The next call of jkid is answered with text as its result, verbatim.
    void scriptReply(const std::string &jkid, const std::string &text);
    // The next call of jkid ("*" for any interface) suffers fault. A delay is followed by the
    // usual answer (or a scripted one); a trickle, a truncation and a drop during the reply break
    // that answer; the other faults replace it. A fault that holds the connection (never
    // answering, trickling) ends when the client hangs up or the service stops.
    void injectFault(const std::string &jkid, Fault fault);
    // Lets the calls held by Fault::held() so far go on to their answers.
    void releaseHeldCalls();
    // Drops scripted replies and faults not used yet.
    void clearScripts();

    // The clock the handlers read: the time they stamp on records and the day time slots are
    // offered from. The system clock unless set; may be set at any time.
    void setClock(std::function<std::time_t()> clock);

    // The SMS code issued last for phone, or "" (the world while running).
    std::string lastSmsCode(const std::string &phone) const;
    // The world being served; only valid while running. Safe to use from any thread.
    World &world();

    enum class LogKind
    {
        Call,
        // Something a person reading the log needs, such as an SMS code just issued.
        Note,
    };
    // Receives one line per call and per note, in the order they happen, on the service's thread:
    // a JSON object with the call's operation, target, Host, SOAPAction, interface, decrypted
    // header and document, and reply. Passwords (the users' and the service account's, in any
    // header, document or reply) and identity photos are left out of these lines.
    void setLogSink(std::function<void(LogKind, const std::string &)> sink);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace fake
