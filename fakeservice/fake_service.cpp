/*
 * Runs a stand-alone SOAP service inside the process, with its server loop on a background thread.
 * Starting checks the settings, opens the world and listens before that thread begins; stopping
 * wakes waiting calls, joins the thread and only then drops the server and world. Each call is
 * decrypted and answered by an injected fault, a scripted reply or the handler table, in that
 * order of preference, and then logged. One mutex guards the log, queues and clock shared with the
 * controlling thread.
 */
#include "fakeservice/fake_service.h"

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/request.h"
#include "fakeservice/service_log.h"
#include "fakeservice/sms_codes.h"
#include "fakeservice/soap_server.h"
#include "fakeservice/world.h"

#include "service/aes.h"
#include "service/call_constants.h"
#include "service/settings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace fake {

namespace {

// Takes the oldest entry queued for this interface, or else the oldest under "*", and removes it,
// so each entry serves one call. With one entry under "RES_L000" and one under "*", the first
// RES_L000 call gets its own and the second gets the general one. The caller must hold the mutex.
template <class T> std::optional<T> takeFirst(std::map<std::string, std::deque<T>> &queues, const std::string &jkid)
{
    for (const std::string &key : {jkid, std::string("*")}) {
        auto it = queues.find(key);
        // A queue that has been used up stays in the map, so finding the key is not enough.
        if (it != queues.end() && !it->second.empty()) {
            T value = std::move(it->second.front());
            it->second.pop_front();
            return value;
        }
    }
    return std::nullopt;
}

// An accepted reply of exactly size bytes (or the shortest one), its message all "x".
std::string acceptedOfSize(std::size_t size)
{
    const std::string shortest = accepted("");
    // If the shortest reply had 40 bytes, size 100 would add 60 letters. The comparison keeps a
    // smaller size from wrapping round in the unsigned subtraction.
    return accepted(std::string(size > shortest.size() ? size - shortest.size() : 0, 'x'));
}

// True for the faults that send the usual answer in a broken way.
bool breaksTheUsualAnswer(Fault::Kind kind)
{
    return kind == Fault::Kind::Trickle || kind == Fault::Kind::Truncated || kind == Fault::Kind::DropDuringReply;
}

// What the server sends for fault; usual is the answer the call would have had.
Outcome outcomeOf(const Fault &fault, const std::string &usual)
{
    switch (fault.kind) {
    case Fault::Kind::Http500:
        return {Outcome::Kind::Http500, fault.text};
    case Fault::Kind::SoapFault:
        return {Outcome::Kind::SoapFault, fault.text};
    case Fault::Kind::DropConnection:
        return {Outcome::Kind::DropConnection, {}};
    case Fault::Kind::MissingResult:
        return {Outcome::Kind::MissingResult, {}};
    case Fault::Kind::MustUnderstandHeader:
        return {Outcome::Kind::MustUnderstandHeader, accepted("")};
    case Fault::Kind::RawBody:
        return {Outcome::Kind::RawBody, fault.text};
    case Fault::Kind::NeverAnswer:
        return {Outcome::Kind::NeverAnswer, {}};
    case Fault::Kind::Trickle:
        return {Outcome::Kind::Trickle, usual, fault.delay};
    case Fault::Kind::Oversize:
        // To the server this is an ordinary result; only the length of its text is unusual.
        return {Outcome::Kind::Result, acceptedOfSize(fault.size)};
    case Fault::Kind::Truncated:
        return {Outcome::Kind::Truncated, usual};
    case Fault::Kind::DropDuringReply:
        return {Outcome::Kind::DropDuringReply, usual};
    case Fault::Kind::Delay:
    case Fault::Kind::Held:
        // The answering code clears these two kinds once the wait is over, so it does not bring
        // them here.
        break;
    }
    return {Outcome::Kind::Result, {}};
}

// Building a std::string from a null pointer is undefined, so an absent member becomes "" here.
// Where absence matters, the record keeps a separate flag.
std::string orEmpty(const char *text)
{
    return text ? text : "";
}

} // namespace

// These names end up in the call log after "fault:", as in "fault:http500", so tests that compare
// logged replies depend on their spelling.
const char *faultName(Fault::Kind kind)
{
    switch (kind) {
    case Fault::Kind::Http500:
        return "http500";
    case Fault::Kind::SoapFault:
        return "soapFault";
    case Fault::Kind::DropConnection:
        return "dropConnection";
    case Fault::Kind::Delay:
        return "delay";
    case Fault::Kind::Held:
        return "held";
    case Fault::Kind::MissingResult:
        return "missingResult";
    case Fault::Kind::MustUnderstandHeader:
        return "mustUnderstandHeader";
    case Fault::Kind::RawBody:
        return "rawBody";
    case Fault::Kind::NeverAnswer:
        return "neverAnswer";
    case Fault::Kind::Trickle:
        return "trickle";
    case Fault::Kind::Oversize:
        return "oversize";
    case Fault::Kind::Truncated:
        return "truncated";
    case Fault::Kind::DropDuringReply:
        return "dropDuringReply";
    }
    return "";
}

// The state behind the public class and the work done on the server thread. The values taken from
// the settings, the world and the server are replaced only while no server thread runs, which is
// why that thread reads them without the mutex.
struct FakeService::Impl
{
    // Taken from the settings at start.
    std::string servicePath;
    std::string interfaceSerial;
    std::string cipherKey;
    std::string cipherIv;
    std::string accountName;
    std::string accountPassword;
    std::string host;

    // Shared so that a bank page can still tell whether the world it pays into is open.
    std::shared_ptr<World> world;
    std::unique_ptr<SoapServer> server;
    std::thread thread;
    // Atomic because the server loop is handed it directly and reads it outside the mutex.
    std::atomic<bool> stopping {false};
    bool running = false;
    std::string lastError;
    // Separate from the call mutex, and held while the sink runs. A sink may therefore read the
    // call log, but must not set a new sink, which would wait for itself.
    std::mutex sinkMutex;
    std::function<void(LogKind, const std::string &)> sink;

    // Guards the call log, the scripts and the faults; delays wait on wake.
    mutable std::mutex mutex;
    std::condition_variable wake;
    // Counts releaseHeldCalls: a held call goes on once it changes.
    std::uint64_t releases = 0;
    std::vector<CallRecord> calls;
    std::map<std::string, std::deque<std::string>> scripts;
    std::map<std::string, std::deque<Fault>> faults;
    std::function<std::time_t()> clock;

    // Drops whatever a failed start had already built, so the next attempt begins afresh. For use
    // before the server thread exists.
    bool fail(const std::string &error)
    {
        lastError = error;
        server.reset();
        world.reset();
        return false;
    }

    void emit(LogKind kind, const std::string &line)
    {
        std::lock_guard<std::mutex> lock(sinkMutex);
        if (sink)
            sink(kind, line);
    }

    void note(const std::string &text) { emit(LogKind::Note, noteLogLine(text)); }

    // Appends call to the log, or completes the entry at index that a delayed call left there.
    void record(CallRecord call, std::optional<std::size_t> index = std::nullopt)
    {
        // The line is made first because the call is moved away below.
        const std::string line = callLogLine(call);
        {
            std::lock_guard<std::mutex> lock(mutex);
            // An index beyond the end, as when clearCalls emptied the log during the wait, makes
            // the call a new entry.
            if (index && *index < calls.size())
                calls[*index] = std::move(call);
            else
                calls.push_back(std::move(call));
        }
        // Written after the mutex is released, so a slow sink does not hold up users of the log.
        emit(LogKind::Call, line);
    }

    // Decrypts text into out; false when it is absent or not an encryption under the key.
    bool decrypt(const char *text, std::string &out) const
    {
        if (!text)
            return false;
        bool ok = false;
        AES aes(cipherKey, cipherIv);
        out = aes.decrypt(text, &ok);
        return ok;
    }

    // Checks the call step by step and lets the first failure decide the refusal, then runs the
    // handler. A call with both a wrong serial number and an unreadable header is refused for the
    // serial number.
    std::string dispatch(const CallRecord &call, Request &request, bool headerRead, bool documentRead)
    {
        if (request.xtlb != service::kSystemCategory)
            return refused("系统类别错误", "-1");
        if (!call.jkxlhPresent || request.jkxlh != interfaceSerial)
            return refused("接口序列号错误", "-1");
        if (!headerRead)
            return refused("请求头无效", "-1");
        // Can be compared only after the header was read, since both values come out of it.
        if (request.hdr("Name") != accountName || request.hdr("PassWord") != accountPassword)
            return refused("服务账号错误", "-1");
        if (!documentRead)
            return refused("请求数据无效", "-1");
        const HandlerEntry *entry = findHandler(request.jkid);
        if (!entry)
            return refused("未知接口", "-1");
        // A known interface must also come by the operation its table entry names; a query sent as
        // a write is refused.
        if (entry->operation != request.operation)
            return refused("接口调用方式错误", "-1");
        std::function<std::time_t()> now;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Copied under the lock but called outside it, so a clock function may itself use the
            // service object without blocking on this mutex.
            now = clock;
        }
        // An empty clock means the system time.
        HandlerContext context {
            request, *world, [this](const std::string &text) { note(text); }, now ? now() : std::time(nullptr)};
        try {
            return entry->handler(context);
        } catch (const std::exception &e) {
            // A handler's exception becomes a logged refusal, so the client still gets an answer
            // and the exception does not leave the server thread.
            note("handler of " + request.jkid + " failed: " + e.what());
            return refused("服务内部错误", "-1");
        }
    }

    // Turns one received call into what the server sends. It fills the record, decrypts header and
    // document, chooses fault or script under the lock, waits if asked to, and works out the
    // answer without the lock.
    Outcome answer(const IncomingCall &in)
    {
        CallRecord call;
        call.operation = operationName(in.operation);
        call.soapAction = in.soapAction;
        call.target = in.target;
        call.host = in.host;
        call.request = in.request;
        call.xtlb = orEmpty(in.xtlb);
        call.jkxlh = orEmpty(in.jkxlh);
        call.jkxlhPresent = in.jkxlh != nullptr;
        call.jkid = orEmpty(in.jkid);
        call.headerPresent = in.header != nullptr;

        Request request;
        request.operation = in.operation;
        request.xtlb = call.xtlb;
        request.jkxlh = call.jkxlh;
        request.jkid = call.jkid;
        // Both texts are read before any fault or script is chosen, so the log shows them even
        // when the answer ignores them. Parsing is tried only if decryption succeeded.
        const bool headerRead
            = decrypt(in.header, request.headerText) && parseJsonObject(request.headerText, request.header);
        const bool documentRead
            = decrypt(in.document, request.documentText) && parseJsonObject(request.documentText, request.document);
        call.header = request.headerText;
        call.document = request.documentText;

        std::optional<Fault> fault;
        std::optional<std::string> script;
        std::optional<std::size_t> delayedIndex;
        {
            std::unique_lock<std::mutex> lock(mutex);
            fault = takeFirst(faults, call.jkid);
            const bool waits = fault && (fault->kind == Fault::Kind::Delay || fault->kind == Fault::Kind::Held);
            // A script is used up only when the usual answer is needed. With an Http500 fault and
            // a script "A" queued for one interface, the first call gets the 500 and the second
            // gets "A".
            if (!fault || waits || breaksTheUsualAnswer(fault->kind))
                script = takeFirst(scripts, call.jkid);
            if (waits) {
                // A waiting call is in the log while it waits; its reply is filled in afterwards.
                delayedIndex = calls.size();
                // Copied, not moved, because the same record is completed after the wait.
                calls.push_back(call);
                if (fault->kind == Fault::Kind::Delay) {
                    // The wait gives up the mutex while it sleeps, so tests can read the log
                    // meanwhile, and stopping ends the delay early.
                    wake.wait_for(lock, fault->delay, [this] { return stopping.load(); });
                } else {
                    // Only a release made after this point counts. If the counter is 3 now, the
                    // call goes on at 4, and that one step frees every call held at the time; a
                    // release made before the call came does not let it through.
                    const std::uint64_t seen = releases;
                    wake.wait(lock, [this, seen] { return stopping.load() || releases != seen; });
                }
                // With the fault gone, the call takes the ordinary path below and gets its script
                // or the handler's answer.
                fault.reset();
            }
        }

        Outcome outcome;
        if (fault) {
            std::string usual;
            if (breaksTheUsualAnswer(fault->kind))
                usual = script ? *script : dispatch(call, request, headerRead, documentRead);
            outcome = outcomeOf(*fault, usual);
            call.reply = std::string("fault:") + faultName(fault->kind);
        } else {
            // A script goes out without any of the checks in dispatch, so even a call with a wrong
            // serial number receives it.
            outcome.text = script ? *script : dispatch(call, request, headerRead, documentRead);
            call.reply = outcome.text;
        }
        // Logged before the outcome is handed back for sending, so a client that has its answer
        // already finds the call in the log.
        record(std::move(call), delayedIndex);
        return outcome;
    }

    // Logs a call that ended in a SOAP error instead of reaching the answering code. The operation
    // and request members keep their empty defaults, and the reply holds the error number.
    void unanswered(const IncomingCall &in, int soapError)
    {
        CallRecord call;
        call.soapAction = in.soapAction;
        call.target = in.target;
        call.host = in.host;
        call.request = in.request;
        call.reply = "soap error " + std::to_string(soapError);
        record(std::move(call));
    }
};

FakeService::FakeService() : m_impl(std::make_unique<Impl>()) { }

FakeService::~FakeService()
{
    // A std::thread destroyed while still joinable ends the process, so the server thread is
    // joined here if it runs.
    stop();
}

bool FakeService::start(const Settings &settings, const std::string &worldDbPath, int port)
{
    return startOn(settings, worldDbPath, "127.0.0.1", port);
}

bool FakeService::startOn(const Settings &settings, const std::string &worldDbPath, const std::string &host, int port)
{
    Impl &d = *m_impl;
    if (d.running) {
        // Sets the text directly, because fail() would drop the server and world of the run in
        // progress.
        d.lastError = "the fake service already runs";
        return false;
    }
    // AES-128 takes a key of 16 bytes, and the initial vector is one 16-byte block.
    if (settings.cipherKey().size() != 16)
        return d.fail("setting cipher.key is missing or invalid");
    if (settings.cipherIv().size() != 16)
        return d.fail("setting cipher.iv is missing or invalid");
    if (settings.interfaceSerial().empty())
        return d.fail("setting service.interfaceSerial is missing");
    if (settings.serviceNamespace().empty())
        return d.fail("setting service.namespace is missing");
    // Key and vector must be in place first: decrypting the account below uses them.
    d.cipherKey = settings.cipherKey();
    d.cipherIv = settings.cipherIv();
    if (!d.decrypt(settings.accountNameEnc().c_str(), d.accountName))
        return d.fail("setting account.nameEnc is missing or invalid");
    if (!d.decrypt(settings.accountPasswordEnc().c_str(), d.accountPassword))
        return d.fail("setting account.passwordEnc is missing or invalid");
    d.interfaceSerial = settings.interfaceSerial();
    d.servicePath = settings.servicePath();
    d.host = host;

    std::string error;
    d.world = World::open(worldDbPath, &error);
    if (!d.world)
        return d.fail(error);
    // The callbacks refer to the Impl, which owns the server and so outlives it.
    d.server = std::make_unique<SoapServer>(
        settings, [&d](const IncomingCall &call) { return d.answer(call); },
        [&d](const IncomingCall &call, int soapError) { d.unanswered(call, soapError); });
    // Listening happens on the caller's thread, so a port that cannot be used makes the start
    // fail, and the port is open before this returns.
    if (!d.server->listen(host, port, error))
        return d.fail(error);
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // A new run begins with an empty log, but scripts and faults stay, so they can be queued
        // before starting.
        d.calls.clear();
    }
    // Must be reset before the thread begins, or a restarted service would still see the stop of
    // the run before.
    d.stopping = false;
    d.thread = std::thread([&d] { d.server->serveUntil(d.stopping); });
    d.running = true;
    d.lastError.clear();
    return true;
}

void FakeService::stop()
{
    Impl &d = *m_impl;
    if (!d.running)
        return;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Set under the mutex so that a call between testing its condition and falling asleep
        // cannot miss the wake-up.
        d.stopping = true;
    }
    d.wake.notify_all();
    d.server->interrupt();
    // The thread uses server and world until it ends, so both are dropped only after the join.
    d.thread.join();
    d.server.reset();
    d.world.reset();
    d.running = false;
}

bool FakeService::running() const
{
    return m_impl->running;
}

const std::string &FakeService::lastError() const
{
    return m_impl->lastError;
}

int FakeService::port() const
{
    return m_impl->running ? m_impl->server->port() : 0;
}

std::string FakeService::endpoint() const
{
    // Useful only while the service runs; otherwise the port part is 0.
    return "http://" + m_impl->host + ":" + std::to_string(port()) + m_impl->servicePath;
}

std::vector<CallRecord> FakeService::calls() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Returns a copy, so the caller can go through it while further calls arrive.
    return m_impl->calls;
}

void FakeService::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->calls.clear();
}

void FakeService::scriptReply(const std::string &jkid, const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Replies for one interface queue up and go out in the order they were added.
    m_impl->scripts[jkid].push_back(text);
}

void FakeService::injectFault(const std::string &jkid, Fault fault)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->faults[jkid].push_back(std::move(fault));
}

void FakeService::releaseHeldCalls()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        ++m_impl->releases;
    }
    m_impl->wake.notify_all();
}

void FakeService::clearScripts()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->scripts.clear();
    // Calls already waiting have taken their fault from the queue, so this does not let them go
    // on.
    m_impl->faults.clear();
}

void FakeService::setClock(std::function<std::time_t()> clock)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->clock = std::move(clock);
}

std::string FakeService::lastSmsCode(const std::string &phone) const
{
    // Gives "" when no world is open, before a start or after a stop.
    return m_impl->world ? fake::lastSmsCode(*m_impl->world, phone) : "";
}

World &FakeService::world()
{
    // Needs a running service, because the world exists only from start to stop; do not keep the
    // reference beyond that.
    return *m_impl->world;
}

void FakeService::setLogSink(std::function<void(LogKind, const std::string &)> sink)
{
    std::lock_guard<std::mutex> lock(m_impl->sinkMutex);
    // Waits for a line being written, so once this returns the former sink is no longer called and
    // what it refers to may be destroyed.
    m_impl->sink = std::move(sink);
}

} // namespace fake
