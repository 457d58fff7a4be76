#pragma once
// The deployment's settings: one JSON file, read once at start, read-only afterwards.
//
// Keys are dotted paths into nested objects: "service.host" is {"service": {"host": ...}}.
// Values the system fixes have defaults here; the service's key, vector, serial number and
// account, and everything else the deployment alone knows, have none. Errors name the key, never
// the value, and secrets are never printed.

#include <string>
#include <vector>

namespace Json {
class Value;
}

class Settings
{
public:
    // One row of a table of {code, city name} pairs.
    struct CodeName
    {
        std::string code;
        std::string name;
        bool operator==(const CodeName &o) const { return code == o.code && name == o.name; }
    };

    // An empty, invalid settings object (every text empty, defaults in place).
    Settings();

    // Reads and checks the settings file. On failure out is unchanged and error names the key
    // (or says that the file cannot be read or is not JSON).
    static bool loadFile(const std::string &path, Settings &out, std::string &error);
    // Same as loadFile for a JSON text.
    static bool loadText(const std::string &json, Settings &out, std::string &error);

    // Makes s the process-wide settings. Earlier ones stay valid (they are never freed), so a
    // reference taken before a later install never dangles.
    static void install(Settings s);
    // The process-wide settings; an empty Settings() until install is called.
    static const Settings &current();
    // True once install has been called.
    static bool installed();

    // The settings file to read: "--settings FILE" among the arguments, else the environment
    // variable TRAFFIC_SETTINGS, else <XDG config home or ~/.config>/traffic-client/settings.json.
    static std::string locate(int argc, char **argv);

    // A copy whose endpoint is http://127.0.0.1:<port><service path> (an in-process fake service).
    Settings withLoopbackPort(int port) const;
    // A copy with the whole endpoint replaced.
    Settings withEndpoint(const std::string &endpoint) const;
    // A copy whose calls each end after seconds at the latest.
    Settings withCallTimeout(int seconds) const;

    // ---- service wire -------------------------------------------------------------------------
    const std::string &serviceHost() const { return m_serviceHost; }
    int servicePort() const { return m_servicePort; }
    const std::string &servicePath() const { return m_servicePath; }
    // "http://" host ":" port path, unless "service.endpoint" gives the whole URL.
    const std::string &serviceEndpoint() const { return m_serviceEndpoint; }
    // Ends with "/"; the default SOAPAction is this followed by "IqvrOutService/<operation>".
    const std::string &serviceNamespace() const { return m_serviceNamespace; }
    const std::string &toolingNamespace() const { return m_toolingNamespace; }
    // jkxlh, 14 characters. Secret: never print it.
    const std::string &interfaceSerial() const { return m_interfaceSerial; }
    // Time-outs of one wait of a call (connecting, sending, receiving), in seconds; 0 sets none
    // of its own, so only the call's deadline bounds that wait.
    int serviceConnectTimeout() const { return m_serviceConnectTimeout; }
    int serviceSendTimeout() const { return m_serviceSendTimeout; }
    int serviceReceiveTimeout() const { return m_serviceReceiveTimeout; }
    // Deadline of one whole call, from opening the connection to the end of the reply, in seconds.
    int serviceCallTimeout() const { return m_serviceCallTimeout; }
    // Largest reply a call reads, in bytes; a longer one fails the call.
    int serviceMaxReplyBytes() const { return m_serviceMaxReplyBytes; }

    // ---- cipher and service account (secrets: never print them) ---------------------------------
    // 16 ASCII characters used as the AES-128 key bytes.
    const std::string &cipherKey() const { return m_cipherKey; }
    // 16 bytes (given in the file as 32 hexadecimal digits).
    const std::string &cipherIv() const { return m_cipherIv; }
    // Base64 of the encrypted account name (24 characters) and password (44 characters).
    const std::string &accountNameEnc() const { return m_accountNameEnc; }
    const std::string &accountPasswordEnc() const { return m_accountPasswordEnc; }

    // ---- registration header ------------------------------------------------------------------
    const std::string &registrationDeviceId() const { return m_registrationDeviceId; }
    const std::string &registrationHandsetModel() const { return m_registrationHandsetModel; }

    // ---- application ---------------------------------------------------------------------------
    const std::string &storeUrl() const { return m_storeUrl; }
    const std::string &buildVersion() const { return m_buildVersion; }
    // Name of the credential-store entry of the remembered login.
    const std::string &credentialService() const { return m_credentialService; }
    // Connect and accept time-outs of the login API object (runtime units: positive = seconds).
    int loginConnectTimeout() const { return m_loginConnectTimeout; }
    int loginAcceptTimeout() const { return m_loginAcceptTimeout; }
    // URL schemes the bank's payment page may have.
    const std::vector<std::string> &paymentAllowedSchemes() const { return m_paymentAllowedSchemes; }

    // ---- codes and province ------------------------------------------------------------------
    // Two digits.
    const std::string &provinceDivisionPrefix() const { return m_provinceDivisionPrefix; }
    // 16 rows {"岵A" ... , city name}, in order.
    const std::vector<CodeName> &cityCodeTable() const { return m_cityCodeTable; }
    // Four characters.
    const std::string &archiveAuthorityPrefix() const { return m_archiveAuthorityPrefix; }
    // Three rows {code, city name}, in button order.
    const std::vector<CodeName> &bindingAuthorityChoices() const { return m_bindingAuthorityChoices; }
    const std::string &provincePlateChar() const { return m_provincePlateChar; }
    const std::string &provinceName() const { return m_provinceName; }
    const std::string &defaultAuthority() const { return m_defaultAuthority; }
    // The codes the version check picks from (the codes of cityCodeTable).
    std::vector<std::string> versionAuthorityCodes() const;

private:
    bool read(const Json::Value &root, std::string &error);

    std::string m_serviceHost;
    int m_servicePort = 8084;
    std::string m_servicePath = "/qvrOutService/qvrOutService.svc?wsdl";
    std::string m_serviceEndpoint;
    std::string m_serviceNamespace;
    std::string m_toolingNamespace;
    std::string m_interfaceSerial;
    int m_serviceConnectTimeout = 10;
    int m_serviceSendTimeout = 30;
    int m_serviceReceiveTimeout = 30;
    int m_serviceCallTimeout = 60;
    int m_serviceMaxReplyBytes = 8 * 1024 * 1024;
    std::string m_cipherKey;
    std::string m_cipherIv;
    std::string m_accountNameEnc;
    std::string m_accountPasswordEnc;
    std::string m_registrationDeviceId;
    std::string m_registrationHandsetModel;
    std::string m_storeUrl;
    std::string m_buildVersion;
    std::string m_credentialService = "traffic-client";
    int m_loginConnectTimeout = 60000;
    int m_loginAcceptTimeout = 60000;
    std::vector<std::string> m_paymentAllowedSchemes {"http", "https"};
    std::string m_provinceDivisionPrefix;
    std::vector<CodeName> m_cityCodeTable;
    std::string m_archiveAuthorityPrefix;
    std::vector<CodeName> m_bindingAuthorityChoices;
    std::string m_provincePlateChar = "岵";
    std::string m_provinceName = "澜垣省";
    std::string m_defaultAuthority = "岵A";
};
