// The settings file. A file that loads gives settings that hold together; one that does not leaves
// the caller's settings as they were, and its error names keys, never values: whenever a value of
// the file shows in the error, the same file with that value changed (each letter or digit to
// another of its kind, so the same checks pass or fail) must not show the changed value.
#include "fuzz_support.h"

#include "service/aes.h"
#include "service/settings.h"

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace {

Settings g_demo;

// Calls f for every text value in v, wherever it is nested.
void forEachText(Json::Value &v, const std::function<void(Json::Value &)> &f)
{
    if (v.isString())
        f(v);
    else if (v.isArray() || v.isObject())
        for (Json::Value &child : v)
            forEachText(child, f);
}

// value with every hexadecimal letter written as a or A, every other letter as x or X and every
// digit as 7; everything else stays.
std::string twinOf(const std::string &value)
{
    std::string twin = value;
    for (char &c : twin) {
        if (c >= 'a' && c <= 'f')
            c = 'a';
        else if (c >= 'A' && c <= 'F')
            c = 'A';
        else if (c >= 'a' && c <= 'z')
            c = 'x';
        else if (c >= 'A' && c <= 'Z')
            c = 'X';
        else if (c >= '0' && c <= '9')
            c = '7';
    }
    return twin;
}

bool sameAsDemo(const Settings &s)
{
    return s.serviceEndpoint() == g_demo.serviceEndpoint() && s.interfaceSerial() == g_demo.interfaceSerial()
        && s.cipherKey() == g_demo.cipherKey() && s.cipherIv() == g_demo.cipherIv()
        && s.accountNameEnc() == g_demo.accountNameEnc() && s.accountPasswordEnc() == g_demo.accountPasswordEnc()
        && s.cityCodeTable() == g_demo.cityCodeTable();
}

std::size_t characters(const std::string &s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

void checkLoaded(const Settings &s)
{
    FUZZ_CHECK(s.cipherKey().size() == 16 && s.cipherIv().size() == 16, "the cipher key or vector has a wrong size");
    FUZZ_CHECK(characters(s.interfaceSerial()) == 14, "the interface serial number has not 14 characters");
    AES aes(s.cipherKey(), s.cipherIv());
    bool nameOk = false;
    bool passwordOk = false;
    aes.decrypt(s.accountNameEnc(), &nameOk);
    aes.decrypt(s.accountPasswordEnc(), &passwordOk);
    FUZZ_CHECK(nameOk && passwordOk, "the service account does not decrypt under the loaded key");
    const std::string &endpoint = s.serviceEndpoint();
    FUZZ_CHECK(endpoint.rfind("http://", 0) == 0 || endpoint.rfind("https://", 0) == 0, "the endpoint is no URL");
    FUZZ_CHECK(!s.serviceNamespace().empty() && s.serviceNamespace().back() == '/', "the namespace lacks its \"/\"");
    FUZZ_CHECK(s.cityCodeTable().size() == 16 && s.bindingAuthorityChoices().size() == 3, "a code table is short");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::installDemoSettings();
    g_demo = Settings::current();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Settings out = g_demo;
    std::string error;
    if (Settings::loadText(text, out, error)) {
        checkLoaded(out);
        return 0;
    }
    FUZZ_CHECK(!error.empty(), "a file that does not load gives no error");
    FUZZ_CHECK(sameAsDemo(out), "a file that does not load changed the caller's settings");

    Json::Value doc;
    if (!service::jsonread::parseJson(text, doc))
        return 0;
    forEachText(doc, [&](Json::Value &leaf) {
        const std::string value = leaf.asString();
        const std::string twin = twinOf(value);
        if (value.size() < 4 || twin == value || error.find(value) == std::string::npos)
            return;
        leaf = twin;
        Settings other = g_demo;
        std::string otherError;
        Settings::loadText(service::jsonread::writeCompact(doc), other, otherError);
        leaf = value;
        // Still the old value: it is part of the error's own words. Now the twin: it is the file's.
        if (otherError.find(value) == std::string::npos && otherError.find(twin) != std::string::npos)
            fuzz::fail("the error text carries a value of the file", otherError);
    });
    return 0;
}
