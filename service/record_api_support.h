#pragma once
// Small helpers of the record parsers and API classes.

#include <initializer_list>
#include <string>
#include <utility>

class BaseSoapActionAPI;

namespace service {

namespace jsonread {
struct Reply;
}

// The system category every call sends.
constexpr const char *kSystemCategory = "04";

// A request document {key: text, ...} written compactly (keys in byte order, final line feed).
std::string requestDocument(std::initializer_list<std::pair<const char *, std::string>> members);

// True when the envelope's "Code" was present and a well-formed text (so envelope.code holds it).
bool replyCodeRead(const jsonread::Reply &envelope);

// Records a refusal of the API object's own checks: _success false and error text. Returns 0.
int refuse(BaseSoapActionAPI &api, const char *text);

} // namespace service
