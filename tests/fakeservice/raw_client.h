#pragma once
// Calls to the fake service made the way the client's call layer makes them, with every part open
// to change (header members, category, serial, an unencrypted document), and readings of the
// answers. For the fake service's own tests.

#include "fakeservice/request.h"

#include <json/value.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

class Settings;

namespace fakeservice_test {

struct Reply
{
    // The proxy's status (SOAP_OK when the call went through).
    int status = -1;
    // The result member, when the answer had one.
    std::optional<std::string> result;
};

class Client
{
public:
    explicit Client(const Settings &settings);

    // A header document like the client's: the service account, the given user and more members
    // (which may replace the usual ones).
    std::string header(
        const std::string &loginUser = "demo01", const std::map<std::string, std::string> &more = {}) const;

    // One call; header and document are plain texts, encrypted here (the document unless
    // encryptDocument is false).
    Reply call(fake::Operation op, const std::string &jkid, const std::string &document,
        const std::optional<std::string> &headerText, const std::string &xtlb = "04",
        const std::optional<std::string> &serial = std::nullopt, bool encryptDocument = true) const;

    // A call with the usual header of user demo01 and the right category and serial.
    Reply call(fake::Operation op, const std::string &jkid, const std::string &document) const;

    // A call of jkid by the operation the client sends it by, with document written as the client
    // writes it and the header of loginUser with more members.
    Reply send(const std::string &jkid, const Json::Value &document, const std::string &loginUser = "demo01",
        const std::map<std::string, std::string> &more = {}) const;

    // How long a call waits for the reply before it gives up and closes; 0 waits as gSOAP does.
    int recvTimeoutMicroseconds = 0;

    // The decrypted service account, as the settings hold it encrypted.
    const std::string &accountName() const { return m_accountName; }
    const std::string &accountPassword() const { return m_accountPassword; }

private:
    const Settings &m_settings;
    std::string m_accountName;
    std::string m_accountPassword;
};

// The compact text of a document, keys in byte order and a final line feed, as the client writes it.
std::string documentText(const Json::Value &document);
// A document of text members.
Json::Value document(std::initializer_list<std::pair<const char *, std::string>> members);

// The text read as a JSON object (null when absent or not JSON).
Json::Value parsed(const std::optional<std::string> &text);
// "Code" and "Message" of an answer.
std::string codeOf(const Reply &reply);
std::string messageOf(const Reply &reply);
// The rows of an accepted query answer.
Json::Value rowsOf(const Reply &reply);

} // namespace fakeservice_test
