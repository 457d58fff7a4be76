#include "service/record_api_support.h"

#include <json/value.h>

#include "service/base_soap_action_api.h"
#include "service/json_read.h"

namespace service {

std::string requestDocument(std::initializer_list<std::pair<const char *, std::string>> members)
{
    Json::Value doc(Json::objectValue);
    for (const auto &member : members)
        doc[member.first] = member.second;
    return jsonread::writeCompact(doc);
}

std::string replyMessage(const std::string &reply)
{
    Json::Value root;
    std::string message;
    if (jsonread::parseJson(reply, root))
        jsonread::textOf(root, kMessageMember, message);
    return message;
}

bool replyCodeRead(const jsonread::Reply &envelope)
{
    // Past "Code" a reply is malformed only once it was accepted, so a refusal that is malformed
    // had a "Code" that is not a text.
    return envelope.hasCode && (envelope.accepted || !envelope.malformed);
}

int refuse(BaseSoapActionAPI &api, const char *text)
{
    api._success = false;
    api.error = text;
    return 0;
}

} // namespace service
