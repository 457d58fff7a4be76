#include "fakeservice/service_log.h"

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/request.h"
#include "service/call_constants.h"

#include <json/value.h>

namespace fake {

namespace {

// Header members that hold the service account, document and row members that hold a user's
// password, and document members that hold photos.
const char *const kSecretHeaderKeys[] = {"Name", "PassWord"};
const char *const kPasswordKey = "MM";
const char *const kPhotoDocumentKeys[] = {"ZP1BASE64", "ZP2BASE64"};

void hidePassword(Json::Value &object)
{
    if (object.isObject() && object.isMember(kPasswordKey))
        object[kPasswordKey] = "(hidden)";
}

// The reply with the passwords of the user records in its rows hidden.
Json::Value loggableReply(const std::string &text)
{
    Json::Value reply;
    Json::Value inner;
    if (!parseJsonObject(text, reply) || !reply[service::kMessageMember].isString() ||
        !parseJsonObject(reply[service::kMessageMember].asString(), inner) || !inner["rows"].isArray())
        return text;
    for (Json::Value &row : inner["rows"])
        hidePassword(row);
    reply[service::kMessageMember] = compactJson(inner);
    return compactJson(reply);
}

Json::Value loggable(const std::string &text, bool isHeader)
{
    Json::Value object;
    if (!parseJsonObject(text, object))
        return text;
    if (isHeader)
    {
        for (const char *key : kSecretHeaderKeys)
            if (object.isMember(key))
                object[key] = "(hidden)";
    }
    else
    {
        hidePassword(object);
        for (const char *key : kPhotoDocumentKeys)
            if (object.isMember(key) && object[key].isString())
                object[key] = "(photo, " + std::to_string(object[key].asString().size()) + " characters)";
    }
    return object;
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
    line["header"] = call.headerPresent ? loggable(call.header, true) : Json::Value();
    line["document"] = loggable(call.document, false);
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

} // namespace fake
