#pragma once
// Small helpers of the record parsers and API classes.

#include <initializer_list>
#include <string>
#include <utility>

#include "service/call_constants.h"

class BaseSoapActionAPI;

namespace service {

namespace jsonread {
struct Reply;
}

// A request document {key: text, ...} written compactly (keys in byte order, final line feed).
std::string requestDocument(std::initializer_list<std::pair<const char *, std::string>> members);

// The text of the reply's "Message": the plain result of a write, or the reason of a refusal. ""
// when the reply is not JSON or "Message" is missing or not a text.
std::string replyMessage(const std::string &reply);

// True when the envelope's "Code" was present and a well-formed text (so envelope.code holds it).
bool replyCodeRead(const jsonread::Reply &envelope);

// Records a refusal of the API object's own checks: _success false and error text. Returns 0.
int refuse(BaseSoapActionAPI &api, const char *text);

} // namespace service
