/*
 * Reads JSON strictly as a whole and leniently by member: parseJsonObject rejects anything but an
 * object, while doc and hdr share textMember, which gives "" for a member it cannot use.
 */
#include "fakeservice/request.h"

#include <json/reader.h>

#include <memory>

namespace fake {

namespace {

std::string textMember(const Json::Value &object, const std::string &key)
{
    if (!object.isObject())
        return "";
    // find yields null for a missing key and adds nothing to the object; a number such as 5 also
    // ends as "".
    const Json::Value *v = object.find(key.data(), key.data() + key.size());
    return v && v->isString() ? v->asString() : "";
}

} // namespace

const char *operationName(Operation op)
{
    switch (op) {
    case Operation::QueryDataRes:
        return "QueryData_Res";
    case Operation::WriteDataRes:
        return "WriteData_Res";
    case Operation::QueryData:
        return "QueryData";
    case Operation::WriteData:
        return "WriteData";
    }
    return "";
}

std::string Request::doc(const std::string &key) const
{
    return textMember(document, key);
}

std::string Request::hdr(const std::string &key) const
{
    return textMember(header, key);
}

bool parseJsonObject(const std::string &text, Json::Value &out)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Deeper nesting makes the reader throw; the catch below turns that into false.
    builder["stackLimit"] = 64;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Parsed into a local first, so a failure halfway leaves out as it was.
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors) || !value.isObject())
            return false;
    } catch (const std::exception &) {
        return false;
    }
    out = std::move(value);
    return true;
}

} // namespace fake
