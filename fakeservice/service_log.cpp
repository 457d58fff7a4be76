#include "fakeservice/service_log.h"

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/request.h"
#include "service/call_constants.h"

#include <json/value.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fake {

namespace {

// Members whose values never reach the log, wherever they stand (header, document, the rows of a
// reply): the passwords of users (login, registration, the user record, the password change's old
// and new one) and the service account's name and password.
const char *const kSecretKeys[] = {"MM", "YMM", "Name", "PassWord"};
// Members that hold identity photos; the log keeps only their length.
const char *const kPhotoKeys[] = {"ZP1BASE64", "ZP2BASE64"};

template <std::size_t N> bool isOneOf(const std::string &key, const char *const (&keys)[N])
{
    for (const char *k : keys) {
        if (key == k)
            return true;
    }
    return false;
}

void hideSecrets(Json::Value &value)
{
    if (value.isArray()) {
        for (Json::Value &element : value)
            hideSecrets(element);
        return;
    }
    if (!value.isObject())
        return;
    for (const std::string &key : value.getMemberNames()) {
        Json::Value &member = value[key];
        if (isOneOf(key, kPhotoKeys))
            member = "(photo, " + std::to_string(member.isString() ? member.asString().size() : 0) + " characters)";
        else if (isOneOf(key, kSecretKeys))
            member = "(hidden)";
        else
            hideSecrets(member);
    }
}

// A decrypted header or document as a JSON object with its secrets hidden. A text that is not a
// JSON object is logged by its length only: it could hold a password that no key marks.
Json::Value loggable(const std::string &text)
{
    Json::Value object;
    if (!parseJsonObject(text, object))
        return text.empty() ? Json::Value("") : Json::Value("(not JSON, " + std::to_string(text.size()) + " bytes)");
    hideSecrets(object);
    return object;
}

// The reply with the secrets of the inner document of its message hidden (the user records of
// the login answers carry the password).
Json::Value loggableReply(const std::string &text)
{
    Json::Value reply;
    Json::Value inner;
    if (!parseJsonObject(text, reply))
        return text;
    if (reply[service::kMessageMember].isString()
        && parseJsonObject(reply[service::kMessageMember].asString(), inner)) {
        hideSecrets(inner);
        reply[service::kMessageMember] = compactJson(inner);
    }
    hideSecrets(reply);
    return compactJson(reply);
}

} // namespace

std::string callLogLine(const CallRecord &call)
{
    Json::Value line(Json::objectValue);
    line["time"] = nowText();
    line["operation"] = call.operation;
    line["target"] = call.target;
    line["host"] = call.host;
    line["soapAction"] = call.soapAction;
    line["xtlb"] = call.xtlb;
    line["jkid"] = call.jkid;
    line["header"] = call.headerPresent ? loggable(call.header) : Json::Value();
    line["document"] = loggable(call.document);
    line["reply"] = loggableReply(call.reply);
    return compactJson(line);
}

std::string noteLogLine(const std::string &text)
{
    Json::Value line(Json::objectValue);
    line["time"] = nowText();
    line["note"] = text;
    return compactJson(line);
}

std::FILE *openLogFile(const std::string &path, std::string &error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open the log " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // A log left by an earlier run may have been made readable by others.
    if (::fchmod(fd, 0600) != 0) {
        error = "cannot make the log " + path + " private: " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    std::FILE *file = ::fdopen(fd, "a");
    if (!file) {
        error = "cannot open the log " + path + ": " + std::strerror(errno);
        ::close(fd);
    }
    return file;
}

} // namespace fake
