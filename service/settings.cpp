/*
 * Turns a JSON text into a checked Settings object and publishes one such object to the whole
 * process. loadFile reads the bytes and hands them to loadText, which fills a fresh object through
 * read and moves it to the caller once the checks have passed. KeyReader keeps the first error and
 * turns the later steps into no-ops. install publishes a heap object through an atomic pointer;
 * current, and through it the default AES constructor, read that pointer, so install belongs
 * before the first use of either.
 */
#include "service/settings.h"

#include "service/aes.h"
#include "service/json_read.h"
#include "service/soap_context.h"

#include <json/value.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#ifndef TRAFFIC_BUILD_VERSION
// Fallback when the build defines no version; app.buildVersion in the file replaces either value.
#define TRAFFIC_BUILD_VERSION ""
#endif

namespace {

// Null until the first install. The object it points at is never freed, so readers need no lock.
std::atomic<const Settings *> g_current {nullptr};

// Number of UTF-8 code points of a text (continuation bytes are not counted).
std::size_t characters(const std::string &s)
{
    std::size_t n = 0;
    // Continuation bytes have the bit form 10xxxxxx, so the mask leaves 0x80 for them. The
    // character 岵 is the bytes E5 B2 B5 and counts as 1.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Passes printable characters only, space to tilde; control characters fail as well.
bool isAscii(const std::string &s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have tested isHex(c), since whatever is no digit and no lower-case letter is
// taken as A to F.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// Checks the alphabet only, and an empty text passes; callers test the length themselves. The cast
// is needed because isalnum is undefined for negative char values.
bool isBase64Text(const std::string &s)
{
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
            return false;
    return true;
}

// Reads dotted keys out of the settings document and reports problems by key name only.
class KeyReader
{
public:
    // Keeps references to both arguments, so they must outlive the reader.
    KeyReader(const Json::Value &root, std::string &error) : m_root(root), m_error(error) { }

    bool failed() const { return m_failed; }

    // The value at a dotted key, or null when any part is missing.
    const Json::Value &at(const std::string &key) const
    {
        const Json::Value *v = &m_root;
        std::size_t start = 0;
        // Takes one part of the key per turn: service.timeouts.connect steps into service, then
        // timeouts, and returns connect. A value on the way that is not an object gives null, just
        // as a missing part does.
        while (true) {
            const std::size_t dot = key.find('.', start);
            const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            if (!v->isObject())
                return Json::Value::nullSingleton();
            // This find returns a null pointer for a missing member and inserts nothing. It needs
            // an object, hence the test before it.
            const Json::Value *next = v->find(part.data(), part.data() + part.size());
            if (!next)
                return Json::Value::nullSingleton();
            v = next;
            if (dot == std::string::npos)
                return *v;
            start = dot + 1;
        }
    }

    // An explicit JSON null counts as absent, so it leaves an optional setting at its default.
    bool present(const std::string &key) const { return !at(key).isNull(); }

    // A required text; "is missing" or "is not a text" otherwise.
    void text(const std::string &key, std::string &out)
    {
        if (m_failed)
            return;
        const Json::Value &v = at(key);
        if (v.isNull())
            fail(key, "is missing");
        else if (!v.isString())
            fail(key, "must be a text");
        else
            out = v.asString();
    }

    // A text with a default: missing keeps out.
    void optionalText(const std::string &key, std::string &out)
    {
        if (!m_failed && present(key))
            text(key, out);
    }

    // A missing key keeps out. Both bounds are allowed values, and isInt is tested first so that
    // asInt is called only on a number that fits.
    void optionalInt(const std::string &key, int &out, int min, int max)
    {
        if (m_failed || !present(key))
            return;
        const Json::Value &v = at(key);
        if (!v.isInt() || v.asInt() < min || v.asInt() > max)
            fail(key, "must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
        else
            out = v.asInt();
    }

    void optionalTextList(const std::string &key, std::vector<std::string> &out)
    {
        if (m_failed || !present(key))
            return;
        const Json::Value &v = at(key);
        std::vector<std::string> list;
        if (v.isArray()) {
            for (const Json::Value &e : v) {
                if (!e.isString()) {
                    // Dropping what was collected makes one bad entry reject the whole list
                    // through the same test as an empty array.
                    list.clear();
                    break;
                }
                list.push_back(e.asString());
            }
        }
        if (list.empty())
            fail(key, "must be a non-empty list of texts");
        else
            out = std::move(list);
    }

    // A list of exactly `rows` objects {"code": text, "name": text}, both non-empty.
    void codeTable(const std::string &key, std::vector<Settings::CodeName> &out, std::size_t rows)
    {
        if (m_failed)
            return;
        const Json::Value &v = at(key);
        if (v.isNull()) {
            fail(key, "is missing");
            return;
        }
        const std::string form = "must be a list of " + std::to_string(rows) + " rows {\"code\", \"name\"}";
        if (!v.isArray() || v.size() != rows) {
            fail(key, form);
            return;
        }
        // Rows are gathered here first, so a bad row leaves out unchanged.
        std::vector<Settings::CodeName> table;
        for (const Json::Value &row : v) {
            static const char kCode[] = "code";
            static const char kName[] = "name";
            // The end pointers stand 4 characters on because both keys have four letters; the
            // closing zero must not be part of the key.
            const Json::Value *code = row.isObject() ? row.find(kCode, kCode + 4) : nullptr;
            const Json::Value *name = row.isObject() ? row.find(kName, kName + 4) : nullptr;
            if (!code || !name || !code->isString() || !name->isString() || code->asString().empty()
                || name->asString().empty()) {
                fail(key, form);
                return;
            }
            table.push_back({code->asString(), name->asString()});
        }
        out = std::move(table);
    }

    // Keeps the first problem only. This lets read run its steps one after another without
    // returning after each.
    void fail(const std::string &key, const std::string &what)
    {
        if (m_failed)
            return;
        m_failed = true;
        m_error = "setting " + key + " " + what;
    }

private:
    const Json::Value &m_root;
    std::string &m_error;
    bool m_failed = false;
};

} // namespace

Settings::Settings() : m_buildVersion(TRAFFIC_BUILD_VERSION) { }

bool Settings::loadFile(const std::string &path, Settings &out, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "settings file cannot be read";
        return false;
    }
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is the normal finish, so only a bad stream counts as a read
    // error.
    if (in.bad()) {
        error = "settings file cannot be read";
        return false;
    }
    return loadText(text, out, error);
}

bool Settings::loadText(const std::string &json, Settings &out, std::string &error)
{
    Json::Value root;
    if (!service::jsonread::parseJson(json, root) || !root.isObject()) {
        error = "settings file is not a JSON object";
        return false;
    }
    // A fresh object starts from the built-in defaults, not from whatever out held before.
    Settings s;
    if (!s.read(root, error))
        return false;
    out = std::move(s);
    return true;
}

// The order of steps matters: the endpoint is put together after host, port and path, and the
// account texts are tested after the key and vector they depend on. Range and form checks are
// guarded by failed(), so a member whose reading failed is not reported a second time.
bool Settings::read(const Json::Value &root, std::string &error)
{
    KeyReader r(root, error);

    // Service wire.
    if (r.present("service.endpoint")) {
        // A full endpoint makes the host optional. Port and path are still checked below, and
        // withLoopbackPort uses the path even then.
        r.text("service.endpoint", m_serviceEndpoint);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (!r.failed() && m_serviceEndpoint.rfind("http://", 0) != 0 && m_serviceEndpoint.rfind("https://", 0) != 0)
            r.fail("service.endpoint", "must be an http:// or https:// URL");
        r.optionalText("service.host", m_serviceHost);
    } else {
        r.text("service.host", m_serviceHost);
        if (!r.failed() && (m_serviceHost.empty() || m_serviceHost.find_first_of("/ ") != std::string::npos))
            r.fail("service.host", "must be a host name");
    }
    r.optionalInt("service.port", m_servicePort, 1, 65535);
    r.optionalText("service.path", m_servicePath);
    if (!r.failed() && m_servicePath.rfind("/", 0) != 0)
        r.fail("service.path", "must begin with \"/\"");
    // Empty here only when service.endpoint was absent, because a given one had to begin with a
    // scheme.
    if (!r.failed() && m_serviceEndpoint.empty())
        m_serviceEndpoint = "http://" + m_serviceHost + ":" + std::to_string(m_servicePort) + m_servicePath;

    r.text("service.namespace", m_serviceNamespace);
    if (!r.failed() && (m_serviceNamespace.empty() || m_serviceNamespace.back() != '/'))
        r.fail("service.namespace", "must end with \"/\"");
    r.text("service.toolingNamespace", m_toolingNamespace);
    if (!r.failed() && m_toolingNamespace.empty())
        r.fail("service.toolingNamespace", "must not be empty");
    r.text("service.interfaceSerial", m_interfaceSerial);
    if (!r.failed() && characters(m_interfaceSerial) != 14)
        r.fail("service.interfaceSerial", "must have 14 characters");
    r.optionalInt("service.timeouts.connect", m_serviceConnectTimeout, 0, 86400);
    r.optionalInt("service.timeouts.send", m_serviceSendTimeout, 0, 86400);
    r.optionalInt("service.timeouts.receive", m_serviceReceiveTimeout, 0, 86400);
    // The minimum is 1, not 0: a wait above that is set to 0 is bounded by this deadline alone.
    r.optionalInt("service.timeouts.call", m_serviceCallTimeout, 1, 86400);
    // From 1 KiB to 1 GiB; 1 << 30 still fits a 32-bit int.
    r.optionalInt("service.maxReplyBytes", m_serviceMaxReplyBytes, 1024, 1 << 30);

    // Cipher and service account.
    r.text("cipher.key", m_cipherKey);
    if (!r.failed() && (m_cipherKey.size() != 16 || !isAscii(m_cipherKey)))
        r.fail("cipher.key", "must be 16 ASCII characters");
    std::string ivHex;
    r.text("cipher.iv", ivHex);
    if (!r.failed()) {
        // Starting from the length test means the pair loop below runs only on exactly 32 valid
        // digits.
        bool hex = ivHex.size() == 32;
        for (char c : ivHex)
            hex = hex && isHex(c);
        if (!hex)
            r.fail("cipher.iv", "must be 32 hexadecimal digits");
        else {
            // Two digits make one byte, so 4F gives 4 * 16 + 15 = 79 and 32 digits give 16 bytes.
            // Zero bytes are kept, since std::string carries its own length.
            m_cipherIv.clear();
            for (std::size_t i = 0; i < 32; i += 2)
                m_cipherIv += static_cast<char>(hexValue(ivHex[i]) * 16 + hexValue(ivHex[i + 1]));
        }
    }
    r.text("account.nameEnc", m_accountNameEnc);
    r.text("account.passwordEnc", m_accountPasswordEnc);
    if (!r.failed()) {
        // Built from the key and vector just read. The default constructor would take those of the
        // installed settings instead, which may be others or none yet.
        AES aes(m_cipherKey, m_cipherIv);
        bool ok = false;
        // One AES block of 16 bytes takes 24 Base64 characters (6 groups of 4), and two blocks
        // take 44 (11 groups). The comma expression drops the deciphered text and tests only ok.
        if (m_accountNameEnc.size() != 24 || !isBase64Text(m_accountNameEnc))
            r.fail("account.nameEnc", "must be Base64 of 24 characters");
        else if (aes.decrypt(m_accountNameEnc, &ok), !ok)
            r.fail("account.nameEnc", "is not an encryption under cipher.key and cipher.iv");
        // Also runs when the name was rejected; fail then keeps the message about the name.
        if (m_accountPasswordEnc.size() != 44 || !isBase64Text(m_accountPasswordEnc))
            r.fail("account.passwordEnc", "must be Base64 of 44 characters");
        else if (aes.decrypt(m_accountPasswordEnc, &ok), !ok)
            r.fail("account.passwordEnc", "is not an encryption under cipher.key and cipher.iv");
    }

    // Registration header.
    r.text("registration.deviceId", m_registrationDeviceId);
    if (!r.failed() && characters(m_registrationDeviceId) != 36)
        r.fail("registration.deviceId", "must have 36 characters");
    r.text("registration.handsetModel", m_registrationHandsetModel);
    if (!r.failed() && characters(m_registrationHandsetModel) != 11)
        r.fail("registration.handsetModel", "must have 11 characters");

    // Application.
    r.text("app.storeUrl", m_storeUrl);
    if (!r.failed() && m_storeUrl.rfind("http://", 0) != 0 && m_storeUrl.rfind("https://", 0) != 0)
        r.fail("app.storeUrl", "must be an http:// or https:// URL");
    r.optionalText("app.buildVersion", m_buildVersion);
    r.optionalText("credentials.service", m_credentialService);
    if (!r.failed() && m_credentialService.empty())
        r.fail("credentials.service", "must not be empty");
    r.optionalInt("login.connectTimeout", m_loginConnectTimeout, 0, 1000000);
    r.optionalInt("login.acceptTimeout", m_loginAcceptTimeout, 0, 1000000);
    r.optionalTextList("payment.allowedSchemes", m_paymentAllowedSchemes);

    // Codes and province.
    r.text("codes.provinceDivisionPrefix", m_provinceDivisionPrefix);
    // The size is tested first, so the two index reads happen only on a text of two bytes.
    if (!r.failed()
        && (m_provinceDivisionPrefix.size() != 2
            || !std::isdigit(static_cast<unsigned char>(m_provinceDivisionPrefix[0]))
            || !std::isdigit(static_cast<unsigned char>(m_provinceDivisionPrefix[1]))))
        r.fail("codes.provinceDivisionPrefix", "must be two digits");
    r.codeTable("codes.cityCodeTable", m_cityCodeTable, 16);
    r.text("binding.archiveAuthorityPrefix", m_archiveAuthorityPrefix);
    if (!r.failed() && characters(m_archiveAuthorityPrefix) != 4)
        r.fail("binding.archiveAuthorityPrefix", "must have 4 characters");
    r.codeTable("binding.authorityChoices", m_bindingAuthorityChoices, 3);
    r.optionalText("province.plateChar", m_provincePlateChar);
    // Counted in characters, not bytes: the default value is one character but three bytes long.
    if (!r.failed() && characters(m_provincePlateChar) != 1)
        r.fail("province.plateChar", "must be one character");
    r.optionalText("province.name", m_provinceName);
    r.optionalText("authority.default", m_defaultAuthority);
    return !r.failed();
}

void Settings::install(Settings s)
{
    // Never freed: threads may still hold a reference to an earlier one, and nothing may destroy
    // it while the process ends under running work. Every one stays listed, so none is lost.
    static auto *all = new std::vector<std::unique_ptr<const Settings>>;
    static auto *allMutex = new std::mutex;
    auto made = std::make_unique<const Settings>(std::move(s));
    // Taken before made is moved into the list, since made is null afterwards.
    const Settings *current = made.get();
    {
        // Protects the list against concurrent installs; readers use only the atomic pointer.
        std::lock_guard<std::mutex> lock(*allMutex);
        all->push_back(std::move(made));
    }
    // Stored once the object is complete. The release pairs with the acquire in current, so a
    // thread that sees the new pointer also sees the finished contents.
    g_current.store(current, std::memory_order_release);
    // Every proxy made or reset from now on follows the settings current at that moment.
    service::prepareEveryProxy();
}

const Settings &Settings::current()
{
    const Settings *s = g_current.load(std::memory_order_acquire);
    if (s)
        return *s;
    // Created once, at first need, and never deleted, so references handed out before install stay
    // valid too.
    static const Settings *empty = new Settings;
    return *empty;
}

// The cipher of the process-wide settings: its constructor lives here so that the cipher needs
// nothing of the settings (they check their account texts with it).
AES::AES()
{
    // Looked up at each construction, so a cipher made after an install uses the new key and
    // vector.
    const Settings &s = Settings::current();
    setUp(s.cipherKey(), s.cipherIv());
}

bool Settings::installed()
{
    return g_current.load(std::memory_order_acquire) != nullptr;
}

// Returns an empty path when no source gives one, and does not test whether the file exists.
std::string Settings::locate(int argc, char **argv)
{
    // Ends one short of argc because the option needs an argument after it: with argc 3, only
    // argv[1] can be the option. The first match wins.
    for (int i = 1; argv && i + 1 < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "--settings") == 0 && argv[i + 1])
            return argv[i + 1];
    }
    // A variable that is set but empty is treated as unset.
    if (const char *env = std::getenv("TRAFFIC_SETTINGS"); env && *env)
        return env;
    std::string config;
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require, and HOME is
    // tried instead.
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        config = std::string(home) + "/.config";
    else
        return std::string();
    return config + "/traffic-client/settings.json";
}

Settings Settings::withLoopbackPort(int port) const
{
    // No separator is added, because the path begins with "/" both by default and after read.
    return withEndpoint("http://127.0.0.1:" + std::to_string(port) + m_servicePath);
}

// Only the endpoint changes; serviceHost, servicePort and servicePath still return the values as
// read. The prefix test is in read, so the caller passes a complete URL.
Settings Settings::withEndpoint(const std::string &endpoint) const
{
    Settings s(*this);
    s.m_serviceEndpoint = endpoint;
    return s;
}

// The range 1 to 86400 is enforced in read only, so seconds should already lie within it.
Settings Settings::withCallTimeout(int seconds) const
{
    Settings s(*this);
    s.m_serviceCallTimeout = seconds;
    return s;
}

// Builds a new list in table order at each call; it is empty for settings that were never loaded.
std::vector<std::string> Settings::versionAuthorityCodes() const
{
    std::vector<std::string> codes;
    for (const CodeName &row : m_cityCodeTable)
        codes.push_back(row.code);
    return codes;
}
