#include "service/settings.h"

#include "fakeservice/testing/demo_settings.h"
#include "fakeservice/testing/file_text.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string write(const Json::Value &v)
{
    Json::StreamWriterBuilder b;
    b["emitUTF8"] = true;
    return Json::writeString(b, v);
}

} // namespace

TEST(SettingsTest, DemoFileLoadsWithItsValues)
{
    const Settings s = fake::testing::demoSettings();
    EXPECT_EQ(s.serviceHost(), "127.0.0.1");
    EXPECT_EQ(s.servicePort(), 8084);
    EXPECT_EQ(s.serviceEndpoint(), "http://127.0.0.1:8084/qvrOutService/qvrOutService.svc?wsdl");
    EXPECT_EQ(s.serviceNamespace(), "http://standin.invalid/qvrOutService/");
    EXPECT_EQ(s.interfaceSerial().size(), 14u);
    EXPECT_EQ(s.cipherKey(), "StandinKey000001");
    EXPECT_EQ(s.cipherIv(), "StandinIV0000001"); // given as 32 hexadecimal digits
    EXPECT_EQ(s.cityCodeTable().size(), 16u);
    EXPECT_EQ(s.cityCodeTable().front(), (Settings::CodeName {"岵A", "澜阳市"}));
    EXPECT_EQ(s.versionAuthorityCodes().back(), "岵S");
    EXPECT_EQ(s.bindingAuthorityChoices().size(), 3u);
    EXPECT_EQ(s.provinceDivisionPrefix(), "99");
    // Values the system fixes come from the defaults.
    EXPECT_EQ(s.provincePlateChar(), "岵");
    EXPECT_EQ(s.defaultAuthority(), "岵A");
    EXPECT_EQ(s.loginConnectTimeout(), 60000);
    EXPECT_EQ(s.serviceReceiveTimeout(), 30);
    EXPECT_EQ(s.serviceCallTimeout(), 60);
    EXPECT_EQ(s.serviceMaxReplyBytes(), 8 * 1024 * 1024);
    EXPECT_EQ(s.paymentAllowedSchemes(), (std::vector<std::string> {"http", "https"}));
}

TEST(SettingsTest, CallLimitsLeftOutAreBounded)
{
    Json::Value root = fake::testing::demoSettingsJson();
    root["service"].removeMember("timeouts");
    root["service"].removeMember("maxReplyBytes");
    const Settings s = fake::testing::settingsFrom(root);
    EXPECT_EQ(s.serviceConnectTimeout(), 10);
    EXPECT_EQ(s.serviceSendTimeout(), 30);
    EXPECT_EQ(s.serviceReceiveTimeout(), 30);
    EXPECT_EQ(s.serviceCallTimeout(), 60);
    EXPECT_EQ(s.serviceMaxReplyBytes(), 8 * 1024 * 1024);

    // A wait without a limit of its own is allowed; the call's deadline still bounds it.
    root["service"]["timeouts"]["receive"] = 0;
    root["service"]["timeouts"]["call"] = 5;
    root["service"]["maxReplyBytes"] = 65536;
    const Settings given = fake::testing::settingsFrom(root);
    EXPECT_EQ(given.serviceReceiveTimeout(), 0);
    EXPECT_EQ(given.serviceCallTimeout(), 5);
    EXPECT_EQ(given.serviceMaxReplyBytes(), 65536);
    EXPECT_EQ(given.serviceConnectTimeout(), 10);
}

TEST(SettingsTest, ExampleFileDocumentsALoadableConfiguration)
{
    Settings s;
    std::string error;
    ASSERT_TRUE(Settings::loadFile(std::string(TRAFFIC_SOURCE_DIR) + "/settings/example.json", s, error)) << error;
    EXPECT_EQ(s.serviceEndpoint(), "http://service.example.invalid:8084/qvrOutService/qvrOutService.svc?wsdl");
}

TEST(SettingsTest, EndpointOverrides)
{
    const Settings s = fake::testing::demoSettings();
    EXPECT_EQ(s.withLoopbackPort(4711).serviceEndpoint(), "http://127.0.0.1:4711/qvrOutService/qvrOutService.svc?wsdl");
    EXPECT_EQ(s.withEndpoint("http://h/x").serviceEndpoint(), "http://h/x");
    EXPECT_EQ(s.withCallTimeout(1).serviceCallTimeout(), 1);
    EXPECT_EQ(s.serviceEndpoint(), "http://127.0.0.1:8084/qvrOutService/qvrOutService.svc?wsdl");

    Json::Value root = fake::testing::demoSettingsJson();
    root["service"]["endpoint"] = "http://10.0.0.1:80/svc";
    Settings e;
    std::string error;
    ASSERT_TRUE(Settings::loadText(write(root), e, error)) << error;
    EXPECT_EQ(e.serviceEndpoint(), "http://10.0.0.1:80/svc");
}

TEST(SettingsTest, MissingOrMalformedSettingIsNamedButNeverShown)
{
    struct Case
    {
        const char *key;
        std::function<void(Json::Value &)> change;
    };
    const std::vector<Case> cases = {
        {"service.host", [](Json::Value &r) { r["service"].removeMember("host"); }},
        {"service.host", [](Json::Value &r) { r["service"]["host"] = 12; }},
        {"service.port", [](Json::Value &r) { r["service"]["port"] = 70000; }},
        {"service.namespace", [](Json::Value &r) { r["service"]["namespace"] = "http://no-slash"; }},
        {"service.toolingNamespace", [](Json::Value &r) { r["service"].removeMember("toolingNamespace"); }},
        {"service.interfaceSerial", [](Json::Value &r) { r["service"]["interfaceSerial"] = "SECRET-13CHAR"; }},
        {"cipher.key", [](Json::Value &r) { r["cipher"]["key"] = "SECRETSHORTKEY"; }},
        {"cipher.key", [](Json::Value &r) { r.removeMember("cipher"); }},
        {"cipher.iv", [](Json::Value &r) { r["cipher"]["iv"] = "SECRETzz000000000000000000000000"; }},
        {"account.nameEnc", [](Json::Value &r) { r["account"]["nameEnc"] = "SECRETSECRETSECRETSECRE="; }},
        {"account.nameEnc", [](Json::Value &r) { r["account"]["nameEnc"] = "SECRET!"; }},
        {"account.passwordEnc", [](Json::Value &r) { r["account"].removeMember("passwordEnc"); }},
        {"registration.deviceId", [](Json::Value &r) { r["registration"]["deviceId"] = "SECRET"; }},
        {"registration.handsetModel", [](Json::Value &r) { r["registration"]["handsetModel"] = "SECRET"; }},
        {"app.storeUrl", [](Json::Value &r) { r["app"]["storeUrl"] = "SECRET:store"; }},
        {"codes.provinceDivisionPrefix", [](Json::Value &r) { r["codes"]["provinceDivisionPrefix"] = "9A"; }},
        {"codes.cityCodeTable", [](Json::Value &r) { r["codes"]["cityCodeTable"].resize(15); }},
        {"codes.cityCodeTable", [](Json::Value &r) { r["codes"]["cityCodeTable"][3]["name"] = ""; }},
        {"binding.archiveAuthorityPrefix", [](Json::Value &r) { r["binding"]["archiveAuthorityPrefix"] = "SECRET"; }},
        {"binding.authorityChoices", [](Json::Value &r) { r["binding"]["authorityChoices"] = "SECRET"; }},
        {"payment.allowedSchemes", [](Json::Value &r) { r["payment"]["allowedSchemes"] = Json::arrayValue; }},
        {"service.timeouts.call", [](Json::Value &r) { r["service"]["timeouts"]["call"] = 0; }},
        {"service.timeouts.receive", [](Json::Value &r) { r["service"]["timeouts"]["receive"] = -1; }},
        {"service.maxReplyBytes", [](Json::Value &r) { r["service"]["maxReplyBytes"] = 100; }},
        {"service.maxReplyBytes", [](Json::Value &r) { r["service"]["maxReplyBytes"] = "8M"; }},
    };
    for (const Case &c : cases) {
        Json::Value root = fake::testing::demoSettingsJson();
        c.change(root);
        Settings s;
        std::string error;
        EXPECT_FALSE(Settings::loadText(write(root), s, error)) << c.key;
        EXPECT_NE(error.find(std::string("setting ") + c.key + " "), std::string::npos) << error;
        EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
        EXPECT_EQ(error.find("Standin"), std::string::npos) << error;
        EXPECT_EQ(s.cipherKey(), "") << "a failed load leaves the target unchanged";
    }
}

TEST(SettingsTest, UnreadableFilesAreReportedWithoutContent)
{
    Settings s;
    std::string error;
    EXPECT_FALSE(Settings::loadText("{\"cipher\": {\"key\": \"SECRET", s, error));
    EXPECT_EQ(error, "settings file is not a JSON object");
    EXPECT_FALSE(Settings::loadText("[1,2]", s, error));
    EXPECT_FALSE(Settings::loadText("{} {\"service\": {}}", s, error)) << "a second document after the first";
    EXPECT_FALSE(Settings::loadFile("/nonexistent/settings.json", s, error));
    EXPECT_EQ(error, "settings file cannot be read");
}

TEST(SettingsTest, LocateOrder)
{
    struct Saved
    {
        const char *name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    for (const char *name : {"TRAFFIC_SETTINGS", "XDG_CONFIG_HOME", "HOME"}) {
        const char *v = std::getenv(name);
        saved.push_back({name, v ? v : "", v != nullptr});
    }
    char prog[] = "app", opt[] = "--settings", file[] = "given.json";
    char *withOption[] = {prog, opt, file, nullptr};
    char *without[] = {prog, nullptr};

    ::setenv("TRAFFIC_SETTINGS", "env.json", 1);
    EXPECT_EQ(Settings::locate(3, withOption), "given.json");
    EXPECT_EQ(Settings::locate(1, without), "env.json");
    ::unsetenv("TRAFFIC_SETTINGS");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(Settings::locate(1, without), "/cfg/traffic-client/settings.json");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(Settings::locate(1, without), "/home/u/.config/traffic-client/settings.json");
    for (const Saved &v : saved) {
        if (v.set)
            ::setenv(v.name, v.value.c_str(), 1);
        else
            ::unsetenv(v.name);
    }
}

TEST(SettingsTest, InstallKeepsEarlierReferencesValid)
{
    Settings::install(fake::testing::demoSettings().withLoopbackPort(1));
    const Settings &first = Settings::current();
    Settings::install(fake::testing::demoSettings().withLoopbackPort(2));
    EXPECT_TRUE(Settings::installed());
    EXPECT_EQ(first.serviceEndpoint(), "http://127.0.0.1:1/qvrOutService/qvrOutService.svc?wsdl");
    EXPECT_EQ(Settings::current().serviceEndpoint(), "http://127.0.0.1:2/qvrOutService/qvrOutService.svc?wsdl");
}
